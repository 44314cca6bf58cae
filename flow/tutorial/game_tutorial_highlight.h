#pragma once
// The tutorial's dimming highlight: a dark layer with a cut-out (the masking shape) that
// grows over one part of the running screen. It fades as a whole, and after the screen
// turns between wide and tall it waits a moment for the interface to settle, then opens
// over the same part again where that part now sits.

#include <functional>

#include "engine/core/component.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace eng::ui {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace eng::ui

namespace Tutorial {

class GameTutorialHighlight : public eng::Component {
public:
    static constexpr float FadeInTime = 0.5f;
    static constexpr float FadeOutTime = 0.3f;
    static constexpr float GrowTime = 0.5f;
    // How long a turned screen is left to re-arrange before the cut-out follows its target.
    static constexpr float OrientationSettleTime = 0.2f;
    static constexpr float MinOutlineSize = 48.0f;

    // ---- template data
    eng::ui::CanvasGroup* canvasGroup = nullptr;
    // Sits under a centred, stretched parent with centred anchors; its rect is the cut-out.
    eng::ui::RectTransform* maskingShape = nullptr;
    // A rim drawn along the cut-out's edge; optional, hidden while the cut-out is too small
    // to carry it.
    eng::ui::Image* outline = nullptr;

    // ---- running state
    eng::ui::RectTransform* lastElement = nullptr;
    bool isHorizontal = false;
    bool lastIsHorizontal = false;
    float horizontalChangeTime = 0.0f;
    eng::Sequence sequence;

    // A stopped fade never calls its callback.
    void AnimateIn(std::function<void()> done = {});
    void AnimateOut(std::function<void()> done);
    // Closes the cut-out.
    void ResetHighlight();
    // Stops the fade and the growing cut-out where they are, calling nothing back.
    void StopAnimations();
    // Grows the cut-out over target from nothing; a missing target is ignored.
    void HighlightElement(eng::ui::RectTransform* target);
    void EnableHighlight(bool enable);

    bool IsFading() const { return fade_.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void OnOrientationUpdate(bool horizontal);

    eng::Tween fade_;
};

}  // namespace Tutorial
