// Rewards through the real running game: a filling score step offers three cards, the
// confirmed card reaches the power-up bar or the queue, and leaving the game takes an open
// offer and a reward in flight with it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/headless_platform.h"
#include "flow/hud/draggable_element.h"
#include "flow/hud/power_up_card.h"
#include "flow/hud/power_up_element.h"
#include "flow/hud/power_up_interpolator.h"
#include "flow/hud/power_up_selection.h"
#include "running_game_driver.h"
#include "support/temp_data_dir.h"

namespace hud_test {
namespace {

using UI::Elements::Enums::PowerUpType;

class RunningRewards : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<eng::Engine>(std::make_unique<eng::HeadlessPlatform>());
        driver = std::make_unique<RunningGameDriver>(*engine);
        ASSERT_TRUE(driver->Launch());
        ASSERT_TRUE(driver->EnterGame());
        view = driver->View();
        panel = view->powerUpSelection;
        driver->Seconds(1.2);
    }
    void TearDown() override {
        driver.reset();
        engine.reset();
    }

    // Fills the meter and waits for the three cards to flip in; the card to confirm is the
    // first one of that kind (the board's generator is seeded, so the offer is fixed).
    UI::Elements::PowerUpCard* OfferAndChoose(PowerUpType kind) {
        Grid::GameGrid::OnScore.Raise(40);
        driver->Seconds(1.2);
        EXPECT_TRUE(panel->gameObject().ActiveInHierarchy());
        for (int attempt = 0; attempt < 40; ++attempt) {
            for (UI::Elements::PowerUpCard* card : panel->cards) {
                if (card->gameObject().ActiveSelf() && card->PowerUpType == kind) {
                    panel->OnSelectedPowerUp(card);
                    return card;
                }
            }
            // No such card this time: draw the offer again from the board's generator.
            panel->Initialize(*driver->App()->gridManager->Random(), 3);
            panel->MakeRewards();
        }
        ADD_FAILURE() << "no card of that kind came up";
        return nullptr;
    }

    // The shown cards as "kind:what:amount", in order.
    std::vector<std::string> Offer() const {
        std::vector<std::string> text;
        for (UI::Elements::PowerUpCard* card : panel->cards) {
            if (!card->gameObject().ActiveSelf())
                continue;
            text.push_back(card->PowerUpType == PowerUpType::Item
                               ? "item:" + std::to_string(static_cast<int>(card->ItemType)) +
                                     std::to_string(static_cast<int>(card->ItemTier))
                               : "power:" + std::to_string(static_cast<int>(card->PowerUp)) + ":" +
                                     std::to_string(card->Amount));
        }
        return text;
    }

    // Chooses the first card shown and confirms it.
    void ChooseFirstCard() {
        for (UI::Elements::PowerUpCard* card : panel->cards) {
            if (card->gameObject().ActiveSelf()) {
                panel->OnSelectedPowerUp(card);
                break;
            }
        }
        panel->SelectReward();
    }

    test::TempDataDir data;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<RunningGameDriver> driver;
    UI::Screens::GameRunningView* view = nullptr;
    UI::Elements::PowerUpSelection* panel = nullptr;
};

TEST_F(RunningRewards, AFilledMeterOffersThreeCardsAndAPowerUpCardReachesTheBar) {
    UI::Elements::PowerUpCard* card = OfferAndChoose(PowerUpType::PowerUp);
    ASSERT_NE(card, nullptr);
    int shown = 0;
    for (UI::Elements::PowerUpCard* c : panel->cards)
        shown += c->gameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    UI::Elements::PowerUpElement* button = view->powerUps->ElementFor(card->PowerUp);
    int before = button->amount;
    int amount = card->Amount;
    panel->SelectReward();
    driver->Seconds(0.3);
    EXPECT_EQ(button->amount, before) << "still on its way";
    driver->Seconds(1.3);
    EXPECT_EQ(button->amount, before + amount);
    EXPECT_FALSE(panel->gameObject().ActiveInHierarchy());
}

TEST_F(RunningRewards, AnItemCardTakesThePlaceOfTheNextQueuedItem) {
    UI::Elements::PowerUpCard* card = OfferAndChoose(PowerUpType::Item);
    ASSERT_NE(card, nullptr);
    panel->SelectReward();
    driver->Seconds(0.6);
    Grid::Tier::GameTierItem* next = view->itemsQueue->firstNextItem->HeldItem();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->type, card->ItemType);
    EXPECT_EQ(next->tier, card->ItemTier);
}

// Two goals reached before the player chooses: the open offer stays as it is, and once its
// reward has arrived the next one still owed is offered. Every reward earned is handed over.
TEST_F(RunningRewards, AGoalReachedWhileAnOfferIsOpenIsOfferedOnceTheFirstIsChosen) {
    int handed = 0;
    eng::HandlerId counter = UI::Elements::PowerUpInterpolator::OnRewardSelected.Add(
        [&handed](UI::Elements::PowerUpCard*) { ++handed; });
    Grid::GameGrid::OnScore.Raise(40);
    driver->Seconds(1.2);
    ASSERT_TRUE(panel->gameObject().ActiveInHierarchy());
    const std::vector<std::string> first = Offer();
    ASSERT_EQ(first.size(), 3u);
    // The same chain of merges fills the meter a second time.
    Grid::GameGrid::OnScore.Raise(400);
    driver->Seconds(1.2);
    EXPECT_EQ(Offer(), first) << "the open offer is not drawn again";

    ChooseFirstCard();
    driver->Seconds(1.8);
    EXPECT_EQ(handed, 1);
    ASSERT_TRUE(panel->gameObject().ActiveInHierarchy()) << "the second reward is offered";
    EXPECT_EQ(Offer().size(), 3u);

    ChooseFirstCard();
    driver->Seconds(1.8);
    EXPECT_EQ(handed, 2);
    EXPECT_FALSE(panel->gameObject().ActiveInHierarchy());
    UI::Elements::PowerUpInterpolator::OnRewardSelected.Remove(counter);
}

TEST_F(RunningRewards, LeavingTheGameClosesTheOfferAndDropsTheRewardInFlight) {
    UI::Elements::PowerUpCard* card = OfferAndChoose(PowerUpType::PowerUp);
    ASSERT_NE(card, nullptr);
    UI::Elements::PowerUpElement* button = view->powerUps->ElementFor(card->PowerUp);
    int before = button->amount;
    panel->SelectReward();
    driver->Seconds(0.5);
    ASSERT_TRUE(panel->interpolator->FlightUnderway());
    driver->State()->ClearView();
    EXPECT_FALSE(panel->interpolator->FlightUnderway());
    driver->Seconds(2.0);
    EXPECT_EQ(button->amount, before) << "the old game's reward never lands";

    // An offer left open goes as well.
    ASSERT_TRUE(driver->EnterGame());
    driver->Seconds(1.2);
    Grid::GameGrid::OnScore.Raise(40);
    driver->Seconds(1.2);
    ASSERT_TRUE(panel->gameObject().ActiveInHierarchy());
    driver->State()->ClearView();
    EXPECT_FALSE(panel->gameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace hud_test
