/*
 * Turns each frame's input snapshot into events on scene objects. Process raycasts every pointer
 * against the canvases, then runs press, hover and drag handling on a PointerEvent kept per
 * pointer, and ends with keyboard and gamepad navigation sent to the selected object. The kept
 * event links the frames of a gesture: a press records its targets there, and later moves and the
 * release read them back. Handlers run in the middle of these steps and may change the selection
 * or remove objects, so objects are held across frames as ObjectRef and looked up again through
 * Get.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"

namespace eng::ui {

namespace {
EventSystem* gCurrent = nullptr;
// The mouse shares the pointer map with touches under this id, which the cleanup in Process
// exempts.
constexpr int kMousePointer = -1;
// Two presses on the same object closer than this count as a double click.
constexpr float kDoubleClickTime = 0.3f;
}  // namespace

ObjectRef::ObjectRef(SceneObject* object)
    : object_(object), alive_(object ? object->Handle() : LifeHandle{}) {}

EventSystem* EventSystem::Current() {
    return gCurrent;
}

// The newest system becomes current and remembers the one it replaced, which its destructor puts
// back.
EventSystem::EventSystem() : previous_(gCurrent) {
    gCurrent = this;
}

EventSystem::~EventSystem() {
    if (gCurrent == this)
        gCurrent = previous_;
}

void EventSystem::SetSelected(SceneObject* object) {
    if (selecting_) {
        log::Error("Selection changed while a selection change was being sent; ignored");
        return;
    }
    // Selecting the same object again sends no events.
    if (object == selected_.Get())
        return;
    // Set while the handlers run, so a nested SetSelected from OnSelect or OnDeselect is refused
    // instead of mixing two changes.
    selecting_ = true;
    BaseEvent e;
    Execute<DeselectHandler>(selected_.Get(), [&](DeselectHandler& h) { h.OnDeselect(e); });
    // Changed between the two events: OnDeselect still sees the old selection, and OnSelect
    // already sees the new one.
    selected_ = ObjectRef(object);
    Execute<SelectHandler>(object, [&](SelectHandler& h) { h.OnSelect(e); });
    selecting_ = false;
}

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 screen) const {
    std::vector<RaycastHit> hits;
    if (!canvases_)
        return hits;
    for (const Canvas* c : *canvases_) {
        if (c->IsActiveAndEnabled())
            c->Raycast(screen, hits);
    }
    // Canvases of equal order are interleaved by depth, so a hit at depth 7 in one comes before
    // depth 3 in another. Full ties keep the order of the canvas list.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.canvasOrder != b.canvasOrder)
            return a.canvasOrder > b.canvasOrder;
        return a.depth > b.depth;
    });
    return hits;
}

bool EventSystem::IsPointerOverUi(Vec2 screen) const {
    return !RaycastAll(screen).empty();
}

RaycastHit EventSystem::FirstHit(Vec2 screen) const {
    auto hits = RaycastAll(screen);
    if (hits.empty()) {
        RaycastHit none;
        // A miss still carries the pointer's position.
        none.screenPosition = screen;
        return none;
    }
    return hits.front();
}

const PointerEvent* EventSystem::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

PointerEvent& EventSystem::GetPointer(int id, bool& created) {
    auto [it, inserted] = pointers_.try_emplace(id);
    // Tells the caller that there is no earlier position, so the first delta must be zero and not
    // a jump from the default position.
    created = inserted;
    if (inserted)
        it->second.pointerId = id;
    return it->second;
}

void EventSystem::Process(const InputSnapshot& input, float now) {
    if (input.hasMouse) {
        bool created = false;
        PointerEvent& e = GetPointer(kMousePointer, created);
        e.delta = created ? Vec2(0.0f) : input.mousePosition - e.position;
        e.position = input.mousePosition;
        e.scrollDelta = input.wheel;
        e.button = PointerButton::Left;
        e.currentRaycast = FirstHit(e.position);
        const ButtonState& left = input.Mouse(MouseButton::Left);
        // The press is handled before hover and drag, so a drag target recorded now is already
        // known to ProcessDrag in the same frame.
        ProcessPress(e, left.down, left.up, false, now);
        HandleEnterExit(e, e.currentRaycast.object);
        ProcessDrag(e);
        if (e.scrollDelta != Vec2(0.0f)) {
            ExecuteHierarchy<ScrollHandler>(e.currentRaycast.object,
                                            [&](ScrollHandler& h) { h.OnScroll(e); });
        }
    }

    for (const Touch& t : input.touches) {
        bool created = false;
        PointerEvent& e = GetPointer(t.id, created);
        e.delta = created ? Vec2(0.0f) : t.position - e.position;
        e.position = t.position;
        e.scrollDelta = Vec2(0.0f);
        e.button = PointerButton::Left;
        e.currentRaycast = FirstHit(e.position);
        bool pressed = t.phase == TouchPhase::Began;
        bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        ProcessPress(e, pressed, released, true, now);
        if (released) {
            // ProcessPress has already sent the release and the exits, so the record can go, and a
            // later touch with this id starts afresh.
            pointers_.erase(t.id);
        } else {
            HandleEnterExit(e, e.currentRaycast.object);
            ProcessDrag(e);
        }
    }
    // Touches that vanished without an end (none should) must not keep objects pressed.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        // The mouse record stays even in frames that report no mouse.
        bool live = it->first == kMousePointer ||
                    std::any_of(input.touches.begin(), input.touches.end(),
                                [&](const Touch& t) { return t.id == it->first; });
        it = live ? std::next(it) : pointers_.erase(it);
    }

    ProcessNavigation(input, now);
}

// Only clears the selection, when the press lands outside the selected object's handler. It runs
// before OnPointerDown, so a handler that selects something there is not undone.
void EventSystem::DeselectIfSelectionChanged(SceneObject* pressed) {
    SceneObject* handler = GetEventHandler<SelectHandler>(pressed);
    if (handler != selected_.Get())
        SetSelected(nullptr);
}

void EventSystem::ProcessPress(PointerEvent& e, bool pressed, bool released, bool touch,
                               float now) {
    SceneObject* over = e.currentRaycast.object;
    if (pressed) {
        e.eligibleForClick = true;
        e.delta = Vec2(0.0f);
        e.dragging = false;
        e.useDragThreshold = true;
        e.pressPosition = e.position;
        e.pressRaycast = e.currentRaycast;
        DeselectIfSelectionChanged(over);
        // A finger arrives where it presses.
        if (touch && e.pointerEnter.Get() != over)
            HandleEnterExit(e, over);

        SceneObject* newPressed = ExecuteHierarchy<PointerDownHandler>(
            over, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
        // An object that handles clicks but not presses still counts as pressed; otherwise the
        // release could not match it for a click.
        if (!newPressed)
            newPressed = GetEventHandler<PointerClickHandler>(over);
        // A negative clickTime means no earlier press. Presses on one object at 1.00 s and 1.25 s
        // count 1 and 2; a second press at 1.35 s would start again at 1. OnPointerDown has
        // already run with the previous count.
        if (newPressed && e.clickTime >= 0.0f && now - e.clickTime < kDoubleClickTime &&
            newPressed == e.lastPress.Get()) {
            ++e.clickCount;
        } else {
            e.clickCount = 1;
        }
        e.clickTime = now;
        e.pointerPress = ObjectRef(newPressed);
        e.rawPointerPress = ObjectRef(over);
        e.pointerDrag = ObjectRef(GetEventHandler<DragHandler>(over));
        Execute<InitializePotentialDragHandler>(e.pointerDrag.Get(),
                                                [&](auto& h) { h.OnInitializePotentialDrag(e); });
    }
    if (released) {
        // Up goes to what was pressed, wherever the pointer is now.
        Execute<PointerUpHandler>(e.pointerPress.Get(),
                                  [&](PointerUpHandler& h) { h.OnPointerUp(e); });
        SceneObject* clickHandler = GetEventHandler<PointerClickHandler>(over);
        SceneObject* press = e.pointerPress.Get();
        // Both ends are compared by their handler, not by the graphic hit, so pressing one child
        // of a button and releasing over another still clicks. A drag that took over from another
        // pressed object has cleared the eligibility.
        if (press && press == clickHandler && e.eligibleForClick) {
            Execute<PointerClickHandler>(press,
                                         [&](PointerClickHandler& h) { h.OnPointerClick(e); });
        } else if (e.pointerDrag.Get() && e.dragging) {
            ExecuteHierarchy<DropHandler>(over, [&](DropHandler& h) { h.OnDrop(e); });
        }
        e.eligibleForClick = false;
        // Saved before the press is cleared, since the next press compares against it to count
        // repeated clicks.
        e.lastPress = e.pointerPress;
        e.pointerPress = ObjectRef();
        e.rawPointerPress = ObjectRef();
        // Comes after the drop, and pointerDrag is cleared only afterwards, so the drop target can
        // still read what was dragged.
        if (e.pointerDrag.Get() && e.dragging) {
            Execute<EndDragHandler>(e.pointerDrag.Get(),
                                    [&](EndDragHandler& h) { h.OnEndDrag(e); });
        }
        e.dragging = false;
        e.pointerDrag = ObjectRef();
        if (touch) {
            // A lifted finger leaves everything it was over.
            HandleEnterExit(e, nullptr);
        } else if (over != e.pointerEnter.Get()) {
            // Going through null exits the whole hovered chain, so ancestors shared by the old and
            // new targets are exited and entered again.
            HandleEnterExit(e, nullptr);
            HandleEnterExit(e, over);
        }
    }
}

void EventSystem::ProcessDrag(PointerEvent& e) {
    SceneObject* drag = e.pointerDrag.Get();
    if (!drag || !e.IsMoving())
        return;
    if (!e.dragging) {
        // Measured from the press, not per frame: with a threshold of 10, three moves of 4 pixels
        // along a line reach 4, 8 and 12, and the drag begins on the third.
        float moved = glm::length(e.position - e.pressPosition);
        if (!e.useDragThreshold || moved >= dragThreshold) {
            // OnBeginDrag runs before dragging is set, and OnDrag follows in the same frame.
            Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
            e.dragging = true;
        }
    }
    if (!e.dragging)
        return;
    // A drag takes the gesture over: what was pressed hears its release now, and no click.
    if (SceneObject* press = e.pointerPress.Get(); press && press != drag) {
        Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
        e.eligibleForClick = false;
        e.pointerPress = ObjectRef();
        e.rawPointerPress = ObjectRef();
    }
    Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(e); });
}

// Moves the pointer's hover from its current target to newEnter, sending exits before enters.
// Hover covers the target and all its ancestors, and e.hovered lists those entered so that they
// can be exited later.
void EventSystem::HandleEnterExit(PointerEvent& e, SceneObject* newEnter) {
    auto exitAll = [&] {
        for (const ObjectRef& h : e.hovered) {
            Execute<PointerExitHandler>(h.Get(),
                                        [&](PointerExitHandler& x) { x.OnPointerExit(e); });
        }
        e.hovered.clear();
    };
    SceneObject* current = e.pointerEnter.Get();
    // Without an old target there is no chain to compare, so everything still listed as hovered is
    // exited, and a new target then has its whole chain entered.
    if (!newEnter || !current) {
        exitAll();
        if (!newEnter) {
            e.pointerEnter = ObjectRef();
            return;
        }
    }
    if (current == newEnter && newEnter)
        return;

    // Objects under both the old and the new target stay entered.
    SceneObject* common = nullptr;
    if (current) {
        // Finds the nearest shared ancestor. Moving from A to B under one panel exits A and enters
        // B, while the panel and what is above it hear nothing.
        for (SceneObject* a = current; a && !common; a = a->Parent()) {
            for (SceneObject* b = newEnter; b; b = b->Parent()) {
                if (a == b) {
                    common = a;
                    break;
                }
            }
        }
        for (SceneObject* t = current; t && t != common; t = t->Parent()) {
            Execute<PointerExitHandler>(t, [&](PointerExitHandler& x) { x.OnPointerExit(e); });
            // Entries whose object no longer exists are dropped along the way.
            std::erase_if(e.hovered, [t](const ObjectRef& r) { return r.Get() == t || !r.Get(); });
        }
    }
    e.pointerEnter = ObjectRef(newEnter);
    // The chain is collected before any handler runs, so a handler that changes an object's parent
    // cannot alter the walk. Objects are entered from the target outwards.
    std::vector<SceneObject*> entering;
    for (SceneObject* t = newEnter; t && t != common; t = t->Parent())
        entering.push_back(t);
    for (SceneObject* t : entering) {
        Execute<PointerEnterHandler>(t, [&](PointerEnterHandler& x) { x.OnPointerEnter(e); });
        e.hovered.push_back(ObjectRef(t));
    }
}

void EventSystem::ProcessNavigation(const InputSnapshot& input, float now) {
    if (!sendNavigationEvents)
        return;
    SceneObject* selected = selected_.Get();
    const GamepadState* pad = input.CurrentGamepad();

    // A key that went down this frame counts even when it is up again by the frame's end: at
    // a low frame rate a light tap falls between two snapshots.
    auto pressed = [](const ButtonState& b) { return b.held || b.down; };
    // Keys, pad and stick add up, so opposite directions held together cancel out.
    Vec2 v(0.0f);
    if (input.hasKeyboard) {
        if (pressed(input.KeyState(Key::Left)))
            v.x -= 1.0f;
        if (pressed(input.KeyState(Key::Right)))
            v.x += 1.0f;
        if (pressed(input.KeyState(Key::Up)))
            v.y += 1.0f;
        if (pressed(input.KeyState(Key::Down)))
            v.y -= 1.0f;
    }
    if (pad) {
        if (pressed(pad->Button(GamepadButton::DpadLeft)))
            v.x -= 1.0f;
        if (pressed(pad->Button(GamepadButton::DpadRight)))
            v.x += 1.0f;
        if (pressed(pad->Button(GamepadButton::DpadUp)))
            v.y += 1.0f;
        if (pressed(pad->Button(GamepadButton::DpadDown)))
            v.y -= 1.0f;
        Vec2 stick = pad->LeftStick();
        if (std::fabs(stick.x) >= stickThreshold)
            v.x += stick.x;
        if (std::fabs(stick.y) >= stickThreshold)
            v.y += stick.y;
    }
    MoveDirection dir = MoveDirection::None;
    if (v != Vec2(0.0f)) {
        // The larger axis wins and a tie goes to the vertical one: (1, 1) moves up.
        if (std::fabs(v.x) > std::fabs(v.y)) {
            dir = v.x > 0 ? MoveDirection::Right : MoveDirection::Left;
        } else {
            dir = v.y > 0 ? MoveDirection::Up : MoveDirection::Down;
        }
    }
    if (dir == MoveDirection::None) {
        consecutiveMoves_ = 0;
        lastMove_ = MoveDirection::None;
    } else {
        // A new direction is sent at once. A held one repeats after repeatDelay and then every
        // repeatRate: with 0.5 and 0.1, moves come at 0, 0.5, 0.6 and 0.7 seconds, or at the first
        // frame after each. The small tolerance keeps rounding in the times from costing a frame.
        bool allow = dir != lastMove_ || consecutiveMoves_ == 0;
        if (!allow) {
            float wait = consecutiveMoves_ == 1 ? repeatDelay : repeatRate;
            allow = now - lastMoveTime_ >= wait - 1e-4f;
        }
        if (allow) {
            // Restarting the count makes the new direction wait the full repeatDelay before its
            // first repeat.
            if (dir != lastMove_)
                consecutiveMoves_ = 0;
            MoveEvent m;
            m.direction = dir;
            m.vector = v;
            Execute<MoveHandler>(selected, [&](MoveHandler& h) { h.OnMove(m); });
            lastMove_ = dir;
            lastMoveTime_ = now;
            ++consecutiveMoves_;
        }
    }

    // OnMove may have changed the selection, so submit and cancel go to the object selected now.
    selected = selected_.Get();
    // Only the down edge counts, so holding the key or button does not submit repeatedly.
    bool submit = (input.hasKeyboard &&
                   (input.KeyState(Key::Enter).down || input.KeyState(Key::NumpadEnter).down)) ||
                  (pad && pad->Button(GamepadButton::South).down);
    bool cancel = (input.hasKeyboard && input.KeyState(Key::Escape).down) ||
                  (pad && pad->Button(GamepadButton::East).down);
    if (submit) {
        BaseEvent b;
        Execute<SubmitHandler>(selected, [&](SubmitHandler& h) { h.OnSubmit(b); });
    }
    if (cancel) {
        BaseEvent b;
        Execute<CancelHandler>(selected, [&](CancelHandler& h) { h.OnCancel(b); });
    }
}

}  // namespace eng::ui
