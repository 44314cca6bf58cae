/*
 * Drives the alpha of a canvas group through tween sequences: one member for covering, one for
 * uncovering, and a local one for the whole in-and-out run. AnimateIn and AnimateOut first kill
 * both members, so at most one of the two is running. Update and WaitForFadeToComplete both look
 * at the covering sequence, so ending it on input also releases whoever waits.
 */
#include "framework/transitions/game_black_fade.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/routine/waits.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "framework/application/base_application.h"
#include "framework/input/input_manager.h"

namespace Vornhelm::UI {

void GameBlackFade::SetAlpha(float alpha) {
    if (canvas)
        canvas->alpha = alpha;
}

eng::Tween GameBlackFade::FadeTo(float alpha, float duration) {
    eng::ui::CanvasGroup* group = canvas;
    if (!group) {
        // Without its canvas group the cover cannot show, but it still keeps its time, so
        // that whoever waits on it goes on.
        eng::log::Error("The black cover has no canvas group");
        return eng::tween::Sequence().AppendInterval(duration);
    }
    // The lambdas hold only a raw pointer to the group, so the tween is given the group's handle
    // as well.
    return eng::tween::To<float>([group] { return group->alpha; },
                                 [group](float a) { group->alpha = a; }, alpha, duration)
        .SetTarget(group, group->Handle());
}

void GameBlackFade::StopTweenFade() {
    if (fadeOutSequence_.IsActive())
        fadeOutSequence_.Kill();
    fadeOutSequence_ = {};
    if (fadeInSequence_.IsActive())
        fadeInSequence_.Kill();
    fadeInSequence_ = {};
}

void GameBlackFade::AnimateIn(std::function<void()> onComplete, bool instant) {
    StopTweenFade();
    fadeInSequence_ = eng::tween::Sequence();
    if (instant) {
        SetAlpha(1.0f);
    } else {
        fadeInSequence_.Append(FadeTo(1.0f, fadeInTime));
    }
    // When instant, this interval is the whole sequence, so the callback still comes a hold later
    // and not inside the call.
    fadeInSequence_.AppendInterval(kHoldTime);
    if (onComplete)
        fadeInSequence_.OnComplete(std::move(onComplete));
}

void GameBlackFade::AnimateOut(std::function<void()> onComplete, bool instant) {
    StopTweenFade();
    if (instant) {
        // The callback runs here too: a caller that deactivates the cover in it must not be
        // left with a transparent cover that still blocks the screen.
        SetAlpha(0.0f);
        // Runs before AnimateOut returns, and no fade-out sequence is started.
        if (onComplete)
            onComplete();
        return;
    }
    fadeOutSequence_ = eng::tween::Sequence();
    fadeOutSequence_.Append(FadeTo(0.0f, fadeOutTime));
    if (onComplete)
        fadeOutSequence_.OnComplete(std::move(onComplete));
}

void GameBlackFade::AnimateInOut(bool instant) {
    gameObject().SetActive(true);
    // Kept out of fadeInSequence_, so Update does not cut it short on input and
    // WaitForFadeToComplete does not wait for it.
    eng::Sequence sequence = eng::tween::Sequence();
    if (instant) {
        SetAlpha(1.0f);
    } else {
        sequence.Append(FadeTo(1.0f, fadeInTime));
    }
    sequence.AppendInterval(kHoldTime);
    sequence.Append(FadeTo(0.0f, fadeOutTime));
    sequence.SetTarget(this, Handle());
    sequence.OnComplete([this] { gameObject().SetActive(false); });
}

eng::Routine GameBlackFade::WaitForFadeToComplete() {
    // Ends without waiting a frame when no fade-in is active at the first check.
    while (fadeInSequence_.IsActive())
        co_await eng::NextFrame{};
}

void GameBlackFade::Update() {
    if (!fadeInSequence_.IsActive())
        return;
    BaseApplication* app = BaseApplication::Current();
    // Without an application or an input manager the hold runs its full time.
    Vornhelm::Input::InputManager* input = app ? app->InputManager() : nullptr;
    if (input && input->AnyInput()) {
        // Killing skips the callback given to AnimateIn, so a caller that must go on after input
        // has to use WaitForFadeToComplete instead.
        fadeInSequence_.Kill();
        fadeInSequence_ = {};
    }
}

void GameBlackFade::OnDestroy() {
    StopTweenFade();
}

}  // namespace Vornhelm::UI
