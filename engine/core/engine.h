#pragma once
// The one engine instance: owns the scene, templates, frame clock, tween engine, routine
// scheduler, random source, platform and modules, and runs the frame loop.
//
// Frame order of Step():
//   1. platform BeginFrame, clocks advance (frame count, scaled, unscaled, real)
//   2. platform events, modules' EarlyUpdate (input snapshot, interface pointer events)
//   3. zero or more fixed steps (FixedUpdate)
//   4. Start of newly enabled components, then every component's Update
//   5. routines resume (and main-thread continuations)
//   6. tweens update (their callbacks run here)
//   7. LateUpdate, then modules' PostLateUpdate
//   8. deferred destruction
//   9. modules' Render, platform Present (neither while the platform is not Visible)
//  10. end-of-frame routines, modules' EndOfFrame
//  11. frame-rate limiter
// Within a pass, components run in the order they were enabled, so the object the scene
// builder makes first (the application object) updates first.

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/data_assets.h"
#include "engine/core/engine_module.h"
#include "engine/core/frame_clock.h"
#include "engine/core/platform.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"

namespace eng {

class TweenEngine;
class RoutineScheduler;

class Engine {
public:
    explicit Engine(std::unique_ptr<Platform> platform);
    // Shuts down in order: the scene (OnDisable/OnDestroy), routines, tweens, modules.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // A headless engine (fixed clock at hz, no window).
    static std::unique_ptr<Engine> CreateHeadless(int hz = 60);

    // The running engine. Instance() logs an error and aborts when there is none.
    static Engine& Instance();
    static Engine* Current();

    Scene& scene() { return *scene_; }
    Templates& templates() { return templates_; }
    DataAssets& assets() { return assets_; }
    FrameClock& clock() { return clock_; }
    const FrameClock& clock() const { return clock_; }
    TweenEngine& tweens() { return *tweens_; }
    RoutineScheduler& routines() { return *routines_; }
    Random& random() { return random_; }
    Platform& platform() { return *platform_; }

    // Modules live as long as the engine and run in the order added.
    template <typename T, typename... Args>
    T& AddModule(Args&&... args) {
        static_assert(std::is_base_of_v<EngineModule, T>, "modules derive from EngineModule");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        modules_.push_back(std::move(owned));
        return ref;
    }
    template <typename T>
    T* GetModule() const {
        for (const auto& m : modules_) {
            if (auto* t = dynamic_cast<T*>(m.get()))
                return t;
        }
        return nullptr;
    }

    // One frame in the order above. Called from inside a frame it does nothing (logged).
    void Step();
    // Steps until quit is requested (or the platform reports the window closed).
    void Run();
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // Stored as given; the SDL platform's limiter and swap interval read them.
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetVSyncCount(int count) { vSyncCount_ = count; }
    int VSyncCount() const { return vSyncCount_; }

    // The application lost or regained the foreground: every enabled component hears it.
    void NotifyApplicationPause(bool paused);
    // The system is short of memory.
    Event<> lowMemory;

private:
    std::unique_ptr<Platform> platform_;
    FrameClock clock_;
    Random random_;
    Templates templates_;
    DataAssets assets_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenEngine> tweens_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::unique_ptr<Scene> scene_;
    Engine* previous_ = nullptr;
    int targetFrameRate_ = -1;
    int vSyncCount_ = 1;
    bool quitRequested_ = false;
    bool stepping_ = false;
};

}  // namespace eng
