#pragma once
// Base of the interactive controls (button, toggle, slider). It tracks hover, press and
// selection, tints its target graphic for its state, and moves the selection to a
// neighbour on gamepad or arrow-key navigation. Game controls subclass the engine's ones
// and override the virtual hooks; an override should call the base.

#include "engine/base/lifetime.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace eng::ui {

class Graphic;

struct ColorBlock {
    Color normal = Color::White();
    Color highlighted = Color::Bytes(245, 245, 245);
    Color pressed = Color::Bytes(200, 200, 200);
    Color selected = Color::Bytes(245, 245, 245);
    Color disabled = Color::Bytes(200, 200, 200, 128);
    float multiplier = 1.0f;
};

struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    Mode mode = Mode::Automatic;
    // Explicit targets (Mode::Explicit only).
    class Selectable* up = nullptr;
    class Selectable* down = nullptr;
    class Selectable* left = nullptr;
    class Selectable* right = nullptr;
};

class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public SelectHandler,
                   public DeselectHandler,
                   public MoveHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable and not switched off by a canvas group above it.
    bool IsInteractable() const;

    // The graphic tinted for the state (null: none).
    void SetTargetGraphic(Graphic* g);
    Graphic* TargetGraphic() const;
    ColorBlock colors;
    Navigation navigation;

    State CurrentState() const;
    bool IsPointerInside() const { return pointerInside_; }
    bool IsPointerDown() const { return pointerDown_; }
    bool HasSelection() const { return hasSelection_; }

    // Makes this the event system's selection.
    void Select();

    // The nearest interactable selectable in a direction (screen space), or null.
    Selectable* FindSelectable(Vec2 direction) const;
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;

    void OnPointerEnter(PointerEvent& e) override;
    void OnPointerExit(PointerEvent& e) override;
    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnSelect(BaseEvent& e) override;
    void OnDeselect(BaseEvent& e) override;
    void OnMove(MoveEvent& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Applies the tint for the current state.
    virtual void DoStateTransition(State state);
    void RefreshState() { DoStateTransition(CurrentState()); }

private:
    bool interactable_ = true;
    Graphic* target_ = nullptr;
    LifeHandle targetAlive_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace eng::ui
