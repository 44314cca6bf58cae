#pragma once
// The application object of the game: one per run, it builds the state table, makes itself
// the single instance, runs the launch from the logos to the main menu, forwards the frame
// calls to the current state and holds the references through which every part of the game
// reaches the others (GameApplication::Instance()).

#include <memory>
#include <optional>
#include <typeindex>

#include "engine/base/lifetime.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_handle.h"
#include "framework/application/base_application.h"
#include "framework/application/external_links.h"
#include "framework/application/game_systems.h"
#include "framework/application/review_client.h"

namespace eng {
class Light;
class SceneObject;
}  // namespace eng

namespace Grid {
class GameGrid;
}
namespace Save {
class SaveFile;
}
namespace Utils {
class DayNightManager;
}
namespace Vornhelm::Achievements {
class GameAchievementManager;
}
namespace Vornhelm::Audio {
class GameSoundBank;
}
namespace Vornhelm::Databases {
class GameAchievementDatabase;
class GameResourceDatabase;
class GlyphsDatabase;
class LightDatabase;
}  // namespace Vornhelm::Databases
namespace Vornhelm::Message {
class MessagingSystem;
}
namespace Vornhelm::Options {
class OptionsGlobalVolume;
class OptionsRenderFeatureToggler;
}  // namespace Vornhelm::Options
namespace Vornhelm::Platforms {
class PlatformManager;
}
namespace Vornhelm::UI {
class GameLogosView;
}
class GameWater;

namespace Vornhelm::Managers {

class GameApplication : public BaseApplication {
public:
    static constexpr int kTweenCapacity = 500;
    static constexpr int kSequenceCapacity = 200;
    static constexpr double kLaunchWaitSeconds = 5.0;
    static constexpr int kBatterySaverFrameRate = 30;
    static constexpr int kFrameRate = 60;

    // Fills the state table from the game's systems, in their order.
    explicit GameApplication(std::unique_ptr<GameSystems> systems);
    ~GameApplication() override;

    // The single instance, or null.
    static GameApplication* Instance();

    // Scene references (set by the game scene).
    UI::GameLogosView* logosView = nullptr;
    Grid::GameGrid* gridManager = nullptr;
    Message::MessagingSystem* messagingSystem = nullptr;
    Databases::GameResourceDatabase* database = nullptr;
    Databases::GlyphsDatabase* glyphsDatabase = nullptr;
    Databases::GameAchievementDatabase* achievementDatabase = nullptr;
    Databases::LightDatabase* lightDatabase = nullptr;
    Options::OptionsGlobalVolume* optionsGlobalVolume = nullptr;
    Options::OptionsRenderFeatureToggler* optionsRenderFeatureToggler = nullptr;
    eng::SceneObject* menuShowcase = nullptr;
    eng::Light* directionalLight = nullptr;
    ::GameWater* water = nullptr;
    // The game's sounds, made while the logos play; the launch leaves the logos only once
    // they are there.
    Audio::GameSoundBank* soundBank = nullptr;

    // Made by the application (through the game's systems) and kept for the whole run.
    std::shared_ptr<Platforms::PlatformManager> platformManager;
    std::shared_ptr<Achievements::GameAchievementManager> achievementManager;
    std::shared_ptr<Utils::DayNightManager> dayNightManager;
    std::shared_ptr<Save::SaveFile> SaveFile;

    // Interface selection remembered while no gamepad is present.
    eng::SceneObject* LastButton() const { return lastButtonAlive_ ? lastButton_ : nullptr; }
    void SetLastButton(eng::SceneObject* button);

    GameSystems* Systems() const { return systems_.get(); }

    // The state machine.
    State::BaseState* ChangeApplicationState(std::type_index type, bool hidePrevious) override;
    template <typename T>
    T* ChangeApplicationState(bool hidePrevious = true) {
        return dynamic_cast<T*>(ChangeApplicationState(typeid(T), hidePrevious));
    }
    template <typename T>
    T* GetState() const {
        return states_.Get<T>();
    }
    State::BaseState* GetState(std::type_index type) const { return states_.Get(type); }
    State::BaseState* Close() { return states_.Close(); }
    const State::StateMachine& States() const { return states_; }

    // The main menu's community button; the wish list has nowhere to go.
    static void OnOpen(ExternalPage page);

    // Fetches the in-app review information (kept, never shown by the game itself).
    eng::Routine InitReview(bool force);
    eng::Routine LaunchReview();
    const std::optional<ReviewInfo>& ReviewInformation() const { return reviewInfo_; }

    void OnAndroidBackButton();
    void OnControllerConnectionUpdate(bool connected);

    static void ChangeLayer(eng::SceneObject* obj, int layer);
    static void SetLayerRecursively(eng::SceneObject* obj, int layer);

    // Where the launch stands, for whoever waits on it.
    bool Launched() const { return launched_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine Launch();
    void SelectLanguage();

    std::unique_ptr<GameSystems> systems_;
    std::unique_ptr<ReviewClient> reviewClient_;
    std::optional<ReviewInfo> reviewInfo_;
    eng::RoutineHandle coroutine_;
    eng::SceneObject* lastButton_ = nullptr;
    eng::LifeHandle lastButtonAlive_;
    eng::HandlerId backHandler_ = 0;
    eng::HandlerId lowMemoryHandler_ = 0;
    bool isInstance_ = false;
    bool launched_ = false;
};

}  // namespace Vornhelm::Managers
