// The power-up meter: fills toward a goal that grows by 200 up to 10000, carries the points
// beyond it, raises one goal event per filling score step and animates bar and label.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "hud_fixture.h"

namespace hud_test {
namespace {

class MeterTest : public HudTest {
protected:
    MeterTest() {
        goalEvent = PowerUpMeter::OnGoalAchieved.Add([this] {
            ++goals;
            goalSeenAt.push_back(meter->goal);
            fillSeenAt.push_back(meter->fillImage->FillAmount());
        });
    }
    ~MeterTest() override {
        PowerUpMeter::OnGoalAchieved.Remove(goalEvent);
        if (meter)
            meter->Clear();
    }

    void Score(std::int64_t points) { Grid::GameGrid::OnScore.Raise(points); }
    float Fill() const { return meter->fillImage->FillAmount(); }
    std::string Label() const { return meter->amountLabel->Text(); }
    // Long enough for the three steps of a filling animation.
    void SettleFill() { Settle(3 * meter->fillTweenDuration); }

    eng::HandlerId goalEvent = 0;
    int goals = 0;
    std::vector<float> goalSeenAt;
    std::vector<float> fillSeenAt;
};

struct StepCase {
    float goal, current;
    std::int64_t step;
    int goalEvents;
    float endGoal, endCurrent, endFill;
    const char* endLabel;
};

class MeterStep : public MeterTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(MeterStep, EndsWhereTheStepLeavesIt) {
    const StepCase& c = GetParam();
    MakeMeter(c.goal, c.current);
    Score(c.step);
    EXPECT_EQ(goals, c.goalEvents);
    EXPECT_FLOAT_EQ(meter->goal, c.endGoal);
    EXPECT_FLOAT_EQ(meter->current, c.endCurrent);
    SettleFill();
    EXPECT_FLOAT_EQ(Fill(), c.endFill);
    EXPECT_EQ(Label(), c.endLabel);
    EXPECT_FALSE(meter->fillSequence.IsActive());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, MeterStep,
    ::testing::Values(StepCase{100, 40, 30, 0, 100, 70, 0.7f, "70/100"},
                      StepCase{100, 90, 10, 1, 300, 0, 0.0f, "0/300"},
                      StepCase{100, 0, 250, 1, 300, 150, 0.5f, "150/300"},
                      StepCase{100, 0, 500, 1, 300, 400, 1.0f, "400/300"},
                      StepCase{9900, 0, 9900, 1, 10000, 0, 0.0f, "0/10000"},
                      StepCase{10000, 9000, 1500, 1, 10000, 500, 0.05f, "500/10000"},
                      // An inactive meter (or one stored with goal 0) ignores every step.
                      StepCase{0, 0, 50, 0, 0, 0, 0.0f, "0/0"},
                      StepCase{-5, 0, 50, 0, -5, 0, 0.0f, "0/-5"}));

// Whole points toward zero, within what the label can show: a value that is not a number
// shows 0, and one beyond the range of whole numbers shows the nearest end of it.
TEST(MeterLabel, ShowsEveryValueSafely) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value, of;
        const char* text;
    };
    for (const Case& c :
         {Case{70.9f, 100.0f, "70/100"}, Case{5.0f, nan, "5/0"}, Case{nan, 300.0f, "0/300"},
          Case{1e20f, 300.0f, "2147483647/300"}, Case{-1e20f, 100.0f, "-2147483648/100"},
          Case{inf, -inf, "2147483647/-2147483648"}, Case{-0.5f, 100.0f, "0/100"}}) {
        EXPECT_EQ(PowerUpMeter::LabelText(c.value, c.of), c.text) << c.value << " of " << c.of;
    }
}

TEST_F(MeterTest, APartialStepAnimatesTheBarAndTheLabelFollowsIt) {
    MakeMeter(100, 40);
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
    EXPECT_EQ(Label(), "40/100");
    Score(30);
    Seconds(0.1);
    EXPECT_GT(Fill(), 0.4f);
    EXPECT_LT(Fill(), 0.7f);
    // The label reads the bar: 40 + 30 x fill, cut toward zero.
    EXPECT_EQ(Label(), PowerUpMeter::LabelText(40.0f + 30.0f * Fill(), 100.0f));
    Settle(meter->fillTweenDuration);
    EXPECT_FLOAT_EQ(Fill(), 0.7f);
    EXPECT_EQ(Label(), "70/100");
}

