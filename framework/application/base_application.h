#pragma once
// The reusable half of the application object: the state bookkeeping it forwards the
// engine's frame calls to, the orientation watch, frame-rate control, vibration wrappers,
// the two interface canvases with the cover, flash and transition, and the log hooks.
// GameApplication adds the game's own state table, scene references and launch.

#include <memory>
#include <string_view>
#include <typeindex>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/render/rect.h"
#include "engine/render/screen.h"
#include "framework/application/external_links.h"
#include "framework/state/state_machine.h"

namespace eng {
class ActionMap;
class Camera;
}  // namespace eng

namespace eng::ui {
class Canvas;
}

namespace Vornhelm::Input {
class InputManager;
}

namespace Vornhelm::UI {
class GameBlackFade;
class GameTransitionAnimation;
class GameWhiteFade;
}  // namespace Vornhelm::UI

class BaseApplication : public eng::Component {
public:
    static constexpr int kMinFrameRate = 24;
    static constexpr int kMaxFrameRate = 120;
    static constexpr int kSoftVibrationMs = 25;
    static constexpr int kPopVibrationMs = 50;

    BaseApplication();
    ~BaseApplication() override;

    // The application object of the running game, or null.
    static BaseApplication* Current();

    // True while the screen is wider than it is tall; written only by the orientation watch.
    static bool IsHorizontalOrientation() { return isHorizontalOrientation_; }
    // Raised by the orientation watch with whether the screen is horizontal.
    static eng::Event<bool> OnOrientationUpdate;

    // The application's own log hooks: they discard every message.
    static void Log(std::string_view message) { (void)message; }
    static void LogWarning(std::string_view message) { (void)message; }
    static void LogError(std::string_view message) { (void)message; }

    // Vertical sync off and the target frame rate clamped to 24..120.
    static void SetFrameRate(int value);

    // Scene references.
    eng::ActionMap* gameplayActions = nullptr;
    eng::ui::Canvas* canvasOverlay = nullptr;
    eng::ui::Canvas* canvasScreenSpace = nullptr;
    Vornhelm::UI::GameBlackFade* fade = nullptr;
    Vornhelm::UI::GameWhiteFade* whiteFade = nullptr;
    Vornhelm::UI::GameTransitionAnimation* transition = nullptr;
    // Settings: the community invitation and the store page.
    Vornhelm::Managers::ExternalLinks externalLinks;

    Vornhelm::Input::InputManager* InputManager() const { return inputManager_.get(); }
    void SetInputManager(std::unique_ptr<Vornhelm::Input::InputManager> manager);

    // The state machine's bookkeeping.
    Vornhelm::State::BaseState* CurrentState() const { return states_.CurrentState(); }
    Vornhelm::State::BaseState* PreviousState() const { return states_.PreviousState(); }
    const std::vector<Vornhelm::State::BaseState*>& StateQueue() const {
        return states_.StateQueue();
    }

    // The state machine (Part of GameApplication's contract; the base only keeps it).
    virtual Vornhelm::State::BaseState* ChangeApplicationState(std::type_index type,
                                                               bool hidePrevious) = 0;

    // The main camera as seen at the end of the last frame (may be null).
    eng::Camera* LastMainCamera() const;

    // The orientation watch: raises OnOrientationUpdate when the safe area, the size or the
    // orientation changed since it last fired, or when forced.
    void UpdateOrientation(bool force);

    // Vibration, each gated by the Vibrations option and a vibrator being present.
    void VibrateSoft();
    void VibrationSelection();
    void VibrationFeedbackRigid();
    void VibrationFeedbackError();

    // The application's store page.
    void DirectlyOpen();
    // Two thirds of the current resolution, full screen.
    void SetMobileResolution();
    void OnLowMemory() {}

protected:
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;

    // Declared first so that it outlives the states, which may reach it while they go.
    std::unique_ptr<Vornhelm::Input::InputManager> inputManager_;
    Vornhelm::State::StateMachine states_;

    eng::ScreenOrientation orientation_ = eng::ScreenOrientation::AutoRotation;
    eng::Rect lastSafeArea_{0.0f, 0.0f, 0.0f, 0.0f};
    eng::Int2 lastScreenSize_{0, 0};

    void BecomeCurrent();
    void StopBeingCurrent();

private:
    eng::Camera* lastMainCamera_ = nullptr;
    eng::LifeHandle lastMainCameraAlive_;

    static bool isHorizontalOrientation_;
};
