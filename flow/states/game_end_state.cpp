/*
 * Shows the result of a finished game and settles it in the profile. Entering prepares the view;
 * SetScore comes after that and starts the count-up, then updates the profile and the leaderboard
 * without waiting for the animation. The running state remains the source of the game's settings:
 * SetScore, Restart and the leaderboard button all read its config, so it must still hold the
 * finished game's values while this screen is up.
 */
#include "flow/states/game_end_state.h"

#include "engine/base/format.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "flow/screens/game_modes.h"
#include "flow/screens/leaderboard_service.h"
#include "flow/screens/score_count_up.h"
#include "flow/states/game_main_menu_state.h"
#include "flow/states/game_running_game_state.h"
#include "framework/application/game_application.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/ui/game_button.h"
#include "save/save_file.h"

namespace States {

namespace {

using Vornhelm::Audio::GameAudioManager;
using Vornhelm::Audio::Enums::AudioClipType;
using Vornhelm::Managers::GameApplication;

constexpr float kCountLevel = 0.5f;

}  // namespace

// An assigned service takes precedence over the platform's. The pointer is only borrowed, so
// whoever sets it must keep the service alive while this state can use it.
UI::Screens::LeaderboardService& GameEndState::Leaderboards() const {
    return leaderboards ? *leaderboards : UI::Screens::PlatformLeaderboards();
}

std::string GameEndState::GetLeaderboardId(std::int32_t gameMode) {
    return std::string(UI::Screens::LeaderboardKey(gameMode));
}

void GameEndState::BindView(UI::Screens::GameEndView& view) {
    BindButtonEvent(view.restartButton, [this] { OnRestart(); });
    BindButtonEvent(view.returnToMenuButton, [this] { OnBackToMainMenu(); });
    BindButtonEvent(view.leaderboardButton, [this] { OnLeaderboard(); });
}

void GameEndState::OnStateEnter() {
    if (!View()) {
        if (UI::Screens::GameEndView* view = SetupView())
            BindView(*view);
    }
    starter_.Reset();
    if (UI::Screens::GameEndView* view = View()) {
        view->OnViewShow(0.0f);
        // Sign-in is read once per entry to decide whether the button appears; OnLeaderboard asks
        // again at the press, as the answer may have changed.
        if (view->leaderboardButton)
            view->leaderboardButton->gameObject().SetActive(Leaderboards().IsAuthenticated());
        if (view->restartButton)
            SetDefaultControllerButton(&view->restartButton->gameObject());
    }
}

void GameEndState::OnStateLeave() {
    if (UI::Screens::GameEndView* view = View())
        view->OnViewHide();
}

void GameEndState::SetScore(std::int64_t score) {
    GameApplication* app = GameApplication::Instance();
    GameRunningGameState* running = app ? app->GetState<GameRunningGameState>() : nullptr;
    const std::string saveId = running ? running->SaveId : std::string();
    const std::int32_t mode = running ? running->configFile.gameMode : 0;
    Save::SaveFile* profile = app ? app->SaveFile.get() : nullptr;

    // Starts at 0 so that a mode without a stored best compares as 0 further down; hadBest only
    // decides what the label shows.
    std::int64_t previous = 0;
    const bool hadBest = profile && profile->scoresData.TryGetValue(mode, previous);
    UI::Screens::GameEndView* view = View();
    if (view && view->previousHighscoreLabel)
        view->previousHighscoreLabel->SetText(hadBest ? eng::ToText(previous) : "0");

    if (view && view->highscoreLabel) {
        eng::ui::Label* label = view->highscoreLabel;
        label->SetText("0");
        // Killed before the progress returns to 0: an old count still alive would go on writing
        // countProgress_, which both counts share.
        countUp_.Kill();
        countProgress_ = 0.0f;
        // The tween runs over a progress from 0 to 1, not over the score, and each step derives
        // the text from it. The score is captured by value, so the count does not depend on the
        // running state or the profile.
        countUp_ =
            eng::tween::To<float>(
                [this] { return countProgress_; },
                [this, label, score](float t) {
                    countProgress_ = t;
                    label->SetText(eng::ToText(UI::Screens::CountUpValue(t, score)));
                },
                1.0f, UI::Screens::kCountTime)
                .SetEase(eng::Ease::Linear)
                .SetDelay(UI::Screens::kCountDelay)
                .SetTarget(label, label->Handle())
                .OnStart([] { GameAudioManager::PlaySfx(AudioClipType::CountLoop, kCountLevel); })
                .OnComplete([label, score] {
                    // The exact score, however large: the count's floats end near it.
                    label->SetText(eng::ToText(score));
                    GameAudioManager::PlaySfx(AudioClipType::CountEnd, kCountLevel);
                });
    }

    // The count above needs no profile, but everything below is skipped without one, the
    // leaderboard report included.
    if (!profile)
        return;
    profile->RemoveLevelSession(saveId);
    // Only a strictly higher score replaces the best: with 1200 stored, 1500 is written and 1200
    // changes nothing. Both changes to the profile come before SaveAsync so that the save includes
    // them.
    if (previous < score)
        profile->scoresData.Set(mode, score);
    (void)profile->SaveAsync();
    Save::SaveFile::RemoveSessionScreenshot(saveId);

    // The score is reported whether or not it beat the stored best.
    UI::Screens::LeaderboardService& service = Leaderboards();
    if (service.IsAuthenticated())
        service.ReportLeaderboardScore(GetLeaderboardId(mode), score);
}

void GameEndState::OnRestart() {
    ButtonEffect(false);
    // The config is copied first because it is a member of the very object being started; a
    // reference to it could change under the call while the new game sets itself up.
    starter_.Begin(*this, [](GameRunningGameState& running) {
        // The finished game's settings; the new game gets its own identifier.
        Save::Structs::GameConfig same = running.configFile;
        return running.StartGameWithConfig(same);
    });
}

void GameEndState::OnBackToMainMenu() {
    ButtonEffect(false);
    ChangeApplicationState<GameMainMenuState>();
}

void GameEndState::OnLeaderboard() {
    ButtonEffect(false);
    GameApplication* app = GameApplication::Instance();
    GameRunningGameState* running = app ? app->GetState<GameRunningGameState>() : nullptr;
    const std::string key = GetLeaderboardId(running ? running->configFile.gameMode : 0);
    UI::Screens::LeaderboardService& service = Leaderboards();
    if (service.IsAuthenticated())
        service.OpenLeaderboards(key);
}

}  // namespace States
