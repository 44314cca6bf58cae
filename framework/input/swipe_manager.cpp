/*
 * Turns the first touch, or else the left mouse button, into a swipe direction and velocity. A
 * press stores its position and time in members, a later frame supplies the second position, and
 * the movement between them is measured in centimetres, matched against the direction table and
 * raised as an event. Detection runs from the per-frame update once a handler was added, and also
 * inside each directional query, so those queries work without a handler.
 */
#include "framework/input/swipe_manager.h"

#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"

namespace {
SwipeManager* gInstance = nullptr;

const eng::InputSnapshot* Snapshot() {
    const eng::InputSystem* input = eng::InputSystem::Current();
    return input ? &input->Snapshot() : nullptr;
}
}  // namespace

const std::array<std::pair<SwipeManager::Swipe, eng::Vec2>, 8>& SwipeManager::CardinalDirections() {
    // Order matters, because the first entry over the threshold wins: the straight directions come
    // before the diagonals, and vertical before horizontal.
    static const std::array<std::pair<Swipe, eng::Vec2>, 8> table{{
        {Swipe::Up, CardinalDirection::Up},
        {Swipe::Down, CardinalDirection::Down},
        {Swipe::Right, CardinalDirection::Right},
        {Swipe::Left, CardinalDirection::Left},
        {Swipe::UpRight, CardinalDirection::UpRight},
        {Swipe::UpLeft, CardinalDirection::UpLeft},
        {Swipe::DownRight, CardinalDirection::DownRight},
        {Swipe::DownLeft, CardinalDirection::DownLeft},
    }};
    return table;
}

SwipeManager* SwipeManager::Instance() {
    return gInstance;
}

void SwipeManager::Awake() {
    gInstance = this;
    float dpi = eng::Screen::Dpi();
    // Pixels per centimetre. A screen that reports 0 dpi is taken as 72, giving 72 / 2.54 = 28.3,
    // so the default 0.5 cm swipe needs about 14 pixels.
    dpcm_ = (dpi == 0.0f ? defaultDPI : dpi) / dpcmFactor;
}

void SwipeManager::OnDestroy() {
    // An older manager going away must not unregister a newer one.
    if (gInstance == this)
        gInstance = nullptr;
}

void SwipeManager::Update() {
    if (autoDetectSwipes_)
        DetectSwipe();
}

eng::HandlerId SwipeManager::AddSwipeDetectedHandler(
    eng::Event<Swipe, eng::Vec2>::Function handler) {
    autoDetectSwipes_ = true;
    return onSwipeDetected_.Add(std::move(handler));
}

bool SwipeManager::RemoveSwipeDetectedHandler(eng::HandlerId id) {
    return onSwipeDetected_.Remove(id);
}

void SwipeManager::DetectSwipe() {
    // The mouse is read only when the touches left nothing to evaluate.
    if (!GetTouchInput() && !GetMouseInput()) {
        swipeDirection_ = Swipe::None;
        return;
    }
    // This press was already reported. The direction stays readable and the event is not raised
    // again, even when several queries run detection in one frame.
    if (swipeEnded_)
        return;
    eng::Vec2 movement = secondPressPos_ - firstPressPos_;
    if (glm::length(movement) / dpcm_ < minSwipeLength) {
        // Still pressing and still short: the swipe may yet grow long enough.
        if (!triggerSwipeAtMinLength)
            swipeDirection_ = Swipe::None;
        return;
    }
    swipeEndTime_ = eng::Time::Elapsed();
    float duration = swipeEndTime_ - swipeStartTime_;
    // A press and release at the same engine time give zero velocity instead of a division by
    // zero.
    swipeVelocity_ = duration > 0.0f ? movement / duration : eng::Vec2(0.0f);
    swipeDirection_ = GetSwipeDirByTouch(movement);
    swipeEnded_ = true;
    if (!onSwipeDetected_.Empty())
        onSwipeDetected_.Raise(swipeDirection_, swipeVelocity_);
}

SwipeManager::Swipe SwipeManager::GetSwipeDirByTouch(eng::Vec2 movement) const {
    eng::Vec2 direction =
        glm::length(movement) > 1e-5f ? glm::normalize(movement) : eng::Vec2(0.0f);
    for (const auto& [swipe, cardinal] : CardinalDirections()) {
        if (IsDirection(direction, cardinal))
            return swipe;
    }
    return Swipe::None;
}

bool SwipeManager::IsDirection(eng::Vec2 direction, eng::Vec2 cardinal) const {
    // The thresholds are cosines when a unit vector meets a straight direction. 0.5 is 60 degrees,
    // so with four directions a straight entry always matches before a diagonal is tried. With
    // eight, 0.906 is about 25 degrees: a movement at 45 degrees scores 0.707 against Up and
    // fails, then 1.414 against UpRight and passes.
    float threshold = useEightDirections ? eightDirAngle : fourDirAngle;
    return glm::dot(direction, cardinal) > threshold;
}

bool SwipeManager::IsSwipingDirection(Swipe direction) {
    DetectSwipe();
    return swipeDirection_ == direction;
}

bool SwipeManager::GetTouchInput() {
    const eng::InputSnapshot* input = Snapshot();
    if (!input || input->touches.empty())
        return false;
    const eng::Touch& touch = input->touches.front();
    switch (touch.phase) {
        case eng::TouchPhase::Began:
            firstPressPos_ = touch.position;
            swipeStartTime_ = eng::Time::Elapsed();
            swipeEnded_ = false;
            return false;
        case eng::TouchPhase::Ended:
            secondPressPos_ = touch.position;
            return true;
        default:
            // Measured against where the finger is now, not where an earlier swipe ended.
            if (!triggerSwipeAtMinLength)
                return false;
            secondPressPos_ = touch.position;
            return true;
    }
}

bool SwipeManager::GetMouseInput() {
    const eng::InputSnapshot* input = Snapshot();
    if (!input || !input->hasMouse)
        return false;
    const eng::ButtonState& left = input->Mouse(eng::MouseButton::Left);
    if (left.down) {
        firstPressPos_ = input->mousePosition;
        swipeStartTime_ = eng::Time::Elapsed();
        swipeEnded_ = false;
        return false;
    }
    if (left.up) {
        secondPressPos_ = input->mousePosition;
        return true;
    }
    // Only a held button is a swipe in progress; a hovering mouse is not.
    if (!triggerSwipeAtMinLength || !left.held)
        return false;
    secondPressPos_ = input->mousePosition;
    return true;
}
