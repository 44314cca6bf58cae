// The reward panel: offers drawn from the board's generator without repeats, the flip-in,
// choosing and confirming, the flight to the power-up bar and when the card is handed over,
// and the two ways an offer must not go astray (a flight cut short, a game left).

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "board/game_random.h"
#include "engine/base/format.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "framework/text/localizer.h"
#include "hud_fixture.h"

namespace hud_test {
namespace {

using UI::Elements::Enums::PowerUpType;

// One drawn card as the running game reads it.
struct Drawn {
    // Tells which of the other fields mean something: the power-up and amount, or the item type
    // and tier.
    PowerUpType kind;
    PowerUp powerUp;
    int amount;
    GameItemType itemType;
    GameTier itemTier;
    friend bool operator==(const Drawn&, const Drawn&) = default;
};

// Builds a bar with the usual counts and a panel of four cards, and notes what is handed over and
// in which frame. Tests draw an offer from a seeded generator, choose, confirm and let time run.
class RewardTest : public HudTest {
protected:
    RewardTest() {
        rewardEvent = PowerUpInterpolator::OnRewardSelected.Add([this](PowerUpCard* card) {
            // Copied at the moment of the event, because the panel deals later offers onto the
            // same cards.
            reported.push_back(Read(*card));
            reportedAt.push_back(harness.FrameCount());
        });
        MakeBar();
        bar->Initialize(1, 2, 1, 0);
        MakePanel(4);
    }
    ~RewardTest() override {
        // The handler holds a pointer to this fixture and the event outlives it, so it has to be
        // removed here.
        PowerUpInterpolator::OnRewardSelected.Remove(rewardEvent);
        bar->Clear();
    }

    // Fields that do not belong to the card's kind get fixed values, so leftovers from an earlier
    // offer cannot make two equal cards differ.
    static Drawn Read(const PowerUpCard& c) {
        if (c.PowerUpType == PowerUpType::Item)
            return {c.PowerUpType, PowerUp::None, 0, c.ItemType, c.ItemTier};
        return {c.PowerUpType, c.PowerUp, c.Amount, GameItemType::Village, GameTier::Tier0};
    }
    std::vector<Drawn> Offer(int count) const {
        std::vector<Drawn> out;
        for (int i = 0; i < count; ++i)
            out.push_back(Read(*panel->cards[static_cast<size_t>(i)]));
        return out;
    }
    // Initialize draws the cards and MakeRewards opens the panel; tests that look only at the draw
    // call Initialize alone.
    void Open(Grid::GameRandom& random, int count) {
        panel->Initialize(random, count);
        panel->MakeRewards();
    }
    void Open(int seed, int count) {
        Grid::GameRandom random(seed);
        Open(random, count);
    }
    // The first seed from `from` whose offer of `count` has its first card of that kind.
    int SeedWithFirstCard(PowerUpType kind, int count, int from = 1) {
        // The search deals its trial offers onto the real panel, so callers open the returned seed
        // afresh. If no seed fits, the failure is recorded but the test runs on with seed 0.
        for (int seed = from; seed < from + 500; ++seed) {
            Grid::GameRandom random(seed);
            panel->Initialize(random, count);
            if (panel->cards[0]->PowerUpType == kind)
                return seed;
        }
        ADD_FAILURE() << "no seed gives that card";
        return 0;
    }
    bool Marked(int i) const {
        return panel->cards[static_cast<size_t>(i)]->selection->ActiveSelf();
    }
    bool SelectShown() const { return panel->selectButton->gameObject().ActiveSelf(); }
    bool DescriptionShown() const {
        return panel->rewardDescriptionLabel->gameObject().ActiveSelf();
    }
    bool MarkerShown() const { return interpolator->element->gameObject().ActiveSelf(); }
    // Calls the panel directly, past the card's button, so it works in the middle of the flip-in
    // too.
    void Choose(int i) { panel->OnSelectedPowerUp(panel->cards[static_cast<size_t>(i)]); }
    // Opens three cards, the first of that kind, lets them flip in and chooses the first;
    // returns the offer's seed.
    int ChooseFirstOfThree(PowerUpType kind) {
        int seed = SeedWithFirstCard(kind, 3);
        Open(seed, 3);
        // The third card starts to turn at 0.8 s and takes 0.2 s, so all three are face up after
        // one second.
        Settle(1.0);
        Choose(0);
        return seed;
    }

