/*
 * Runs an offer from drawing to confirmation. Initialize draws the cards and wires their buttons,
 * then MakeRewards fades the panel in and flips the shown cards one after another. Taps choose a
 * card or take the choice back, and SelectReward fades the panel out and passes the card to the
 * interpolator. A new offer completes a confirmation still under way, because the same card
 * objects are drawn again, whereas Clear drops it.
 */
#include "flow/hud/power_up_selection.h"

#include "board/game_random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/transform_tweens.h"
#include "engine/tween/factories.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "flow/hud/hud_context.h"
#include "flow/hud/power_up_card.h"
#include "flow/hud/power_up_interpolator.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/ui/game_button.h"

namespace UI::Elements {

namespace {

const char* DescriptionKey(const PowerUpCard& card) {
    // The kind is tested first, because an item card may still hold the power-up of an earlier
    // draw.
    if (card.PowerUpType == Enums::PowerUpType::Item)
        return "RewardDescriptionNextItem";
    switch (card.PowerUp) {
        case Grid::Enums::PowerUp::Move:
            return "RewardDescriptionMove";
        case Grid::Enums::PowerUp::Delete:
            return "RewardDescriptionsDelete";
        case Grid::Enums::PowerUp::LevelUp:
            return "RewardDescriptionLevelUp";
        case Grid::Enums::PowerUp::Merge:
            return "RewardDescriptionMerge";
        case Grid::Enums::PowerUp::None:
            break;
    }
    return "";
}

}  // namespace

void PowerUpSelection::SetSelectButtonShown(bool shown) {
    if (selectButton)
        selectButton->gameObject().SetActive(shown);
}

void PowerUpSelection::HideDescription() {
    if (rewardDescriptionLabel)
        rewardDescriptionLabel->gameObject().SetActive(false);
}

void PowerUpSelection::FinishPendingReward() {
    // The cards are about to be drawn again: whatever was confirmed must reach the game with
    // the values it was confirmed with.
    if (confirmTween.IsActive())
        confirmTween.Complete();
    // Comes after the fade: completing that may itself start a flight, which then has to be
    // finished here as well.
    if (interpolator)
        interpolator->FinishFlight();
}

void PowerUpSelection::Initialize(Grid::GameRandom& random, std::int32_t amountOfCards) {
    FinishPendingReward();
    selectedCard = nullptr;
    HideDescription();
    SetSelectButtonShown(false);

    // Both sets live for one offer and are passed from card to card, which is how a later card
    // knows what the earlier ones drew.
    PowerUpCard::UsedPowerUps usedPowerUps;
    PowerUpCard::UsedItems usedItems;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        PowerUpCard* card = cards[i];
        if (!card)
            continue;
        // Compared as signed numbers, so a count of 0 or less hides the whole row, and one above
        // the number of cards shows them all. Hidden cards are skipped before the draw and take
        // nothing from the generator.
        bool shown = static_cast<std::int32_t>(i) < amountOfCards;
        card->gameObject().SetActive(shown);
        if (!shown)
            continue;
        card->InitializeReward(random, usedPowerUps, usedItems);
        if (card->button) {
            card->button->SetInteractable(true);
            // The cards are reused for later offers; handlers left from an earlier one would make
            // a single tap choose the card and drop it again.
            card->button->onClick.RemoveAll();
            card->button->onClick.Add([this, card] { OnSelectedPowerUp(card); });
        }
    }

    Vornhelm::Audio::GameAudioManager::PlaySfx(Vornhelm::Audio::Enums::AudioClipType::Reward,
                                               RewardSoundLevel);
    if (selectButton) {
        selectButton->onClick.RemoveAll();
        selectButton->onClick.Add([this] { SelectReward(); });
    }
    // A lone card in the first slot is chosen in advance, so the reward can be confirmed without
    // tapping it.
    if (amountOfCards == 1 && !cards.empty() && cards[0]) {
        selectedCard = cards[0];
        SetSelectButtonShown(true);
    }
}

