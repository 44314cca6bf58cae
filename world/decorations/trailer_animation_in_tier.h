#pragma once
// A squash and stretch each time its object is enabled: shoots up tall and thin, squats
// and settles back to its own size.

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/tween/sequence.h"

class TrailerAnimationInTier : public eng::Component {
public:
    static constexpr float kStretchTime = 0.1f;
    static constexpr float kSquashTime = 0.2f;
    static constexpr float kSettleTime = 0.2f;
    static inline const eng::Vec3 kStretch{1.15f, 1.7f, 1.15f};
    static inline const eng::Vec3 kSquash{1.0f, 0.8f, 1.0f};

    const eng::Sequence& Animation() const { return animation_; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    eng::Sequence animation_;
};
