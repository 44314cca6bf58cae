#pragma once
// The black full-screen cover: shown opaque at launch and held for a second (any input ends
// the hold early), then faded out over the main menu.

#include <functional>

#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "engine/tween/sequence.h"

namespace eng::ui {
class CanvasGroup;
}

namespace Vornhelm::UI {

class GameBlackFade : public eng::Component {
public:
    // Seconds of the cover's hold after it is fully opaque.
    static constexpr float kHoldTime = 1.0f;

    eng::ui::CanvasGroup* canvas = nullptr;
    float fadeInTime = 0.0f;
    float fadeOutTime = 0.0f;

    // To opaque (at once when instant) and a one-second hold; the callback runs only when
    // the hold runs to its end. The caller switches the cover's object on.
    void AnimateIn(std::function<void()> onComplete, bool instant);
    // To transparent (at once when instant); the callback runs when the fade completes.
    void AnimateOut(std::function<void()> onComplete, bool instant);
    // In, hold, out, then the cover switches itself off. Input does not end this hold.
    void AnimateInOut(bool instant);
    // Ends as soon as no fade-in (with its hold) is running.
    eng::Routine WaitForFadeToComplete();
    // Kills both sequences without their callbacks.
    void StopTweenFade();

    const eng::Sequence& FadeInSequence() const { return fadeInSequence_; }
    const eng::Sequence& FadeOutSequence() const { return fadeOutSequence_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void SetAlpha(float alpha);
    eng::Tween FadeTo(float alpha, float duration);

    eng::Sequence fadeInSequence_;
    eng::Sequence fadeOutSequence_;
};

}  // namespace Vornhelm::UI
