#pragma once
// A scrolling area: a content rect moved inside a viewport by dragging, the mouse wheel or
// code, kept inside the viewport (clamped, or pulled back elastically) and gliding on after
// a flick. Put a Mask on the viewport to clip the content.

#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"

namespace eng::ui {

class RectTransform;

class ScrollView : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;  // seconds to settle back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 40.0f;  // canvas units per wheel notch
    UiEvent<Vec2> onValueChanged;

    void SetContent(RectTransform* content);
    RectTransform* Content() const;
    // Defaults to the scroll view's own rect.
    void SetViewport(RectTransform* viewport);
    RectTransform* Viewport() const;

    // 0..1 per axis: (0, 0) shows the bottom-left end of the content, (0, 1) its top.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = Vec2(0.0f); }

    void OnInitializePotentialDrag(PointerEvent& e) override;
    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
    void OnScroll(PointerEvent& e) override;

protected:
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 min{0.0f}, max{0.0f};
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // How far the content must move to be back inside the view (0 when it is).
    Vec2 Offset(Vec2 delta) const;
    void SetContentPosition(Vec2 anchored);
    Vec2 ScreenToViewLocal(Vec2 screen) const;

    RectTransform* content_ = nullptr;
    LifeHandle contentAlive_;
    RectTransform* viewport_ = nullptr;
    LifeHandle viewportAlive_;
    Vec2 velocity_{0.0f};
    bool dragging_ = false;
    Vec2 pointerStart_{0.0f};
    Vec2 contentStart_{0.0f};
    Vec2 prevPosition_{0.0f};
};

}  // namespace eng::ui