    eng::HandlerId rewardEvent = 0;
    // Grows together with reportedAt: the same index in both is the same hand-over.
    std::vector<Drawn> reported;
    std::vector<std::int64_t> reportedAt;
};

TEST_F(RewardTest, TheSameGeneratorStateGivesTheSameOffer) {
    Grid::GameRandom first(20240611);
    Grid::GameRandom second(first.GetState());
    panel->Initialize(first, 3);
    std::vector<Drawn> offer = Offer(3);
    panel->Initialize(second, 3);
    EXPECT_EQ(Offer(3), offer);
    // Catches a draw that leaves no trace on the cards but would shift the numbers the board gets
    // afterwards.
    EXPECT_EQ(first.GetState(), second.GetState()) << "both drew exactly as many numbers";
}

TEST_F(RewardTest, EachCardDrawsKindThenPickThenAmountFromTheBoardsGenerator) {
    Grid::GameRandom random(77);
    // Copied before the panel draws, while both generators still stand at the same number.
    Grid::GameRandom twin(random.GetState());
    panel->Initialize(random, 4);
    // The same offer drawn by hand from a twin: kind 0..100 (40 or less an item), then the
    // index among what is left, then, for a power-up, the amount roll 1..10 (7 or less: 2).
    std::vector<std::pair<GameItemType, GameTier>> items = {
        {GameItemType::Village, GameTier::Tier0}, {GameItemType::Village, GameTier::Tier1},
        {GameItemType::Village, GameTier::Tier2}, {GameItemType::Village, GameTier::Tier3},
        {GameItemType::Village, GameTier::Tier4}, {GameItemType::Obstacle, GameTier::Tier0},
        {GameItemType::Obstacle, GameTier::Tier1}};
    // The order matters, since the draw gives an index and not a kind.
    std::vector<PowerUp> powerUps = {PowerUp::Move, PowerUp::Delete, PowerUp::LevelUp,
                                     PowerUp::Merge};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Drawn drawn = Read(*panel->cards[static_cast<size_t>(i)]);
        // The upper bound is left out of the range, so 101 gives 0 to 100. An item card uses two
        // numbers and a power-up card three; one draw more or less would put all later cards out
        // of step with the twin.
        if (twin.NextInteger(0, 101) <= 40) {
            auto pick = items[static_cast<size_t>(twin.NextInteger(0, int(items.size())))];
            // Erasing keeps the order of what is left, which later indexes rely on. With the
            // power-ups, once Delete at index 1 is gone, index 1 means LevelUp.
            items.erase(std::find(items.begin(), items.end(), pick));
            EXPECT_EQ(drawn, (Drawn{PowerUpType::Item, PowerUp::None, 0, pick.first, pick.second}));
        } else {
            PowerUp pick = powerUps[static_cast<size_t>(twin.NextInteger(0, int(powerUps.size())))];
            powerUps.erase(std::find(powerUps.begin(), powerUps.end(), pick));
            int amount = twin.NextInteger(1, 11) <= 7 ? 2 : 1;
            EXPECT_EQ(drawn, (Drawn{PowerUpType::PowerUp, pick, amount, GameItemType::Village,
                                    GameTier::Tier0}));
        }
    }
    EXPECT_EQ(random.GetState(), twin.GetState());
}

TEST_F(RewardTest, NoOfferRepeatsAPowerUpOrAnItem) {
    for (int seed = 1; seed <= 300; ++seed) {
        Grid::GameRandom random(seed);
        // Four cards are the hardest case: if all of them turn out to be power-ups, the four kinds
        // are just enough.
        panel->Initialize(random, 4);
        std::set<PowerUp> powerUps;
        std::set<std::pair<GameItemType, GameTier>> items;
        for (const Drawn& d : Offer(4)) {
            if (d.kind == PowerUpType::PowerUp) {
                // The second part of the result is false when the set already holds the value,
                // which is how a repeat shows.
                EXPECT_TRUE(powerUps.insert(d.powerUp).second) << "seed " << seed;
                EXPECT_TRUE(d.amount == 1 || d.amount == 2);
            } else {
                EXPECT_TRUE(items.insert({d.itemType, d.itemTier}).second) << "seed " << seed;
                // Only the first five village tiers and the first two obstacles are offered.
                int limit = d.itemType == GameItemType::Village ? 5 : 2;
                EXPECT_LT(static_cast<int>(d.itemTier), limit);
            }
        }
    }
}

TEST_F(RewardTest, ItemAndPowerUpCardsLookTheirPart) {
    bool sawItem = false, sawPowerUp = false;
    // Runs until both kinds have turned up; the two checks after the loop fail if one never did,
    // since its branch would then have tested nothing.
    for (int seed = 1; seed < 60 && !(sawItem && sawPowerUp); ++seed) {
        Grid::GameRandom random(seed);
        panel->Initialize(random, 4);
        for (PowerUpCard* card : panel->cards) {
            // The cards are dealt again for each seed, so size, tint and amount text have to be
            // set for both kinds and not just changed for one.
            eng::Vec2 size = eng::ui::RectOf(card->icon->gameObject())->Size();
            if (card->PowerUpType == PowerUpType::Item) {
                sawItem = true;
                EXPECT_EQ(card->amountText->Text(), "");
                EXPECT_EQ(size, eng::Vec2(200, 200));
                EXPECT_EQ(card->icon->GetColor(), eng::Color::White());
            } else {
                sawPowerUp = true;
                EXPECT_EQ(card->amountText->Text(), eng::Format("x{0}", card->Amount));
                EXPECT_EQ(size, eng::Vec2(128, 128));
                EXPECT_EQ(card->icon->GetColor(), card->powerUpColor);
            }
        }
    }
    EXPECT_TRUE(sawItem);
    EXPECT_TRUE(sawPowerUp);
}

TEST_F(RewardTest, OnlyTheAskedNumberOfCardsIsShownAndNothingIsChosen) {
    Open(5, 3);
    EXPECT_TRUE(panel->gameObject().ActiveSelf());
    EXPECT_TRUE(panel->cards[2]->gameObject().ActiveSelf());
    // The panel has four cards; one beyond the asked number has to be hidden.
    EXPECT_FALSE(panel->cards[3]->gameObject().ActiveSelf());
    EXPECT_EQ(panel->selectedCard, nullptr);
    EXPECT_FALSE(SelectShown());
    EXPECT_FALSE(DescriptionShown());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Marked(i));
}

