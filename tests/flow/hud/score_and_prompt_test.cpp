// The score display's count-up and the end-of-game prompt's text and fade.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/ui/canvas_group.h"
#include "framework/localization/localization_system.h"
#include "hud_fixture.h"
#include "support/temp_data_dir.h"

namespace hud_test {
namespace {

// Checks two pieces of the in-game interface by driving them through simulated frames. Points
// raised on the static OnScore event reach the score element, whose total changes at once while a
// tween moves the displayed number towards it. The prompt tests show and hide a hand-built popup
// and read its canvas group's alpha. Score tests call MakeScore before raising points, and the
// fixture clears the element at the end, so it no longer follows an event that outlives it.
class ScoreTest : public HudTest {
protected:
    ~ScoreTest() override {
        // Stays null in a test that never calls MakeScore. Calling Clear a second time, after a
        // test has already done so, must be harmless.
        if (scoreElement)
            scoreElement->Clear();
    }
    void Score(std::int64_t points) { Grid::GameGrid::OnScore.Raise(points); }
    std::string Label() const { return scoreElement->scoreLabel->Text(); }
};

TEST_F(ScoreTest, AContinuedGameShowsItsScoreAtOnce) {
    MakeScore(1234);
    EXPECT_EQ(Label(), "1234");
    EXPECT_EQ(scoreElement->GetScore(), 1234);
    // A starting score is set directly, without a count-up from zero.
    EXPECT_FALSE(scoreElement->scoreTween.IsActive());
}

struct DurationCase {
    std::int64_t difference;
    float seconds;
};

// ScoreTest already brings in the gtest base class, so only the parameter interface is added here.
class ScoreDuration : public ScoreTest, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(ScoreDuration, GrowsATenthOfASecondPerTenfold) {
    MakeScore();
    EXPECT_NEAR(scoreElement->CountDuration(GetParam().difference), GetParam().seconds, 1e-3f);
}

// The expected values fit 0.35 + 0.1 * log10(|difference| + 1), capped at 0.8. A difference of 9
// gives 0.35 + 0.1 = 0.45, and 99999 would give 0.85 but is held at 0.8. The sign makes no
// difference.
INSTANTIATE_TEST_SUITE_P(Differences, ScoreDuration,
                         ::testing::Values(DurationCase{1, 0.3801f}, DurationCase{-1, 0.3801f},
                                           DurationCase{9, 0.45f}, DurationCase{99, 0.55f},
                                           DurationCase{999, 0.65f}, DurationCase{9999, 0.75f},
                                           DurationCase{99999, 0.8f},
                                           DurationCase{10000000000LL, 0.8f}));

TEST_F(ScoreTest, AShortBaseDurationIsHeldAtTwoTenths) {
    MakeScore();
    scoreElement->countDuration = 0.01f;
    // Without the floor this would be 0.01 + 0.1 * log10(2), about 0.04 seconds.
    EXPECT_FLOAT_EQ(scoreElement->CountDuration(1), 0.2f);
}

TEST_F(ScoreTest, APassCountsTheLabelUpAndEndsOnTheTotal) {
    MakeScore(100);
    Score(900);
    EXPECT_EQ(scoreElement->totalScore, 1000);
    EXPECT_EQ(Label(), "100");
    // The pass for 900 points lasts about 0.65 seconds, so 0.2 seconds lands inside it.
    Seconds(0.2);
    std::int64_t midway = scoreElement->displayedScore;
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 1000);
    EXPECT_EQ(Label(), std::to_string(midway));
    Settle(scoreElement->CountDuration(900));
    EXPECT_EQ(Label(), "1000");
    EXPECT_EQ(scoreElement->displayedScore, 1000);
}

TEST_F(ScoreTest, ASecondPassStartsFromTheLabelAndEndsOnTheSum) {
    MakeScore(0);
    Score(500);
    Seconds(0.1);
    std::int64_t shown = scoreElement->displayedScore;
    ASSERT_GT(shown, 0);
    ASSERT_LT(shown, 500);
    // Arrives while the first pass is still counting, so the new pass has to start from the number
    // shown, not from 0 or 500.
    Score(50);
    std::int64_t last = shown;
    for (int i = 0; i < 60; ++i) {
        Frame();
        EXPECT_GE(scoreElement->displayedScore, last) << "the count never runs back";
        last = scoreElement->displayedScore;
    }
    EXPECT_EQ(Label(), "550");
    EXPECT_EQ(scoreElement->GetScore(), 550);
}

TEST_F(ScoreTest, APassOfNothingWhileNothingCountsChangesNothing) {
    MakeScore(42);
    Score(0);
    EXPECT_EQ(Label(), "42");
    EXPECT_FALSE(scoreElement->scoreTween.IsActive());
}

TEST_F(ScoreTest, ClearShowsZeroAtOnceAndStopsFollowing) {
    MakeScore(10);
    Score(990);
    Seconds(0.1);
    scoreElement->Clear();
    EXPECT_EQ(Label(), "0");
    Seconds(1.0);
    EXPECT_EQ(Label(), "0") << "the stopped count must not write the old game's number";
    // Clear has also dropped the subscription, so points raised now leave the score at 0.
    Score(5);
    EXPECT_EQ(scoreElement->GetScore(), 0);
}

TEST_F(ScoreTest, TheLabelIsPlainDecimal) {
    MakeScore();
    scoreElement->SetScoreLabel(-5);
    EXPECT_EQ(Label(), "-5");
    scoreElement->SetScoreLabel(1234567890123LL);
    EXPECT_EQ(Label(), "1234567890123");
}

class PromptTest : public HudTest {
protected:
    PromptTest() {
        eng::SceneObject& o = Rect("EndGamePrompt", {960, 540}, {600, 300});
        prompt = &o.AddComponent<EndGamePopup>();
        prompt->canvasGroup = &o.AddComponent<eng::ui::CanvasGroup>();
        prompt->descriptionLabel = &Text("Description", o);
        prompt->endgameButton = &Button("EndGame", {0, -100}, {300, 90}, &o);
        // Starts switched off so that a test can see Show switch it on.
        prompt->endgameButton->gameObject().SetActive(false);
    }
    float Alpha() const { return prompt->canvasGroup->alpha; }

