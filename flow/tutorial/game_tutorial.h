#pragma once
// The first-game tutorial of the running screen: ten texts in a box with a Continue
// button, one after another, while the dimming highlight points at the queue, the score,
// the reward meter and the power-ups. It holds the first card until the player has read how
// to drag it, then waits for a drop and later for a merge, and when the last text is
// dismissed it stores that the tutorial is done so it never shows again.

#include <cstdint>
#include <vector>

#include "board/grid_enums.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace eng::ui {
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace eng::ui

namespace Vornhelm::UI {
class GameButton;
}

namespace UI::Elements {
class DraggableElement;
}

namespace Grid::Tier {
class GameTierItem;
}

namespace Tutorial {

class GameTutorialHighlight;

class GameTutorial : public eng::Component {
public:
    static constexpr int LastStep = 10;
    static constexpr float StartDelay = 1.0f;
    static constexpr float ContinueDelay = 0.2f;
    static constexpr float DropDelay = 0.5f;
    static constexpr float MergeDelay = 0.2f;
    static constexpr float BoxFadeTime = 0.5f;
    static constexpr float ClickLevel = 0.5f;

    // ---- template data
    GameTutorialHighlight* highlights = nullptr;
    eng::ui::CanvasGroup* tutorialBoxCanvas = nullptr;
    eng::ui::Label* tutorialText = nullptr;
    Vornhelm::UI::GameButton* continueButton = nullptr;
    UI::Elements::DraggableElement* firstCard = nullptr;
    eng::ui::RectTransform* itemQueue = nullptr;
    eng::ui::RectTransform* score = nullptr;
    eng::ui::RectTransform* rewards = nullptr;
    eng::ui::RectTransform* powerUps = nullptr;

    // ---- running state
    // The last text whose box has finished fading in.
    std::int32_t tutorialStep = 0;
    // The texts shown since the last start: none is ever shown twice.
    std::vector<std::int32_t> triggered;

    void StartTutorial();
    // Puts the tutorial away at once, as if it had never started: no text, no dimming, no
    // cut-out, nothing left to come in, and the first card free to drag.
    void ResetTutorial();

    void OnContinueButton();
    void OnDraggableElementDropped(Grid::Tier::GameTierItem* item, eng::Vec3 position);
    void OnMerge(Grid::Enums::GameTier tier, Grid::Enums::GameItemType type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void NextStep(float delay);
    void DisableHighlight();
    // Shows the highlight again and, once it is in, the next text after delay.
    void ShowHighlightThenNext(float delay);
    bool BoxShown() const;

    eng::Tween boxFade_;
};

}  // namespace Tutorial
