#pragma once
// Spins an object about one of its own axes, steadily or in bursts: with intervals it
// waits hidden (or as the scene left it), then shows and spins for a while, hides again
// and so on. Bursts are timed in real time, so slowing the game does not stretch them; the
// spin itself follows game time.

#include <cstdint>

#include "engine/core/component.h"
#include "world/decorations/scene_ref.h"

namespace eng {
class SceneObject;
}

class ObjectRotation : public eng::Component {
public:
    enum class AxisRotation : std::int32_t {
        xRotation = 0,
        yRotation = 1,
        zRotation = 2,
    };

    // What spins, and what the bursts show and hide.
    eng::SceneObject* objectToRotate = nullptr;
    AxisRotation rotationAxis = AxisRotation::xRotation;
    // Degrees per second of game time.
    float speed = 0.0f;
    bool useIntervall = false;
    // Seconds of a burst and of the pause between bursts.
    float intervalTime = 2.0f;
    float intervaluePauseTime = 5.0f;

    // True during a burst; seconds spent in the current phase.
    bool Interval() const { return interval_; }
    float CurrentTime() const { return currentTime_; }

protected:
    void Update() override;

private:
    void Spin(eng::SceneObject& target) const;

    SceneRef<eng::SceneObject> target_;
    bool interval_ = false;
    float currentTime_ = 0.0f;
};
