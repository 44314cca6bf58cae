/*
 * Rebuilds one frame's touch list from the engine snapshot and asks the pen source only when no
 * finger was listed. The pen branch keeps a pressed flag and a start point between calls, which
 * turns plain tip readings into a press with phases. Update therefore belongs once in a frame: a
 * second call would turn a pen's Began into Moved.
 */
#include "framework/input/touch_input_manager.h"

#include <limits>

#include "engine/core/time.h"
#include "engine/input/input_system.h"

namespace Vornhelm::Input {

namespace {

constexpr float kNegativeInfinity = -std::numeric_limits<float>::infinity();

PenReading EnginePen() {
    PenReading pen;
    if (const eng::InputSystem* input = eng::InputSystem::Current())
        pen.present = input->Snapshot().hasPen;
    return pen;
}

Enum::ScreenTouchState PhaseOf(eng::TouchPhase phase) {
    // Values outside 1 to 5 become None, so an unknown engine phase never yields an enum value
    // without a name.
    int value = static_cast<int>(phase);
    return value >= 1 && value <= 5 ? static_cast<Enum::ScreenTouchState>(value)
                                    : Enum::ScreenTouchState::None;
}

}  // namespace

// The engine always reports every finger with its start and delta, so there is no extended
// touch mode to switch on here.
TouchInputManager::TouchInputManager()
    : lastScreenPosition_(kNegativeInfinity), penSource_(EnginePen) {}

const std::vector<ScreenTouch>& TouchInputManager::Update() {
    activeTouches_.clear();
    float now = eng::Time::Elapsed();
    if (const eng::InputSystem* input = eng::InputSystem::Current()) {
        for (const eng::Touch& t : input->Snapshot().touches) {
            activeTouches_.push_back(
                {PhaseOf(t.phase), t.position, t.startPosition, t.delta, t.fingerIndex, t.id, now});
        }
    }
    if (activeTouches_.empty())
        AppendPen(now);

    if (activeTouches_.empty()) {
        lastScreenPosition_ = eng::Vec3(kNegativeInfinity);
    } else {
        lastScreenPosition_ = eng::Vec3(activeTouches_.back().screenPosition, 0.0f);
    }
    return activeTouches_;
}

void TouchInputManager::AppendPen(float now) {
    // An empty source counts as an absent pen; calling an empty std::function would throw.
    PenReading pen = penSource_ ? penSource_() : PenReading{};
    if (!pen.present)
        return;
    using State = Enum::ScreenTouchState;
    // Tip readings of up, down, down, up add nothing, then Began, Moved and Ended. A hovering pen
    // adds no touch.
    if (!penPressed_ && pen.tipPressed) {
        // Kept until release, since the later touches of this press report it as their start.
        penStartPosition_ = pen.position;
        penPressed_ = true;
        activeTouches_.push_back(
            {State::Began, pen.position, pen.position, eng::Vec2(0.0f), 0, pen.deviceId, now});
    } else if (penPressed_) {
        // A held tip counts as moving even when still, so a resting pen keeps its press alive.
        State phase = State::Moved;
        if (!pen.tipPressed) {
            penPressed_ = false;
            phase = State::Ended;
        }
        activeTouches_.push_back(
            {phase, pen.position, penStartPosition_, eng::Vec2(0.0f), 0, pen.deviceId, now});
    }
}

}  // namespace Vornhelm::Input
