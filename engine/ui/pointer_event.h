#pragma once
// What the event system knows about one pointer (the mouse or one touch) while it sends
// events: where it is, where it was pressed, and which objects it is over, pressing and
// dragging.

#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/math.h"

namespace eng {
class SceneObject;
}

namespace eng::ui {

class Graphic;

// A non-owning reference to a scene object that knows when the object is gone.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(SceneObject* object);  // NOLINT: implicit on purpose
    SceneObject* Get() const { return alive_.Alive() ? object_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.Get() == b.Get(); }

private:
    SceneObject* object_ = nullptr;
    LifeHandle alive_;
};

enum class PointerButton { Left, Right, Middle };
enum class MoveDirection { None, Left, Up, Right, Down };

struct RaycastHit {
    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;
    Vec2 screenPosition{0.0f};
    int canvasOrder = 0;  // higher is nearer the player
    int depth = 0;        // draw order within its canvas
};

struct PointerEvent {
    // The mouse is -1; touches use their touch id.
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    Vec2 position{0.0f};
    Vec2 delta{0.0f};
    Vec2 pressPosition{0.0f};
    Vec2 scrollDelta{0.0f};
    int clickCount = 0;
    float clickTime = -1.0f;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    RaycastHit currentRaycast;
    RaycastHit pressRaycast;
    ObjectRef pointerEnter;
    ObjectRef pointerPress;
    ObjectRef rawPointerPress;
    ObjectRef pointerDrag;
    // The last object released on, for counting double clicks.
    ObjectRef lastPress;
    std::vector<ObjectRef> hovered;

    bool IsMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

// Navigation and submit events carry only what moved; set `used` to stop further handling.
struct BaseEvent {
    bool used = false;
};
struct MoveEvent : BaseEvent {
    MoveDirection direction = MoveDirection::None;
    Vec2 vector{0.0f};
};

}  // namespace eng::ui