void PowerUpSelection::MakeRewards() {
    gameObject().SetActive(true);
    flipSequence.Kill();
    if (canvasGroup)
        canvasGroup->alpha = 0.0f;
    flipSequence = eng::tween::Sequence();
    // Without a canvas group an equal pause stands in for the fade, so the flips start at the same
    // moment either way.
    if (canvasGroup)
        flipSequence.Append(eng::tween::Fade(*canvasGroup, 1.0f, FadeInTime));
    else
        flipSequence.AppendInterval(FadeInTime);
    for (PowerUpCard* card : cards) {
        // Relies on Initialize having switched off the cards beyond the offer; they get no flip
        // and no pause.
        if (!card || !card->gameObject().ActiveSelf())
            continue;
        if (card->icon)
            card->icon->gameObject().SetActive(false);
        eng::Transform& t = card->transform();
        // Starting from -1 the card is mirrored and narrows to nothing before it opens to full
        // width, which reads as a turn. Its icon stays hidden until its own flip starts.
        t.SetLocalScale({-1.0f, 1.0f, 1.0f});
        eng::ui::Image* icon = card->icon;
        // The flip may start well after this call, so the callback checks that the icon still
        // exists before touching it.
        eng::LifeHandle iconAlive = icon ? icon->Handle() : eng::LifeHandle{};
        Vornhelm::Audio::AudioClipPtr sound = cardFlipSound;
        flipSequence.Append(
            eng::tween::Scale(t, eng::Vec3(1.0f), FlipTime).OnStart([sound, icon, iconAlive] {
                Vornhelm::Audio::GameAudioManager::PlaySfx(sound, 1.0f, 1.0f, 0.0f);
                if (iconAlive)
                    icon->gameObject().SetActive(true);
            }));
        flipSequence.AppendInterval(FlipGap);
    }
    flipSequence.SetTarget(this, Handle());
}

// Passing null clears the highlight everywhere, since no card in the row equals it.
void PowerUpSelection::ShowChoice(PowerUpCard* chosen) {
    for (PowerUpCard* card : cards) {
        if (card && card->selection)
            card->selection->SetActive(card == chosen);
    }
}

void PowerUpSelection::OnSelectedPowerUp(PowerUpCard* card) {
    // The choice stands still while the board changes, and once it is confirmed.
    if (Hud::BoardBusy(Hud::Board(grid)) || Confirming() || !card)
        return;
    // Tapping the chosen card again takes the choice back, and the select button goes with it, so
    // nothing can be confirmed without a card.
    if (card == selectedCard) {
        ShowChoice(nullptr);
        selectedCard = nullptr;
        HideDescription();
        SetSelectButtonShown(false);
        return;
    }
    selectedCard = card;
    ShowChoice(card);
    if (rewardDescriptionLabel) {
        rewardDescriptionLabel->SetText(Hud::LocalizedText("Game", DescriptionKey(*card)));
        rewardDescriptionLabel->gameObject().SetActive(true);
    }
    SetSelectButtonShown(true);
}

void PowerUpSelection::SelectReward() {
    // A second tap during the fade would send the same card twice.
    if (!selectedCard || Confirming())
        return;
    PowerUpCard* chosen = selectedCard;
    eng::LifeHandle chosenAlive = chosen->Handle();
    // Keeps its own copy of the card and a life handle, as the fade delays it. The panel is
    // switched off before the card is passed on; a card destroyed meanwhile is dropped, but the
    // panel still closes.
    auto finish = [this, chosen, chosenAlive] {
        gameObject().SetActive(false);
        if (interpolator && chosenAlive)
            interpolator->InterpolateReward(chosen);
    };
    if (!canvasGroup) {
        finish();
        return;
    }
    // The card is passed on only when this fade completes, so completing the tween early delivers
    // the reward and killing it discards it.
    confirmTween = eng::tween::Fade(*canvasGroup, 0.0f, FadeOutTime).OnComplete(finish);
}

// Kills the tweens where FinishPendingReward completes them: a reward confirmed but not yet
// delivered is dropped, including one whose marker is in flight. The panel is left inactive and
// see-through, and MakeRewards brings it back.
void PowerUpSelection::Clear() {
    flipSequence.Kill();
    confirmTween.Kill();
    if (interpolator)
        interpolator->Clear();
    selectedCard = nullptr;
    ShowChoice(nullptr);
    HideDescription();
    SetSelectButtonShown(false);
    if (canvasGroup)
        canvasGroup->alpha = 0.0f;
    gameObject().SetActive(false);
}

}  // namespace UI::Elements
