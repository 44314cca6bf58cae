#include "framework/application/game_application.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/action_map.h"
#include "engine/routine/wait_task.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_engine.h"
#include "framework/application/game_logos_view.h"
#include "framework/audio/game_sound_bank.h"
#include "framework/input/controller_input_manager.h"
#include "framework/input/input_manager.h"
#include "framework/localization/localization_system.h"
#include "framework/message/messaging_system.h"
#include "framework/options/global_options.h"
#include "framework/transitions/game_black_fade.h"
#include "framework/ui/game_button.h"

namespace Vornhelm::Managers {

namespace {

using Options::GlobalOptions;
using Options::Enums::OptionsType;

GameApplication* gInstance = nullptr;
eng::LifeHandle gInstanceAlive;

}  // namespace

GameApplication::GameApplication(std::unique_ptr<GameSystems> systems)
    : systems_(std::move(systems)) {
    if (systems_)
        systems_->AddStates(states_);
}

GameApplication::~GameApplication() = default;

GameApplication* GameApplication::Instance() {
    return gInstanceAlive ? gInstance : nullptr;
}

void GameApplication::SetLastButton(eng::SceneObject* button) {
    lastButton_ = button;
    lastButtonAlive_ = button ? button->Handle() : eng::LifeHandle{};
}

void GameApplication::Awake() {
    // 1. The single instance; a second copy takes itself away.
    if (GameApplication* other = Instance(); other && other != this) {
        eng::Destroy(&gameObject());
        return;
    }
    gInstance = this;
    gInstanceAlive = Handle();
    isInstance_ = true;
    BecomeCurrent();

    // 2. Low-memory notices are heard and ignored.
    if (eng::Engine* engine = eng::Engine::Current())
        lowMemoryHandler_ = engine->lowMemory.Add([this] { OnLowMemory(); });

    // 3. Options, then the localization system starts its own initialisation.
    GlobalOptions::Initialize();
    if (auto* localization = Localization::LocalizationSystem::Current())
        localization->StartInitialization();

    // 4. Vibration needs no set-up on this platform (a connected gamepad rumbles).

    // 5. The "Back" action goes to the current state.
    if (gameplayActions) {
        gameplayActions->Enable();
        if (eng::Action* back = gameplayActions->Find("Back")) {
            backHandler_ = back->Performed.Add([this](const eng::Action&) {
                if (State::BaseState* state = CurrentState())
                    state->OnAndroidBackButton();
            });
        }
    }

    // 6. Board input.
    if (!inputManager_) {
        inputManager_ = std::make_unique<Input::InputManager>();
        inputManager_->Initialize();
    }
    if (!inputManager_->ControllerInputManager())
        inputManager_->SetControllerInputManager(std::make_unique<Input::ControllerInputManager>());

    // 7. Day and night lighting.
    if (!dayNightManager && systems_)
        systems_->MakeDayNightManager(*this);

    // 8. The logos play through the launch.
    if (logosView)
        logosView->gameObject().SetActive(true);
}

void GameApplication::OnDestroy() {
    if (!isInstance_)
        return;
    if (eng::Engine* engine = eng::Engine::Current())
        engine->lowMemory.Remove(lowMemoryHandler_);
    if (gameplayActions && backHandler_) {
        if (eng::Action* back = gameplayActions->Find("Back"))
            back->Performed.Remove(backHandler_);
    }
    int killed = eng::TweenEngine::HasCurrent() ? eng::TweenEngine::Current().KillAll() : 0;
    LogWarning(eng::Format("Killed {0} Tweens OnDestroy", killed));
    StopBeingCurrent();
    if (gInstance == this) {
        gInstance = nullptr;
        gInstanceAlive = {};
    }
}

void GameApplication::Start() {
    if (isInstance_)
        StartRoutine(Launch());
}

eng::Routine GameApplication::Launch() {
    // 1-2. Frame rate and tween room, before any screen shows.
    SetFrameRate(GlobalOptions::GetBool(OptionsType::BatterySaver) ? kBatterySaverFrameRate
                                                                   : kFrameRate);
    // Loading the options runs no change action, so the picture options and the interface
    // size chosen in an earlier run are put on screen here, before the first picture;
    // otherwise the authored look would stay until some picture option is touched.
    GlobalOptions::ApplyRenderingSettings();
    GlobalOptions::ApplyUIChange();
    if (eng::TweenEngine::HasCurrent())
        eng::TweenEngine::Current().SetCapacity(kTweenCapacity, kSequenceCapacity);

    // 3. The games service signs in on its own time.
    if (systems_)
        systems_->MakePlatformManager(*this);

    // 4. The logos play for five seconds of real time, whatever the time scale.
    co_await eng::WaitRealSeconds(kLaunchWaitSeconds);

    // 5. The string tables, and the sounds (made in far less than the five seconds).
    eng::WaitUntil localizationReady([] {
        auto* localization = Localization::LocalizationSystem::Current();
        return !localization || localization->IsInitialized();
    });
    co_await localizationReady;
    eng::LifeHandle soundBankAlive = soundBank ? soundBank->Handle() : eng::LifeHandle{};
    eng::WaitUntil soundsReady(
        [this, soundBankAlive] { return !soundBankAlive.Alive() || soundBank->IsReady(); });
    co_await soundsReady;

    // 6. The player's profile.
    if (systems_)
        systems_->LoadSaveFile(*this);

    // 7. The stored language, or the one the system chose.
    SelectLanguage();

    // 8. Achievements.
    if (systems_)
        systems_->MakeAchievementManager(*this);

    // 9. Messages.
    if (messagingSystem)
        messagingSystem->gameObject().SetActive(true);

    // 10-11. The cover goes opaque at once and holds for a second, or until any input.
    if (fade) {
        fade->gameObject().SetActive(true);
        fade->AnimateIn(nullptr, true);
        co_await fade->WaitForFadeToComplete();
    }

    // 12-13. The main menu.
    if (logosView)
        logosView->gameObject().SetActive(false);
    State::BaseState* first = nullptr;
    if (systems_) {
        first = ChangeApplicationState(systems_->FirstState(), true);
    }
    if (first)
        first->OnStateStart();
    launched_ = true;

    // 14. The cover fades out over the menu and goes away.
    if (fade) {
        UI::GameBlackFade* cover = fade;
        fade->AnimateOut([cover] { cover->gameObject().SetActive(false); }, false);
    }

    // 15. Review information, kept for later.
    coroutine_ = StartRoutine(InitReview(false));
}

void GameApplication::SelectLanguage() {
    auto* localization = Localization::LocalizationSystem::Current();
    if (!localization)
        return;
    std::string stored = GlobalOptions::GetString(OptionsType::Localization);
    if (const Localization::Locale* found = localization->FindLocale(stored)) {
        localization->SetSelectedLocale(found);
        return;
    }
    if (const Localization::Locale* selected = localization->SelectedLocale()) {
        GlobalOptions::SetString(OptionsType::Localization, selected->name, true);
        GlobalOptions::Save();
    }
}

State::BaseState* GameApplication::ChangeApplicationState(std::type_index type, bool hidePrevious) {
    return states_.Change(type, hidePrevious);
}

void GameApplication::OnOpen(ExternalPage page) {
    if (page != ExternalPage::Discord)
        return;
    GameApplication* app = Instance();
    OpenAddress(app ? app->externalLinks.communityInvite : std::string(), "community invitation");
}

eng::Routine GameApplication::InitReview(bool force) {
    if (!reviewClient_)
        reviewClient_ = std::make_unique<ReviewClient>();
    eng::Task<ReviewRequestResult> request = reviewClient_->RequestReviewFlow();
    ReviewRequestResult result = co_await eng::WaitTask(std::move(request));
    if (!result.error) {
        reviewInfo_ = result.info;
    } else if (force) {
        DirectlyOpen();
    }
}

eng::Routine GameApplication::LaunchReview() {
    if (!reviewInfo_) {
        if (coroutine_)
            StopRoutine(coroutine_);
        co_await InitReview(true);
    }
    if (!reviewClient_ || !reviewInfo_)
        co_return;
    eng::Task<ReviewLaunchResult> launch = reviewClient_->LaunchReviewFlow(*reviewInfo_);
    ReviewLaunchResult result = co_await eng::WaitTask(std::move(launch));
    reviewInfo_.reset();
    if (result.error)
        DirectlyOpen();
}

void GameApplication::OnAndroidBackButton() {
    if (State::BaseState* state = CurrentState())
        state->OnAndroidBackButton();
}

void GameApplication::OnControllerConnectionUpdate(bool connected) {
    State::BaseState* state = CurrentState();
    if (connected) {
        if (state)
            state->SetDefaultControllerButton(LastButton());
        if (eng::SceneObject* last = LastButton()) {
            if (auto* button = last->GetComponent<UI::GameButton>())
                button->SelectionAnimation();
        }
        return;
    }
    SetLastButton(state ? state->GetSelectedButton() : nullptr);
}

void GameApplication::ChangeLayer(eng::SceneObject* obj, int layer) {
    SetLayerRecursively(obj, layer);
}

void GameApplication::SetLayerRecursively(eng::SceneObject* obj, int layer) {
    if (!obj)
        return;
    obj->SetLayer(layer);
    for (int i = 0; i < obj->ChildCount(); ++i) {
        if (eng::SceneObject* child = obj->Child(i))
            SetLayerRecursively(child, layer);
    }
}

}  // namespace Vornhelm::Managers
