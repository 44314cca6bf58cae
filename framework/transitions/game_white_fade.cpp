/*
 * Makes the canvas group opaque, tweens its alpha to 0 and switches the object off when the tween
 * completes. Stopping, disabling and destroying all kill by the canvas group as target.
 */
#include "framework/transitions/game_white_fade.h"

#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace Vornhelm::UI {

void GameWhiteFade::AnimateInFlash() {
    // An earlier flash has to end first, or its completion would switch the object off in the
    // middle of the new one.
    StopAnimation();
    gameObject().SetActive(true);
    eng::ui::CanvasGroup* group = canvas;
    if (!group) {
        eng::log::Error("The white flash has no canvas group");
        gameObject().SetActive(false);
        return;
    }
    group->alpha = 1.0f;
    eng::tween::To<float>([group] { return group->alpha; }, [group](float a) { group->alpha = a; },
                          0.0f, kFlashTime)
        .SetEase(eng::Ease::Flash)
        .SetTarget(group, group->Handle())
        .OnComplete([this] { gameObject().SetActive(false); });
}

void GameWhiteFade::StopAnimation() {
    if (canvas && eng::TweenEngine::HasCurrent())
        eng::TweenEngine::Current().KillTarget(canvas);
}

void GameWhiteFade::OnDisable() {
    StopAnimation();
}

void GameWhiteFade::OnDestroy() {
    StopAnimation();
}

}  // namespace Vornhelm::UI