TEST_F(RewardTest, CardsFlipInOneAfterAnother) {
    Open(5, 3);
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha, 0.0f);
    for (int i = 0; i < 3; ++i) {
        // Before its turn a card is mirrored by a scale of -1 and shows no icon.
        EXPECT_FALSE(panel->cards[static_cast<size_t>(i)]->icon->gameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(panel->cards[static_cast<size_t>(i)]->transform().LocalScale().x, -1.0f);
    }
    // Starts at 0.2 s, 0.5 s and 0.8 s; each turn lasts 0.2 s.
    auto iconShown = [&](int i) {
        return panel->cards[static_cast<size_t>(i)]->icon->gameObject().ActiveSelf();
    };
    // The checks fall at 0.15, 0.25, 0.55 and 0.85 s: once before the first start, then 0.05 s
    // into each card's turn. An icon therefore has to appear early in the turn, and the next
    // card's must still be hidden.
    Seconds(0.15);
    EXPECT_FALSE(iconShown(0));
    Seconds(0.1);
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha, 1.0f);
    EXPECT_TRUE(iconShown(0));
    EXPECT_FALSE(iconShown(1));
    Seconds(0.3);
    EXPECT_TRUE(iconShown(1));
    EXPECT_FALSE(iconShown(2));
    Seconds(0.3);
    EXPECT_TRUE(iconShown(2));
    // Ends at 1.15 s, past the last turn's end at 1.0 s.
    Settle(0.3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(panel->cards[static_cast<size_t>(i)]->transform().LocalScale(), eng::Vec3(1.0f));
}

