#include "world/decorations/game_floating_text.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/world_text.h"

void GameFloatingText::SetText(std::string scoreText, const std::string& id, float delay) {
    if (textMesh)
        textMesh->SetText(std::move(scoreText));
    // A copy taken again before its last rise ended starts afresh; the old rise must not
    // switch it off half way through the new one.
    positionTween_.Kill();
    eng::Transform& self = transform();
    const eng::Vec3 end = self.Position() + eng::Vec3(0.0f, kRise, 0.0f);
    positionTween_ = eng::tween::Move(self, end, animationTime)
                         .SetEase(eng::Ease::InSine)
                         .SetDelay(delay)
                         .SetId(kTweenKey + id);
    const eng::Tween progress = positionTween_;
    positionTween_
        .OnUpdate([this, progress] {
            if (textMesh)
                textMesh->SetAlpha(1.0f - progress.EasedProgress());
        })
        .OnComplete([this] {
            if (textMesh)
                textMesh->SetAlpha(0.0f);
            gameObject().SetActive(false);
        });
}

void GameFloatingText::OnDestroy() {
    positionTween_.Kill();
}