TEST_F(MeterTest, AFillRunsFullThenEmptiesWithTheNewGoalThenCarries) {
    MakeMeter(100, 90);
    Score(60);  // 150: goal 300, 50 carried
    ASSERT_EQ(goals, 1);
    EXPECT_FLOAT_EQ(goalSeenAt[0], 300.0f) << "the goal has grown when the event comes";
    EXPECT_FLOAT_EQ(fillSeenAt[0], 0.9f) << "and nothing has animated yet";
    std::vector<std::string> labels;
    float highest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Frame();
        if (labels.empty() || labels.back() != Label())
            labels.push_back(Label());
        highest = std::max(highest, Fill());
    }
    // The full bar and the reset share a frame, so the last frame shown runs nearly full.
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(labels.front().substr(labels.front().find('/')), "/100");
    EXPECT_NE(std::find(labels.begin(), labels.end(), "0/300"), labels.end());
    EXPECT_EQ(labels.back(), "50/300");
    EXPECT_FLOAT_EQ(Fill(), 50.0f / 300.0f);
}

TEST_F(MeterTest, ACarryBeyondTheNewGoalFillsAgainOnTheNextStep) {
    MakeMeter(100, 0);
    Score(500);
    EXPECT_EQ(goals, 1) << "one event per step, however far past the goal";
    SettleFill();
    Score(1);
    EXPECT_EQ(goals, 2);
    EXPECT_FLOAT_EQ(meter->goal, 500.0f);
    EXPECT_FLOAT_EQ(meter->current, 101.0f);
}

TEST_F(MeterTest, GoalsGrowByTwoHundredUpToTenThousand) {
    MakeMeter(100, 0);
    std::vector<float> expected;
    for (float g = 300; g <= 9900; g += 200)
        expected.push_back(g);
    expected.push_back(10000);
    expected.push_back(10000);
    std::vector<float> seen;
    for (size_t i = 0; i < expected.size(); ++i) {
        Score(static_cast<std::int64_t>(meter->goal));
        seen.push_back(meter->goal);
        EXPECT_FLOAT_EQ(meter->current, 0.0f);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(goals, static_cast<int>(expected.size()));
}

TEST_F(MeterTest, AStepDuringAFillFirstShowsItsEndThenGoesOnFromThere) {
    MakeMeter(100, 0);
    Score(40);
    Seconds(0.1);
    ASSERT_LT(Fill(), 0.4f);
    Score(20);
    // The first animation was completed at once: the bar now starts from 0.4.
    Seconds(0.05);
    EXPECT_GE(Fill(), 0.4f);
    Settle(meter->fillTweenDuration);
    EXPECT_FLOAT_EQ(Fill(), 0.6f);
    EXPECT_EQ(Label(), "60/100");
}

TEST_F(MeterTest, ClearFinishesTheAnimationAndStopsFollowingTheBoard) {
    MakeMeter(100, 0);
    Score(150);
    meter->Clear();
    EXPECT_FALSE(meter->fillSequence.IsActive());
    EXPECT_FLOAT_EQ(Fill(), 50.0f / 300.0f) << "the completed animation's end";
    EXPECT_FLOAT_EQ(meter->goal, 0.0f);
    EXPECT_FLOAT_EQ(meter->current, 0.0f);
    Score(1000);
    EXPECT_EQ(goals, 1);
    Save::Structs::SaveMeter record = meter->GetMeterData();
    EXPECT_FLOAT_EQ(record.goal, 0.0f);
}

TEST_F(MeterTest, ASetUpFinishesTheLastGamesAnimationBeforeShowingItsOwn) {
    MakeMeter(100, 0);
    Score(150);
    meter->Initialize(700, 350);
    SettleFill();
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    EXPECT_EQ(Label(), "350/700");
    Save::Structs::SaveMeter record = meter->GetMeterData();
    EXPECT_FLOAT_EQ(record.current, 350.0f);
    EXPECT_FLOAT_EQ(record.goal, 700.0f);
}

}  // namespace
}  // namespace hud_test