TEST_F(RewardTest, ChoosingMarksOneCardAndTappingItAgainClearsTheChoice) {
    Open(5, 3);
    Choose(1);
    EXPECT_EQ(panel->selectedCard, panel->cards[1]);
    EXPECT_FALSE(Marked(0));
    EXPECT_TRUE(Marked(1));
    EXPECT_TRUE(SelectShown());
    EXPECT_TRUE(DescriptionShown());
    // Choosing another card moves the mark without the first having to be cleared.
    Choose(2);
    EXPECT_FALSE(Marked(1));
    EXPECT_TRUE(Marked(2));
    Choose(2);
    EXPECT_EQ(panel->selectedCard, nullptr);
    EXPECT_FALSE(Marked(2));
    EXPECT_FALSE(SelectShown());
    EXPECT_FALSE(DescriptionShown());
    panel->SelectReward();
    // Longer than the 0.2 s fade and the 1.2 s flight together, so a hand-over started by mistake
    // would have arrived by now.
    Settle(1.5);
    EXPECT_TRUE(reported.empty()) << "nothing chosen, nothing confirmed";
}

TEST_F(RewardTest, TheDescriptionNamesWhatTheCardGives) {
    int seed = SeedWithFirstCard(PowerUpType::Item, 1);
    Open(seed, 1);
    Choose(0);  // clears the preset choice
    // The description is filled in by a choice made by hand; the preset one leaves it hidden.
    Choose(0);
    EXPECT_EQ(panel->rewardDescriptionLabel->Text(),
              Localizer::MissingEntryText("Game", "RewardDescriptionNextItem"));
    seed = SeedWithFirstCard(PowerUpType::PowerUp, 1);
    Open(seed, 1);
    Choose(0);
    Choose(0);
    // Indexed by the power-up's number, with Move at 1. The keys are compared letter by letter,
    // including the s in RewardDescriptionsDelete.
    const char* keys[] = {"", "RewardDescriptionMove", "RewardDescriptionsDelete",
                          "RewardDescriptionLevelUp", "RewardDescriptionMerge"};
    EXPECT_EQ(
        panel->rewardDescriptionLabel->Text(),
        Localizer::MissingEntryText("Game", keys[static_cast<int>(panel->cards[0]->PowerUp)]));
}

TEST_F(RewardTest, AOneCardOfferIsReadyToConfirmAtOnce) {
    Open(5, 1);
    // A single card is chosen in advance, but without the mark and the description that a tap
    // brings.
    EXPECT_EQ(panel->selectedCard, panel->cards[0]);
    EXPECT_TRUE(SelectShown());
    EXPECT_FALSE(Marked(0));
    EXPECT_FALSE(DescriptionShown());
    Drawn card = Read(*panel->cards[0]);
    Click(*panel->selectButton);
    // Leaves room for the 1.2 s flight after the fade, so the test holds whichever kind of card
    // this seed gives.
    Settle(PowerUpSelection::FadeOutTime + 1.3);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], card);
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
}

TEST_F(RewardTest, AnItemCardArrivesAsTheFadeEnds) {
    ChooseFirstOfThree(PowerUpType::Item);
    std::int64_t confirmedAt = harness.FrameCount();
    panel->SelectReward();
    // Still inside the 0.2 s fade: confirming alone hands nothing over.
    Seconds(0.15);
    EXPECT_TRUE(reported.empty());
    Settle(0.05);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].kind, PowerUpType::Item);
    // 0.2 s at 60 Hz, plus the frame in which the fade starts.
    EXPECT_EQ(reportedAt[0] - confirmedAt, 13);
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
    // An item has no button on the bar to fly to, so no marker appears.
    EXPECT_FALSE(MarkerShown());
}

