/*
 * Update offsets from the position OnEnable recorded, not from the previous frame's, so no drift
 * builds up.
 */
#include "world/decorations/position_wobble.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"

void PositionWobble::OnEnable() {
    time_ = 0.0f;
    baseLocalPos_ = transform().LocalPosition();
}

void PositionWobble::OnDisable() {
    time_ = 0.0f;
    transform().SetLocalPosition(baseLocalPos_);
}

void PositionWobble::Update() {
    if (pause_)
        return;
    time_ += eng::Time::DeltaTime() * speed;
    // Sine and cosine share one phase: at 0 the offset is purely vertical, 1.6 up by default.
    transform().SetLocalPosition({baseLocalPos_.x + wobbleXAmount * std::sin(time_),
                                  baseLocalPos_.y + wobbleYAmount * std::cos(time_),
                                  baseLocalPos_.z});
}
