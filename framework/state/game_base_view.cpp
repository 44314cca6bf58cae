/*
 * Fades a view in and out through its canvas group and tracks whether a show has finished. Awake
 * finds the group and makes it transparent; OnViewShow and OnViewHide then run one tween each, and
 * either one stops the other's tween before starting its own. The showing flag is cleared at the
 * start of both and set when a show completes.
 */
#include "framework/state/game_base_view.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "framework/application/base_application.h"

namespace Vornhelm::UI {

namespace {
constexpr float kShowTime = 1.0f;
constexpr float kHideTime = 0.1f;
}  // namespace

void GameBaseView::Awake() {
    canvas = gameObject().GetComponent<eng::ui::CanvasGroup>();
    if (canvas) {
        canvasAlive_ = canvas->Handle();
        canvas->alpha = 0.0f;
    }
}

void GameBaseView::OnDestroy() {
    // The tweens' callbacks hold this view's address, so they must not outlive it.
    animationIn.Kill();
    animationOut.Kill();
}

float GameBaseView::Alpha() const {
    return canvasAlive_ ? canvas->alpha : 0.0f;
}

void GameBaseView::SetAlpha(float alpha) {
    if (canvasAlive_)
        canvas->alpha = alpha;
}

void GameBaseView::OnViewShow(float delay) {
    viewShowing_ = false;
    // Done before the canvas check, so a view without a canvas group is still switched on.
    if (!gameObject().ActiveInHierarchy())
        gameObject().SetActive(true);
    if (!canvas || !canvasAlive_) {
        BaseApplication::LogWarning("OnViewShow() - No canvas found");
        return;
    }
    // A hide still fading out would switch the view off under the new show.
    animationOut.Kill();
    if (!animateIn) {
        SetAlpha(1.0f);
        viewShowing_ = true;
        return;
    }
    animationIn.Kill();
    // Partial opacity does not count: a view caught at 0.4 restarts from 0 and takes the full fade
    // time.
    if (Alpha() >= 1.0f) {
        // Already fully visible: the show is complete as it stands.
        viewShowing_ = true;
        return;
    }
    SetAlpha(0.0f);
    animationIn = eng::tween::To<float>([this] { return Alpha(); },
                                        [this](float a) { SetAlpha(a); }, 1.0f, kShowTime)
                      .SetEase(eng::Ease::InCubic)
                      .SetTarget(canvas, canvasAlive_)
                      .OnComplete([this] { viewShowing_ = true; });
    if (delay > 0.0f)
        animationIn.SetDelay(delay);
}

void GameBaseView::OnViewHide() {
    viewShowing_ = false;
    if (!canvas || !canvasAlive_) {
        BaseApplication::LogWarning("OnViewHide() - No canvas found");
        return;
    }
    // A show still fading in would bring the view back after the hide.
    animationIn.Kill();
    animationOut.Kill();
    // The fade starts from full opacity, so hiding a view at 0.3 first jumps it to 1.
    SetAlpha(1.0f);
    animationOut = eng::tween::To<float>([this] { return Alpha(); },
                                         [this](float a) { SetAlpha(a); }, 0.0f, kHideTime)
                       .SetTarget(canvas, canvasAlive_)
                       .OnComplete([this] { gameObject().SetActive(false); });
}

}  // namespace Vornhelm::UI
