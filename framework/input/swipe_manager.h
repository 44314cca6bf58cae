#pragma once
// Swipe detection from the first touch or the left mouse button: a press and release far
// enough apart (in centimetres on the screen) is a swipe in one of four or eight directions.
// It works only while a scene holds one and something listens for swipes.

#include <array>
#include <utility>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/core/component.h"

class SwipeManager : public eng::Component {
public:
    enum class Swipe { None = 0, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

    // The diagonals are deliberately not unit length: it widens the diagonal sectors.
    struct CardinalDirection {
        static inline const eng::Vec2 Up{0.0f, 1.0f};
        static inline const eng::Vec2 Down{0.0f, -1.0f};
        static inline const eng::Vec2 Right{1.0f, 0.0f};
        static inline const eng::Vec2 Left{-1.0f, 0.0f};
        static inline const eng::Vec2 UpRight{1.0f, 1.0f};
        static inline const eng::Vec2 UpLeft{-1.0f, 1.0f};
        static inline const eng::Vec2 DownRight{1.0f, -1.0f};
        static inline const eng::Vec2 DownLeft{-1.0f, -1.0f};
    };

    // Shortest swipe, in centimetres.
    float minSwipeLength = 0.5f;
    // Report a swipe while the finger is still down, as soon as it is long enough.
    bool triggerSwipeAtMinLength = false;
    bool useEightDirections = false;

    static constexpr float eightDirAngle = 0.906f;
    static constexpr float fourDirAngle = 0.5f;
    static constexpr float defaultDPI = 72.0f;
    static constexpr float dpcmFactor = 2.54f;

    // The table of directions in the order they are tried.
    static const std::array<std::pair<Swipe, eng::Vec2>, 8>& CardinalDirections();

    // The manager made last, or null.
    static SwipeManager* Instance();

    // Adding a handler also switches automatic detection on (and removing one leaves it on).
    eng::HandlerId AddSwipeDetectedHandler(eng::Event<Swipe, eng::Vec2>::Function handler);
    bool RemoveSwipeDetectedHandler(eng::HandlerId id);
    bool AutoDetectSwipes() const { return autoDetectSwipes_; }

    // Reads this frame's press and updates the swipe direction.
    void DetectSwipe();
    // The direction of a movement, or None.
    Swipe GetSwipeDirByTouch(eng::Vec2 movement) const;

    bool IsSwiping() const { return swipeDirection_ != Swipe::None; }
    bool IsSwipingUp() { return IsSwipingDirection(Swipe::Up); }
    bool IsSwipingDown() { return IsSwipingDirection(Swipe::Down); }
    bool IsSwipingLeft() { return IsSwipingDirection(Swipe::Left); }
    bool IsSwipingRight() { return IsSwipingDirection(Swipe::Right); }
    bool IsSwipingUpLeft() { return IsSwipingDirection(Swipe::UpLeft); }
    bool IsSwipingUpRight() { return IsSwipingDirection(Swipe::UpRight); }
    bool IsSwipingDownLeft() { return IsSwipingDirection(Swipe::DownLeft); }
    bool IsSwipingDownRight() { return IsSwipingDirection(Swipe::DownRight); }

    Swipe SwipeDirection() const { return swipeDirection_; }
    // Screen pixels per second of the last swipe.
    eng::Vec2 SwipeVelocity() const { return swipeVelocity_; }
    float Dpcm() const { return dpcm_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool IsSwipingDirection(Swipe direction);
    bool IsDirection(eng::Vec2 direction, eng::Vec2 cardinal) const;
    bool GetTouchInput();
    bool GetMouseInput();

    float dpcm_ = defaultDPI / dpcmFactor;
    float swipeStartTime_ = 0.0f;
    float swipeEndTime_ = 0.0f;
    eng::Vec2 swipeVelocity_{0.0f};
    Swipe swipeDirection_ = Swipe::None;
    bool swipeEnded_ = false;
    bool autoDetectSwipes_ = false;
    eng::Vec2 firstPressPos_{0.0f};
    eng::Vec2 secondPressPos_{0.0f};
    eng::Event<Swipe, eng::Vec2> onSwipeDetected_;
};
