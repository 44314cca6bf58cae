#pragma once
// Bobs its object around where it stood when enabled, along an ellipse in its parent's
// x and y; disabling puts it back exactly.

#include "engine/base/math.h"
#include "engine/core/component.h"

class PositionWobble : public eng::Component {
public:
    // Sideways and vertical reach, in local units.
    float wobbleXAmount = 2.1f;
    float wobbleYAmount = 1.6f;
    // Radians of phase per second of game time.
    float speed = 4.0f;

    // Holds the bobbing where it is (true) or lets it go on.
    void Pause(bool paused) { pause_ = paused; }

    float Time() const { return time_; }
    bool Paused() const { return pause_; }
    eng::Vec3 BaseLocalPos() const { return baseLocalPos_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float time_ = 0.0f;
    bool pause_ = false;
    eng::Vec3 baseLocalPos_{0.0f};
};