TEST_F(RewardTest, APowerUpCardFliesToItsButtonAndArrivesOneAndAFifthSecondsLater) {
    ChooseFirstOfThree(PowerUpType::PowerUp);
    PowerUpElement* target = bar->ElementFor(panel->cards[0]->PowerUp);
    // Noted while the card is still in place, to compare with where the marker sets off.
    eng::Vec3 from = panel->cards[0]->transform().Position();
    panel->SelectReward();
    Settle(PowerUpSelection::FadeOutTime);
    ASSERT_FALSE(panel->gameObject().ActiveSelf());
    std::int64_t fadeEndedAt = harness.FrameCount();
    EXPECT_TRUE(MarkerShown());
    // The marker wears the colours of the button it is heading for.
    EXPECT_EQ(interpolator->element->bg->GetColor(), target->bgColor);
    EXPECT_EQ(interpolator->element->icon->GetColor(), target->iconColor);
    eng::Vec3 start = interpolator->element->transform().Position();
    EXPECT_NEAR(start.x, from.x, 1e-3f);
    EXPECT_NEAR(start.y, from.y, 1e-3f);

    // A tenth of a second short of the landing, so a card handed over early is caught.
    Seconds(1.1);
    EXPECT_TRUE(reported.empty());
    Settle(0.1);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(double(reportedAt[0] - fadeEndedAt), 72.0, 1.0) << "1.2 s at 60 Hz";
    EXPECT_FALSE(MarkerShown());
    // The marker is hidden by now but stays where it landed, so its position can still be read.
    eng::Vec3 end = interpolator->element->transform().Position();
    EXPECT_NEAR(end.x, target->transform().Position().x, 1e-2f);
    EXPECT_NEAR(end.y, target->transform().Position().y, 1e-2f);
}

TEST_F(RewardTest, TwoTapsOnSelectDuringTheFadeReportTheCardOnce) {
    ChooseFirstOfThree(PowerUpType::PowerUp);
    panel->SelectReward();
    // Halfway through the fade, when the choice is confirmed but not yet handed over.
    Seconds(0.1);
    panel->SelectReward();
    Settle(2.0);
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(RewardTest, AFlightCutShortByAnotherStillDeliversItsCard) {
    int seed = SeedWithFirstCard(PowerUpType::PowerUp, 2);
    Grid::GameRandom random(seed);
    panel->Initialize(random, 2);
    PowerUpCard* first = panel->cards[0];
    Drawn firstCard = Read(*first);
    // Started without the panel, so that the two flights can overlap freely.
    interpolator->InterpolateReward(first);
    Seconds(0.5);
    ASSERT_TRUE(interpolator->FlightUnderway());
    // No frame runs between this call and the check below, so the first card has to be handed over
    // inside the call itself.
    interpolator->InterpolateReward(first);
    ASSERT_EQ(reported.size(), 1u) << "the first flight ends there and then";
    EXPECT_EQ(reported[0], firstCard);
    EXPECT_TRUE(MarkerShown()) << "the new flight has its marker";
    // The second flight gets its full 1.2 s from its own start and is reported separately, though
    // it carries the same card.
    Settle(1.2);
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(RewardTest, ANewOfferDuringAFlightHandsTheFlyingCardOverFirst) {
    int seed = ChooseFirstOfThree(PowerUpType::PowerUp);
    Drawn confirmed = Read(*panel->cards[0]);
    panel->SelectReward();
    // The fade takes 0.2 s of this, which leaves the marker 0.3 s into its 1.2 s flight.
    Settle(0.5);
    ASSERT_TRUE(interpolator->FlightUnderway());
    // The meter fills again before the marker lands: the cards are drawn anew.
    Open(seed + 1000, 3);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], confirmed) << "reported with the values it was confirmed with";
    EXPECT_FALSE(MarkerShown());
    // Longer than what was left of the old flight, so a second report of the same card would show.
    Settle(2.0);
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(RewardTest, ANewOfferDuringTheConfirmFadeStillDeliversTheChoice) {
    int seed = ChooseFirstOfThree(PowerUpType::Item);
    Drawn confirmed = Read(*panel->cards[0]);
    panel->SelectReward();
    Seconds(0.1);
    // Halfway through the fade. The old choice is handed over inside this call, and the end of
    // that fade must not close the new offer.
    Open(seed + 1000, 3);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], confirmed);
    EXPECT_TRUE(panel->gameObject().ActiveSelf()) << "the new offer is open";
    EXPECT_EQ(panel->selectedCard, nullptr);
}