    EndGamePopup* prompt = nullptr;
};

TEST_F(PromptTest, ShowingFadesInFromTransparentEveryTime) {
    prompt->Show(UI::Elements::Enums::EndGamePopupReason::NoSpace);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(prompt->endgameButton->gameObject().ActiveSelf());
    Seconds(0.25);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    Settle(EndGamePopup::FadeTime);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    // The prompt is fully opaque and still showing here, so this second Show must reset the alpha
    // itself.
    prompt->Show(UI::Elements::Enums::EndGamePopupReason::NoSpace);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    Seconds(0.25);
    EXPECT_LT(Alpha(), 1.0f);
}

TEST_F(PromptTest, SwitchingThePromptOffMakesItTransparent) {
    prompt->Show(UI::Elements::Enums::EndGamePopupReason::NoSpace);
    Settle(EndGamePopup::FadeTime);
    // Hiding resets the alpha without waiting for a frame.
    prompt->gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "no fade goes on behind a hidden prompt";
}

TEST_F(PromptTest, TheTextComesFromTheGameTableThroughTheFormatter) {
    test::TempDataDir folder;
    {
        std::ofstream en(folder.path() / "en.json");
        // The raw string needs its own delimiter because the text "(en)" followed by a quote would
        // end a plain one. The enclosing block closes the stream, so the whole file is on disk
        // before the localization system reads it.
        en << R"js({"name": "English (en)", "tables": {"Game": )js"
           << R"js({"EndGameDescription": "The board is full {{for now}}."}}})js";
    }
    Vornhelm::Localization::LocalizationSystem strings(folder.path().string());
    strings.StartInitialization();
    Frame();
    prompt->Show(UI::Elements::Enums::EndGamePopupReason::NoSpace);
    // Doubled braces are the formatter's escape for single ones, so text copied straight from the
    // table would still show two of each.
    EXPECT_EQ(prompt->descriptionLabel->Text(), "The board is full {for now}.");
}

}  // namespace
}  // namespace hud_test
