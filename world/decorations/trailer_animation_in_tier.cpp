#include "world/decorations/trailer_animation_in_tier.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform_tweens.h"
#include "engine/tween/tweens.h"

void TrailerAnimationInTier::OnEnable() {
    gameObject().SetActive(true);
    // A new enabling starts over from the scale it finds, rather than racing the last one.
    animation_.Kill();
    eng::Transform& shape = transform();
    animation_ = eng::tween::Sequence();
    animation_
        .Append(eng::tween::Scale(shape, kStretch, kStretchTime).SetEase(eng::Ease::InOutQuad))
        .Append(eng::tween::Scale(shape, kSquash, kSquashTime).SetEase(eng::Ease::InOutQuad))
        .Append(
            eng::tween::Scale(shape, eng::Vec3(1.0f), kSettleTime).SetEase(eng::Ease::InOutQuad))
        .SetTarget(this, Handle());
}

void TrailerAnimationInTier::OnDestroy() {
    animation_.Kill();
}
