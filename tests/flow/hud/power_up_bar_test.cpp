// The power-up bar: its look for each count, raising and lowering with the board armed to
// match, uses and grants, the shake of an empty button and the end-of-game answer.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/transform.h"
#include "framework/text/localizer.h"
#include "hud_fixture.h"

namespace hud_test {
namespace {

// Taps buttons, raises board events and gives charges, then checks that counts, colours, button
// positions, the description and the board's armed power-up agree. A tap changes the selection and
// the board at once while the button slides, so state is read straight after Click and positions
// only after Settle. Uses travel the other way: OnUsedPowerUp, raised by hand in place of a real
// move, makes the bar take a charge. The stock cases build their own bar to ask whether a game can
// go on.
class PowerUpBarTest : public HudTest {
protected:
    // The counts go in the order Move, Delete, LevelUp, Merge, so 1, 2, 1, 0 leaves Merge as the
    // one empty button.
    PowerUpBarTest() {
        MakeBar();
        // The usual settings of a new game.
        bar->Initialize(1, 2, 1, 0);
    }
    // OnUsedPowerUp belongs to the class and not to one board, so a bar that stayed subscribed
    // would still be called in later tests.
    ~PowerUpBarTest() override { bar->Clear(); }

    // Read from the stored position, so it gives the resting place even while the button is up or
    // moving.
    static eng::Vec2 Rest(const PowerUpElement& e) { return e.startPosition; }
    static eng::Vec2 Raised(const PowerUpElement& e) {
        return e.startPosition + eng::Vec2(0.0f, PowerUpElement::RaiseHeight);
    }
    bool DescriptionShown() const { return bar->descriptionLabel->gameObject().ActiveSelf(); }
};

TEST_F(PowerUpBarTest, ANewGameShowsItsCountsAndAGreyedMerge) {
    struct Expect {
        PowerUpElement* element;
        const char* text;
        bool badge;
    };
    for (const Expect& e :
         {Expect{bar->movePowerUp, "1", true}, Expect{bar->deletePowerUp, "2", true},
          Expect{bar->levelUpPowerUp, "1", true}, Expect{bar->mergePowerUp, "0", false}}) {
        SCOPED_TRACE(e.element->gameObject().Name());
        EXPECT_EQ(e.element->amountText->Text(), e.text);
        EXPECT_EQ(BadgeShown(*e.element), e.badge);
        EXPECT_FALSE(e.element->selected);
    }
    // Delete stands for the filled look: full strength and its own two colours.
    EXPECT_FLOAT_EQ(bar->deletePowerUp->canvasGroup->alpha, 1.0f);
    EXPECT_EQ(bar->deletePowerUp->backgroundImage->GetColor(), kMoveBg);
    EXPECT_EQ(bar->deletePowerUp->iconImage->GetColor(), kMoveIcon);

    // An empty button swaps both of its colours for greys as well as fading to half, so all three
    // have to be put back when a charge arrives.
    PowerUpElement& merge = *bar->mergePowerUp;
    EXPECT_FLOAT_EQ(merge.canvasGroup->alpha, 0.5f);
    EXPECT_EQ(merge.backgroundImage->GetColor(), eng::Color::Bytes(169, 169, 169));
    EXPECT_EQ(merge.iconImage->GetColor(), eng::Color::Bytes(211, 211, 211));
    EXPECT_FALSE(DescriptionShown());
    EXPECT_EQ(bar->powerUps[1], bar->deletePowerUp);
    EXPECT_EQ(merge.type, PowerUp::Merge);
}

TEST_F(PowerUpBarTest, TappingDeleteArmsItAndTappingAgainDisarms) {
    PowerUpElement& del = *bar->deletePowerUp;
    Click(del);
    EXPECT_TRUE(del.selected);
    EXPECT_EQ(board->powerUp, PowerUp::Delete);
    EXPECT_TRUE(DescriptionShown());
    // No string tables here: the lookup shows the entry as missing.
    EXPECT_EQ(bar->descriptionLabel->Text(),
              Localizer::MissingEntryText("Game", "DeleteDescription"));
    // The comparison is exact, so the slide has to end on its target and not merely near it.
    Settle(PowerUpElement::SlideTime);
    EXPECT_EQ(Anchored(del), Raised(del));

    Click(del);
    EXPECT_FALSE(del.selected);
    EXPECT_EQ(board->powerUp, PowerUp::None);
    EXPECT_FALSE(DescriptionShown());
    EXPECT_EQ(ui->Events().CurrentSelected(), nullptr) << "lowering drops the gamepad focus";
    Settle(PowerUpElement::SlideTime);
    EXPECT_EQ(Anchored(del), Rest(del));
}

// The second tap needs no disarming tap before it: the board goes straight from Delete to LevelUp
// while the old button comes down.
TEST_F(PowerUpBarTest, OnlyOneButtonIsRaisedAtATime) {
    PowerUpElement& del = *bar->deletePowerUp;
    PowerUpElement& level = *bar->levelUpPowerUp;
    Click(del);
    Settle(PowerUpElement::SlideTime);
    Click(level);
    // One wait covers both slides, since the same tap starts them.
    Settle(PowerUpElement::SlideTime);
    EXPECT_FALSE(del.selected);
    EXPECT_TRUE(level.selected);
    EXPECT_EQ(Anchored(del), Rest(del));
    EXPECT_EQ(Anchored(level), Raised(level));
    EXPECT_EQ(board->powerUp, PowerUp::LevelUp);
    EXPECT_EQ(bar->descriptionLabel->Text(),
              Localizer::MissingEntryText("Game", "LevelUpDescription"));
}

TEST_F(PowerUpBarTest, UsingTheLastDeleteGreysAndLowersItsButton) {
    // A single Delete charge, so that one use reaches zero.
    bar->Initialize(1, 1, 1, 0);
    PowerUpElement& del = *bar->deletePowerUp;
    Click(del);
    Settle(PowerUpElement::SlideTime);
    // The board spends the armed power-up.
    Grid::GameGrid::OnUsedPowerUp.Raise(PowerUp::Delete);
    // Nothing has run between the event and these checks: count, greys and deselection change
    // inside the handler, and only the slide down takes time.
    EXPECT_EQ(del.amount, 0);
    EXPECT_EQ(del.amountText->Text(), "0");
    EXPECT_FALSE(BadgeShown(del));
    EXPECT_FLOAT_EQ(del.canvasGroup->alpha, 0.5f);
    EXPECT_EQ(del.backgroundImage->GetColor(), eng::Color::Bytes(169, 169, 169));
    EXPECT_FALSE(del.selected);
    EXPECT_FALSE(DescriptionShown());
    Settle(PowerUpElement::SlideTime);
    EXPECT_EQ(Anchored(del), Rest(del));
    EXPECT_EQ(bar->movePowerUp->amount, 1) << "only the used power-up loses a charge";

    // Nothing left to take: a further use changes nothing.
    Grid::GameGrid::OnUsedPowerUp.Raise(PowerUp::Delete);
    // None names no button. Neither this event nor the one before may take the count to -1.
    Grid::GameGrid::OnUsedPowerUp.Raise(PowerUp::None);
    EXPECT_EQ(del.amount, 0);
}

TEST_F(PowerUpBarTest, AnEmptyButtonShakesSidewaysAndStaysDown) {
    PowerUpElement& merge = *bar->mergePowerUp;
    Click(merge);
    EXPECT_FALSE(merge.selected);
    EXPECT_FALSE(DescriptionShown());
    EXPECT_EQ(board->powerUp, PowerUp::None);
    // Sampled frame by frame, because the shake returns to its start: a look at the end alone
    // would pass with no movement at all.
    float widest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Frame();
        eng::Vec2 offset = Anchored(merge) - Rest(merge);
        EXPECT_FLOAT_EQ(offset.y, 0.0f);
        widest = std::max(widest, std::fabs(offset.x));
    }
    // The width has to lie between 2 and ShakeStrength; the extra 0.001 allows for float rounding.
    EXPECT_GT(widest, 2.0f) << "the shake is seen, not flattened by a slide";
    EXPECT_LE(widest, PowerUpElement::ShakeStrength + 1e-3f);
    Settle(PowerUpElement::ShakeTime);
    EXPECT_EQ(Anchored(merge), Rest(merge));
}

// The last charge used, then the empty button tapped while it still slides down: it shakes
// about its rest position and ends there, not part-way up.
TEST_F(PowerUpBarTest, AnEmptyButtonTappedWhileSlidingDownShakesAboutItsRest) {
    bar->Initialize(1, 1, 1, 0);
    PowerUpElement& del = *bar->deletePowerUp;
    Click(del);
    Settle(PowerUpElement::SlideTime);
    Grid::GameGrid::OnUsedPowerUp.Raise(PowerUp::Delete);
    // Short enough to leave the button part-way down, which the next check makes sure of.
    Seconds(0.05);
    ASSERT_GT(Anchored(del).y - Rest(del).y, 1.0f) << "still on its way down";
    Click(del);
    // The height is checked from the first frame after the tap, so the button has to drop to its
    // rest height at once. A slide that ran on, or a shake about the part-way height, would fail
    // here.
    for (int i = 0; i < 30; ++i) {
        Frame();
        EXPECT_NEAR(Anchored(del).y, Rest(del).y, 1e-3f) << i;
    }
    Settle(PowerUpElement::ShakeTime);
    EXPECT_EQ(Anchored(del), Rest(del));
    EXPECT_FALSE(del.selected);
}

TEST_F(PowerUpBarTest, TappingAnEmptyButtonWhileAnotherIsArmedDisarmsTheBoard) {
    Click(*bar->deletePowerUp);
    // Stops the test if the first tap armed nothing, since the check for None below would then
    // prove nothing.
    ASSERT_EQ(board->powerUp, PowerUp::Delete);
    Click(*bar->mergePowerUp);
    EXPECT_FALSE(bar->deletePowerUp->selected);
    EXPECT_EQ(board->powerUp, PowerUp::None) << "no button is up, so nothing stays armed";
    EXPECT_FALSE(DescriptionShown());
}

TEST_F(PowerUpBarTest, AGrantAddsChargesWithAPunchAndLeavesTheRestAlone) {
    Click(*bar->deletePowerUp);
    Settle(PowerUpElement::SlideTime);
    PowerUpElement& merge = *bar->mergePowerUp;
    // From 0 to 2, so the grant also has to bring back the badge and the full strength.
    bar->GivePowerUp(PowerUp::Merge, 2);
    EXPECT_EQ(merge.amount, 2);
    EXPECT_EQ(merge.amountText->Text(), "2");
    EXPECT_TRUE(BadgeShown(merge));
    EXPECT_FLOAT_EQ(merge.canvasGroup->alpha, 1.0f);
    // A moment inside the punch; by its end the scale is 1 again and would show nothing.
    Seconds(0.05);
    EXPECT_NE(merge.transform().LocalScale().x, 1.0f) << "punched";
    Settle(PowerUps::GrantPunchTime);
    EXPECT_FLOAT_EQ(merge.transform().LocalScale().x, 1.0f);

    EXPECT_EQ(bar->movePowerUp->amount, 1);
    EXPECT_EQ(bar->deletePowerUp->amount, 2);
    EXPECT_EQ(bar->levelUpPowerUp->amount, 1);
    // A grant does not touch what is armed.
    EXPECT_TRUE(bar->deletePowerUp->selected);
    EXPECT_EQ(board->powerUp, PowerUp::Delete);
    EXPECT_EQ(Anchored(*bar->deletePowerUp), Raised(*bar->deletePowerUp));

    // A grant of None has no button to go to: Merge stays at 2 and does not become 5.
    bar->GivePowerUp(PowerUp::None, 3);
    EXPECT_EQ(merge.amount, 2);
}

// The counts stand in the order Initialize takes them, followed by the expected answer.
struct StockCase {
    int move, del, levelUp, merge;
    bool available;
};

// Built on HudTest and not on PowerUpBarTest, so a case starts with no bar and sets one up with
// its own counts.
class PowerUpStock : public HudTest, public ::testing::WithParamInterface<StockCase> {};

// Move charges do not count: three of them give the same answer as an empty bar, while a single
// charge of one of the other kinds is enough.
TEST_P(PowerUpStock, OnlyDeleteLevelUpAndMergeKeepAGameGoing) {
    const StockCase& c = GetParam();
    MakeBar().Initialize(c.move, c.del, c.levelUp, c.merge);
    EXPECT_EQ(bar->HasAvailablePowerUps(), c.available);
    // This fixture has no destructor that clears the bar, so the test does it.
    bar->Clear();
}

INSTANTIATE_TEST_SUITE_P(Stocks, PowerUpStock,
                         ::testing::Values(StockCase{3, 0, 0, 0, false},
                                           StockCase{0, 0, 0, 0, false},
                                           StockCase{0, 1, 0, 0, true}, StockCase{0, 0, 1, 0, true},
                                           StockCase{0, 0, 0, 1, true}));

TEST_F(PowerUpBarTest, ASecondSetUpDoesNotCountUsesTwice) {
    // The fixture has already set the bar up once. If that subscription stayed beside the new one,
    // a single use would take Delete from 5 to 3 instead of 4.
    bar->Initialize(2, 5, 1, 0);
    Grid::GameGrid::OnUsedPowerUp.Raise(PowerUp::Delete);
    EXPECT_EQ(bar->deletePowerUp->amount, 4);
}

TEST_F(PowerUpBarTest, AfterClearTheBarNoLongerFollowsTheBoard) {
    // The fixture's destructor clears the bar again, so a second Clear has to be harmless.
    bar->Clear();
    Grid::GameGrid::OnUsedPowerUp.Raise(PowerUp::Delete);
    EXPECT_EQ(bar->deletePowerUp->amount, 2);
    // LevelUp was set up with a charge, so the tap is refused because of Clear and not because the
    // button is empty.
    Click(*bar->levelUpPowerUp);
    EXPECT_EQ(board->powerUp, PowerUp::None);
    EXPECT_FALSE(DescriptionShown());
}

TEST_F(PowerUpBarTest, ASetUpLowersARaisedButtonAndKeepsItsRestPosition) {
    PowerUpElement& del = *bar->deletePowerUp;
    eng::Vec2 rest = Rest(del);
    Click(del);
    Settle(PowerUpElement::SlideTime);
    // Set up again while Delete is still raised. Taking the rest position anew here would move it
    // up by RaiseHeight.
    bar->Initialize(1, 2, 1, 0);
    EXPECT_FALSE(del.selected);
    EXPECT_EQ(del.startPosition, rest) << "taken once, not from the raised place";
    Settle(PowerUpElement::SlideTime);
    EXPECT_EQ(Anchored(del), rest);
}

TEST_F(PowerUpBarTest, TheRecordGivesKindAndCount) {
    // One charge from the set-up and one granted: the record has to show the present count, 2.
    bar->GivePowerUp(PowerUp::LevelUp, 1);
    Save::Structs::SavePowerUp record = bar->levelUpPowerUp->GetPowerUpData();
    EXPECT_EQ(record.type, PowerUp::LevelUp);
    EXPECT_EQ(record.amount, 2);
}

}  // namespace
}  // namespace hud_test