TEST_F(RewardTest, ASecondOfferWhileOpenReplacesTheCardsAndTheChoice) {
    Open(5, 3);
    Choose(1);
    Grid::GameRandom other(6);
    Grid::GameRandom twin(other.GetState());
    panel->Initialize(other, 3);
    EXPECT_EQ(panel->selectedCard, nullptr);
    EXPECT_FALSE(Marked(1));
    EXPECT_FALSE(SelectShown());
    EXPECT_TRUE(panel->gameObject().ActiveSelf());
    std::vector<Drawn> offer = Offer(3);
    // The first deal from this state followed a choice among other cards, the second did not.
    // Equal offers show that nothing of the earlier offer gets into the draw.
    panel->Initialize(twin, 3);
    EXPECT_EQ(Offer(3), offer);
}

TEST_F(RewardTest, LeavingTheGameClosesThePanelAndDropsTheFlight) {
    int seed = ChooseFirstOfThree(PowerUpType::PowerUp);
    panel->SelectReward();
    Settle(0.5);
    ASSERT_TRUE(interpolator->FlightUnderway());
    // The opposite of a new offer: the flying card is dropped and not handed over.
    panel->Clear();
    EXPECT_FALSE(interpolator->FlightUnderway());
    EXPECT_FALSE(MarkerShown());
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
    Settle(2.0);
    EXPECT_TRUE(reported.empty()) << "the old game's reward must not reach the next one";

    // An offer that was only open goes away too, with nothing chosen.
    Open(seed, 3);
    Choose(1);
    panel->Clear();
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
    EXPECT_EQ(panel->selectedCard, nullptr);
    EXPECT_FALSE(Marked(1));
}

TEST_F(RewardTest, CardTapsAreIgnoredWhileTheBoardResolvesMerges) {
    Open(5, 3);
    // Puts the board into the state in which CheckingMerges is true.
    StartMergeRun();
    Choose(0);
    EXPECT_EQ(panel->selectedCard, nullptr);
    Settle(3.0);
    ASSERT_FALSE(board->CheckingMerges());
    // Had the first tap been kept for later, the card would be chosen by now and this tap would
    // clear it. The check below therefore also shows that the tap was dropped.
    Choose(0);
    EXPECT_EQ(panel->selectedCard, panel->cards[0]);
}

TEST_F(RewardTest, ClickingACardGoesThroughItsButton) {
    Open(5, 3);
    Settle(1.0);
    // Unlike Choose, this goes through the card's own button and so tests that the two are
    // connected.
    Click(*panel->cards[2]);
    EXPECT_EQ(panel->selectedCard, panel->cards[2]);
}

TEST_F(RewardTest, IdleCardsSwayBetweenPlusAndMinusFiveDegrees) {
    Open(5, 3);
    // Both start outside the sway and on the wrong side, so the first frame replaces them.
    float lowest = 10.0f, highest = -10.0f;
    for (int i = 0; i < 60 * 4; ++i) {
        Frame();
        float z = panel->cards[0]->transform().LocalEulerAngles().z;
        // Angles can come back as 0 to 360: a lean of -5 degrees reads 355, and 355 - 360 gives -5
        // again.
        if (z > 180.0f)
            z -= 360.0f;
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
    }
    // A frame seldom falls exactly on the turning point, hence the small allowance.
    EXPECT_NEAR(lowest, -5.0f, 0.05f);
    EXPECT_NEAR(highest, 5.0f, 0.05f);
    EXPECT_TRUE(panel->cards[0]->wiggleSequence.IsActive());
    // Hiding the panel has to stop the sway, so that no animation runs on for cards that are out
    // of sight.
    panel->gameObject().SetActive(false);
    EXPECT_FALSE(panel->cards[0]->wiggleSequence.IsActive());
}

}  // namespace
}  // namespace hud_test
