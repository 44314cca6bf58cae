#pragma once
// The reward panel of the running game: offers a choice of up to four cards drawn from the
// board's generator, flips them in one after another, lets the player pick one (its mark and
// description show) and confirm it, then fades out and hands the card to the flight.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "framework/audio/audio_records.h"

namespace eng::ui {
class CanvasGroup;
class Label;
}  // namespace eng::ui

namespace Grid {
class GameGrid;
class GameRandom;
}  // namespace Grid

namespace Vornhelm::UI {
class GameButton;
}

namespace UI::Elements {

class PowerUpCard;
class PowerUpInterpolator;

class PowerUpSelection : public eng::Component {
public:
    static constexpr float FadeInTime = 0.2f;
    static constexpr float FlipTime = 0.2f;
    static constexpr float FlipGap = 0.1f;
    static constexpr float FadeOutTime = 0.2f;
    static constexpr float RewardSoundLevel = 0.5f;

    // ---- template data
    eng::ui::CanvasGroup* canvasGroup = nullptr;
    eng::ui::Label* rewardDescriptionLabel = nullptr;
    std::vector<PowerUpCard*> cards;
    Vornhelm::UI::GameButton* selectButton = nullptr;
    Vornhelm::Audio::AudioClipPtr cardFlipSound;
    PowerUpInterpolator* interpolator = nullptr;
    // The board whose merge runs lock the choice; the application's when unset.
    Grid::GameGrid* grid = nullptr;

    // ---- running state
    PowerUpCard* selectedCard = nullptr;
    eng::Sequence flipSequence;
    eng::Tween confirmTween;

    // Draws a new offer of that many cards; does not show the panel. A reward that was
    // confirmed and is still on its way is handed over first, before its card is redrawn.
    void Initialize(Grid::GameRandom& random, std::int32_t amountOfCards);
    // Shows the panel and flips the cards in.
    void MakeRewards();
    // A card's click: chooses it, or clears the choice when it is the chosen one.
    void OnSelectedPowerUp(PowerUpCard* card);
    // The select button's click: fades out and sends the chosen card on.
    void SelectReward();
    // Closes the panel at once and stops a flight, handing nothing over: for leaving a game.
    void Clear();

    bool Confirming() const { return confirmTween.IsActive(); }

private:
    void ShowChoice(PowerUpCard* card);
    void SetSelectButtonShown(bool shown);
    void HideDescription();
    void FinishPendingReward();
};

}  // namespace UI::Elements
