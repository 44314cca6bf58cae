/*
 * Runs the main menu: each entry decides which buttons have something to lead to, then sets the
 * scene, camera and music. Continue rests on LatestPlayableSession, which walks the dated sessions
 * from the newest and stops at the first that passes the check. It is asked on entry to show or
 * hide the button and again at the press, when the session found goes as a copy into the start
 * transition. Fixed updates keep the day and night manager moving.
 */
#include "flow/states/game_main_menu_state.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/io/date_time.h"
#include "flow/game/player_notices.h"
#include "flow/game/session_check.h"
#include "flow/states/game_credits_game_state.h"
#include "flow/states/game_load_game_state.h"
#include "flow/states/game_new_game_state.h"
#include "flow/states/game_options_state.h"
#include "flow/states/game_running_game_state.h"
#include "framework/application/game_application.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/ui/game_button.h"
#include "save/save_file.h"
#include "world/camera/camera_manager.h"
#include "world/lighting/day_night_manager.h"

namespace States {

using Save::Structs::SaveSession;
using Vornhelm::Audio::GameAudioManager;
using Vornhelm::Audio::Enums::GameAmbianceType;
using Vornhelm::Audio::Enums::GameMusicType;
using Vornhelm::Managers::GameApplication;

namespace {

// The sessions with a readable date, latest first; of two with the same date the earlier in
// the list comes first. A session whose date cannot be read is never continued.
std::vector<const SaveSession*> ByLatestDate(const std::vector<SaveSession>& sessions) {
    // The entries point into the caller's vector, so the result holds only until that vector
    // changes.
    std::vector<std::pair<eng::DateTime, const SaveSession*>> dated;
    for (const SaveSession& session : sessions) {
        eng::DateTime date;
        if (session.date && Save::SaveFile::TryParseSessionDate(*session.date, date))
            dated.emplace_back(date, &session);
    }
    // A stable sort with a strict comparison keeps list order among equal dates: sessions dated 3
    // May, 5 May and 5 May come out as second, third, first.
    std::stable_sort(dated.begin(), dated.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<const SaveSession*> out;
    out.reserve(dated.size());
    for (const auto& entry : dated)
        out.push_back(entry.second);
    return out;
}

bool HasCommunityAddress(const GameApplication* app) {
    if (!app)
        return false;
    const std::string& address = app->externalLinks.communityInvite;
    // Text made only of blanks counts as no address: find_first_not_of then finds nothing and the
    // answer is false, as for an empty string.
    return address.find_first_not_of(" \t\r\n") != std::string::npos;
}

}  // namespace

// The result points into the profile's levelSessions, so a caller that keeps it past a change to
// that list must copy it. If the newest session fails and the second passes, the second is
// returned and older ones are not checked at all.
const SaveSession* GameMainMenuState::LatestPlayableSession() {
    GameApplication* app = GameApplication::Instance();
    if (!app || !app->SaveFile)
        return nullptr;
    bool refusedNow = false;
    const SaveSession* playable = nullptr;
    for (const SaveSession* session : ByLatestDate(app->SaveFile->levelSessions)) {
        std::optional<std::string> problem = Game::CheckSession(*session, app->database);
        if (!problem) {
            playable = session;
            break;
        }
        // Told once a run: the menu is entered again and again.
        if (toldRefused_.insert(session->id.value_or(std::string())).second) {
            eng::log::Warning("Continue: the saved game {0} cannot be continued: {1}",
                              session->id.value_or(std::string("without an id")), *problem);
            refusedNow = true;
        }
    }
    // Raised once after the loop: three newly refused saves give three log lines but a single
    // notice to the player.
    if (refusedNow)
        Game::TellSessionRefused();
    return playable;
}

void GameMainMenuState::ShowContinue(bool shown) {
    UI::Screens::GameMainMenuView* view = View();
    if (!view)
        return;
    if (view->continueButton)
        view->continueButton->gameObject().SetActive(shown);
    // The controller's default follows visibility, because a hidden Continue would leave a gamepad
    // without a usable starting point; New takes its place.
    Vornhelm::UI::GameButton* first = shown ? view->continueButton : view->newButton;
    if (first)
        SetDefaultControllerButton(&first->gameObject());
}

void GameMainMenuState::BindView(UI::Screens::GameMainMenuView& view) {
    BindButtonEvent(view.continueButton, [this] { OnContinueGame(); });
    BindButtonEventToChangeState<GameNewGameState>(view.newButton, false);
    BindButtonEventToChangeState<GameLoadGameState>(view.loadButton, false);
    BindButtonEventToChangeState<GameOptionsState>(view.optionsButton, false);
    BindButtonEventToChangeState<GameCreditsGameState>(view.creditsButton, false);
    BindButtonEvent(view.discordButton, [this] { OnDiscord(); });
}

void GameMainMenuState::OnStateEnter() {
    if (!View()) {
        if (UI::Screens::GameMainMenuView* view = SetupView())
            BindView(*view);
        // Tied to setting up the view, so returning to the menu does not request the ambience
        // again, whereas the music below is requested on every entry.
        GameAudioManager::PlayAmbience(GameAmbianceType::OceanBirds, false);
    }
    starter_.Reset();
    GameApplication* app = GameApplication::Instance();
    if (UI::Screens::GameMainMenuView* view = View()) {
        view->OnViewShow(0.0f);
        // Without an address the community button would open nothing: the column closes up.
        if (view->discordButton)
            view->discordButton->gameObject().SetActive(HasCommunityAddress(app));
        // Only the existence of a session matters here, so the pointer is not kept. The call can
        // also log refused saves and bring up the notice.
        ShowContinue(LatestPlayableSession() != nullptr);
    }
    // The island first: showing it moves it and the menu spots clear of the board the last
    // game left, and the camera then heads for the spot as it now stands.
    if (app && app->menuShowcase)
        app->menuShowcase->SetActive(true);
    Utils::CameraManager::MoveCameraTo(Utils::Enums::CameraSpots::MainMenu);
    GameAudioManager::PlayMusic(GameMusicType::Track1, false);
}

void GameMainMenuState::OnStateLeave() {
    if (UI::Screens::GameMainMenuView* view = View())
        view->OnViewHide();
}

void GameMainMenuState::FixedUpdateState() {
    GameApplication* app = GameApplication::Instance();
    if (app && app->dayNightManager)
        app->dayNightManager->Update(eng::Time::FixedDeltaTime());
}

void GameMainMenuState::OnContinueGame() {
    GameApplication* app = GameApplication::Instance();
    // Ignores a press while a start is already under way.
    if (!app || !app->SaveFile || starter_.Running())
        return;
    // Asked again at the tap: the saved games may have changed since the menu came.
    const SaveSession* found = LatestPlayableSession();
    if (!found) {
        // Nothing is left to continue: hiding the button also moves the controller's default to
        // New.
        ShowContinue(false);
        return;
    }
    // Copied because found points into levelSessions, which may change before the transition runs
    // the callback.
    SaveSession latest = *found;
    starter_.Begin(*this, [session = std::move(latest)](GameRunningGameState& running) {
        return running.StartWithSave(session);
    });
}

void GameMainMenuState::OnDiscord() {
    ButtonEffect(false);
    GameApplication::OnOpen(Vornhelm::Managers::ExternalPage::Discord);
}

}  // namespace States
