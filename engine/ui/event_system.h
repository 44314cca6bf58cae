#pragma once
// The one interface event system: each frame it casts the mouse and every touch against the
// canvases, sends pointer enter, exit, down, up, click and drag events, keeps the current
// selection (a press selects, a press on nothing deselects) and turns arrow keys, the
// d-pad and the left stick into navigation, Enter or the gamepad's south button into submit.

#include <map>
#include <vector>

#include "engine/input/input_snapshot.h"
#include "engine/ui/pointer_event.h"

namespace eng::ui {

class Canvas;

class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* Current();

    // Pointers must move this far (screen pixels) from the press before a drag begins.
    float dragThreshold = 10.0f;
    bool sendNavigationEvents = true;
    // Holding a direction moves once, again after repeatDelay, then every repeatRate seconds.
    float repeatDelay = 0.5f;
    float repeatRate = 0.1f;
    float stickThreshold = 0.5f;

    SceneObject* CurrentSelected() const { return selected_.Get(); }
    // Deselects the old selection, then selects the new one (null clears it).
    void SetSelected(SceneObject* object);
    bool AlreadySelecting() const { return selecting_; }

    // The canvases to hit-test; kept by the interface system.
    void SetCanvases(const std::vector<Canvas*>* canvases) { canvases_ = canvases; }

    // Every raycast target under the point, nearest first.
    std::vector<RaycastHit> RaycastAll(Vec2 screen) const;
    bool IsPointerOverUi(Vec2 screen) const;
    // The state of a pointer this frame (-1 the mouse, else a touch id); null if unknown.
    const PointerEvent* Pointer(int pointerId) const;

    // One frame of events from the snapshot; `now` is unscaled seconds (for repeats).
    void Process(const InputSnapshot& input, float now);

private:
    PointerEvent& GetPointer(int id, bool& created);
    void ProcessPress(PointerEvent& e, bool pressed, bool released, bool touch, float now);
    void ProcessDrag(PointerEvent& e);
    void HandleEnterExit(PointerEvent& e, SceneObject* newEnter);
    void DeselectIfSelectionChanged(SceneObject* pressed);
    void ProcessNavigation(const InputSnapshot& input, float now);
    RaycastHit FirstHit(Vec2 screen) const;

    const std::vector<Canvas*>* canvases_ = nullptr;
    std::map<int, PointerEvent> pointers_;
    ObjectRef selected_;
    bool selecting_ = false;
    // Navigation repeat.
    MoveDirection lastMove_ = MoveDirection::None;
    int consecutiveMoves_ = 0;
    float lastMoveTime_ = 0.0f;
    EventSystem* previous_ = nullptr;
};

}  // namespace eng::ui
