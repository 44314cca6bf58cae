/*
 * Steps the player through numbered texts, driven by fade completions, the Continue button and two
 * game events. NextStep brings in text tutorialStep + 1, and the end of its fade advances
 * tutorialStep and shows the button. OnContinueButton then either asks for the next text, or after
 * texts 3 and 4 hides the highlight and leaves it to a drop or a merge to go on. The list of
 * triggered texts stops a repeated call from showing a text twice, so it has to be cleared before
 * a new run.
 */
#include "flow/tutorial/game_tutorial.h"

#include <algorithm>
#include <string>

#include "board/game_grid.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "flow/hud/draggable_element.h"
#include "flow/tutorial/game_tutorial_highlight.h"
#include "framework/application/base_application.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/options/global_options.h"
#include "framework/text/localizer.h"
#include "framework/ui/game_button.h"

namespace Tutorial {

using UI::Elements::DraggableElement;

namespace {

// After this text the player drags the first card; after the next one, makes a merge.
constexpr std::int32_t kDropStep = 3;
constexpr std::int32_t kMergeStep = 4;

// The part of the screen the cut-out grows over as the text after `step` comes in.
eng::ui::RectTransform* TargetAfter(const GameTutorial& t, std::int32_t step) {
    // step is the text before the one coming in, so 1 opens the cut-out on the queue along with
    // text 2, and 8 on the power-ups with text 9. A null result means no new target.
    switch (step) {
        case 1:
            return t.itemQueue;
        case 5:
            return t.score;
        case 7:
            return t.rewards;
        case 8:
            return t.powerUps;
        default:
            return nullptr;
    }
}

}  // namespace

void GameTutorial::StartTutorial() {
    triggered.clear();
    if (firstCard)
        firstCard->canDrag = false;

    gameObject().SetActive(true);
    tutorialStep = 0;
    if (highlights) {
        highlights->gameObject().SetActive(true);
        highlights->ResetHighlight();
        highlights->AnimateIn();
    }

    boxFade_.Kill();
    if (tutorialBoxCanvas)
        tutorialBoxCanvas->gameObject().SetActive(false);
    if (continueButton) {
        // Old handlers are removed first; otherwise a second start would make one tap run
        // OnContinueButton twice.
        continueButton->onClick.RemoveAll();
        continueButton->onClick.Add([this] { OnContinueButton(); });
    }
    NextStep(StartDelay);
}

void GameTutorial::ResetTutorial() {
    // Killed before the fields are reset, since the fade's completion would show the button and
    // advance tutorialStep again.
    boxFade_.Kill();
    triggered.clear();
    tutorialStep = 0;
    // The card goes back to the player; a new start holds it back again.
    if (firstCard)
        firstCard->canDrag = true;
    if (tutorialBoxCanvas)
        tutorialBoxCanvas->gameObject().SetActive(false);
    if (continueButton)
        continueButton->gameObject().SetActive(false);
    if (highlights) {
        // The animations stop before the cut-out is closed, because a growing sequence would go on
        // writing its size.
        highlights->StopAnimations();
        highlights->ResetHighlight();
        highlights->gameObject().SetActive(false);
    }
    gameObject().SetActive(false);
}

// tutorialStep moves on when the fade ends, not when the text is requested. With tutorialStep at
// 1, a first call shows text 2; a second call during the fade works out 2 again, finds it in
// triggered and returns.
void GameTutorial::NextStep(float delay) {
    const std::int32_t n = tutorialStep + 1;
    if (std::find(triggered.begin(), triggered.end(), n) != triggered.end())
        return;
    triggered.push_back(n);

    if (tutorialText)
        tutorialText->SetText(Localizer::GetLocalizedText("Game", "Tutorial_" + std::to_string(n)));

    if (continueButton)
        continueButton->gameObject().SetActive(false);
    boxFade_.Kill();
    if (tutorialBoxCanvas) {
        tutorialBoxCanvas->alpha = 0.0f;
        // The box is active but transparent during the delay, so BoxShown is already true and
        // drops and merges do not count yet.
        tutorialBoxCanvas->gameObject().SetActive(true);
        boxFade_ = eng::tween::Fade(*tutorialBoxCanvas, 1.0f, BoxFadeTime).SetDelay(delay);
        // The button appears in the same callback that advances the step, so a tap on it finds
        // tutorialStep equal to the text just read.
        boxFade_.OnComplete([this] {
            if (continueButton)
                continueButton->gameObject().SetActive(true);
            ++tutorialStep;
        });
    } else {
        ++tutorialStep;
    }

    // Without a new target the cut-out stays as it is: text 7 keeps the one opened on the score
    // for text 6. Text 10 closes it.
    if (highlights) {
        if (eng::ui::RectTransform* target = TargetAfter(*this, n - 1))
            highlights->HighlightElement(target);
        else if (n >= LastStep)
            highlights->ResetHighlight();
    }
}

void GameTutorial::OnContinueButton() {
    if (BaseApplication* app = BaseApplication::Current())
        app->VibrateSoft();
    Vornhelm::Audio::GameAudioManager::PlaySfx(Vornhelm::Audio::Enums::AudioClipType::Click,
                                               ClickLevel);

    boxFade_.Kill();
    if (tutorialBoxCanvas)
        tutorialBoxCanvas->gameObject().SetActive(false);
    if (continueButton)
        continueButton->gameObject().SetActive(false);

    // At step 3 the card is released and the tutorial waits for a drop; at step 4 it waits for a
    // merge. Other steps below LastStep go straight on, and the last one ends the tutorial.
    if (tutorialStep == kDropStep) {
        if (firstCard)
            firstCard->canDrag = true;
        DisableHighlight();
    } else if (tutorialStep == kMergeStep) {
        DisableHighlight();
    } else if (tutorialStep < LastStep) {
        NextStep(ContinueDelay);
    } else if (highlights) {
        // The tutorial is stored as done when the fade-out completes, so one cut short before that
        // is not recorded.
        highlights->AnimateOut([this] {
            highlights->ResetHighlight();
            highlights->gameObject().SetActive(false);
            gameObject().SetActive(false);
            Vornhelm::Options::GlobalOptions::SetTutorial(true);
        });
    } else {
        gameObject().SetActive(false);
        Vornhelm::Options::GlobalOptions::SetTutorial(true);
    }
}

void GameTutorial::DisableHighlight() {
    if (!highlights)
        return;
    // The cut-out is closed after the fade, once the dimming is invisible, so the player does not
    // see it snap shut.
    highlights->AnimateOut([this] {
        highlights->ResetHighlight();
        highlights->gameObject().SetActive(false);
    });
}

void GameTutorial::ShowHighlightThenNext(float delay) {
    if (!highlights) {
        NextStep(delay);
        return;
    }
    // Activation comes first because the highlight's OnEnable starts a plain AnimateIn of its own.
    // Run afterwards, it would kill the fade that carries this callback, and the next text would
    // not come.
    highlights->gameObject().SetActive(true);
    highlights->AnimateIn([this, delay] { NextStep(delay); });
}

bool GameTutorial::BoxShown() const {
    return tutorialBoxCanvas && tutorialBoxCanvas->gameObject().ActiveSelf();
}

void GameTutorial::OnDraggableElementDropped(Grid::Tier::GameTierItem*, eng::Vec3) {
    // Only once text 3 is dismissed: until then the card cannot be dragged.
    if (tutorialStep != kDropStep || BoxShown())
        return;
    // Another drop during the fade-in restarts it, as the step is still 3 and the box hidden.
    // AnimateIn kills the earlier fade along with its callback, so text 4 is still requested once.
    ShowHighlightThenNext(DropDelay);
}

void GameTutorial::OnMerge(Grid::Enums::GameTier, Grid::Enums::GameItemType) {
    // A merge while text 4 is still being read does not count.
    if (tutorialStep != kMergeStep || BoxShown())
        return;
    ShowHighlightThenNext(MergeDelay);
}

void GameTutorial::OnEnable() {
    DraggableElement::OnDraggableElementDropped.Add(this, &GameTutorial::OnDraggableElementDropped);
    Grid::GameGrid::OnMerge.Add(this, &GameTutorial::OnMerge);
}

// Mirrors OnEnable: both events are shared by the whole class, so a handler left behind would
// still be called while the tutorial is off.
void GameTutorial::OnDisable() {
    DraggableElement::OnDraggableElementDropped.Remove(this,
                                                       &GameTutorial::OnDraggableElementDropped);
    Grid::GameGrid::OnMerge.Remove(this, &GameTutorial::OnMerge);
    // A half-shown text must not finish fading in for a tutorial that is off screen.
    boxFade_.Kill();
}

}  // namespace Tutorial
