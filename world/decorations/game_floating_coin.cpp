/*
 * Runs a single move tween and drives the sprite's fade from that tween's eased progress, so
 * height and transparency stay in step.
 */
#include "world/decorations/game_floating_coin.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform_tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

void GameFloatingCoin::StartAnimation(const std::string& id, float delay) {
    // A reused coin may still have an earlier tween pulling at the same transform. The end point
    // is measured from the current position, so the coin must be placed before this call.
    positionTween_.Kill();
    eng::Transform& self = transform();
    const eng::Vec3 end = self.Position() + eng::Vec3(0.0f, kRise, 0.0f);
    positionTween_ = eng::tween::Move(self, end, animationTime)
                         .SetEase(eng::Ease::OutCubic)
                         .SetDelay(delay)
                         .SetId(kTweenKey + id);
    const eng::Tween progress = positionTween_;
    positionTween_
        .OnUpdate([this, progress] {
            if (sprite)
                sprite->color = eng::Color(1.0f, 1.0f, 1.0f, 1.0f - progress.EasedProgress());
        })
        .OnComplete([this] { gameObject().SetActive(false); });
}

// The tween's callbacks hold a pointer to this component, so the tween must not outlive it.
void GameFloatingCoin::OnDestroy() {
    positionTween_.Kill();
}
