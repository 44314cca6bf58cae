#include "engine/core/engine.h"

#include <cstdlib>

#include "engine/base/log.h"
#include "engine/core/headless_platform.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/tween/tween_engine.h"

namespace eng {

namespace {
// The single running engine (the one instance the engine layer names).
Engine* gCurrent = nullptr;
}  // namespace

Engine::Engine(std::unique_ptr<Platform> platform)
    : platform_(std::move(platform)),
      routines_(std::make_unique<RoutineScheduler>()),
      tweens_(std::make_unique<TweenEngine>()),
      scene_(std::make_unique<Scene>()) {
    if (!platform_) {
        log::Error("Engine made without a platform; running headless");
        platform_ = std::make_unique<HeadlessPlatform>();
    }
    if (gCurrent)
        log::Warning("A second engine was made; it replaces the running one");
    previous_ = gCurrent;
    gCurrent = this;
    RoutineScheduler::SetCurrent(routines_.get());
    TweenEngine::SetCurrent(tweens_.get());
    scene_->SetRoutineScheduler(routines_.get());
}

Engine::~Engine() {
    // Tweens go first so that their kill callbacks still see a whole scene; the scene's
    // OnDestroy hooks may still kill (or make) tweens and stop routines.
    tweens_->KillAll();
    scene_->Clear();
    tweens_->KillAll();
    scene_->SetRoutineScheduler(nullptr);
    routines_.reset();
    tweens_.reset();
    while (!modules_.empty())
        modules_.pop_back();
    scene_.reset();
    if (gCurrent == this)
        gCurrent = previous_;
    if (gCurrent) {
        RoutineScheduler::SetCurrent(&gCurrent->routines());
        TweenEngine::SetCurrent(&gCurrent->tweens());
    }
}

std::unique_ptr<Engine> Engine::CreateHeadless(int hz) {
    return std::make_unique<Engine>(std::make_unique<HeadlessPlatform>(hz));
}

Engine& Engine::Instance() {
    if (!gCurrent) {
        log::Error("Engine::Instance() called with no engine running");
        std::abort();
    }
    return *gCurrent;
}

Engine* Engine::Current() {
    return gCurrent;
}

void Engine::Step() {
    // A hook that steps the engine would free objects whose hooks are still on the stack.
    if (stepping_) {
        log::Error("Engine::Step called from inside a frame; ignored");
        return;
    }
    stepping_ = true;
    // 1. clocks
    platform_->BeginFrame();
    clock_.BeginFrame(platform_->clock().Now());
    routines_->AdvanceClock(clock_.FrameScaled(), clock_.Real());
    // 2. events and input
    if (!platform_->PollEvents())
        quitRequested_ = true;
    for (auto& m : modules_)
        m->EarlyUpdate();
    // 3. fixed steps
    while (clock_.NextFixedStep())
        scene_->RunFixedUpdate();
    // 4. first-frame hooks, then updates
    scene_->RunStart();
    scene_->RunUpdate();
    // 5. routines
    routines_->ResumeFrame(clock_.FrameScaled(), clock_.Real());
    // 6. tweens
    tweens_->Advance(clock_.FrameScaledDelta(), clock_.UnscaledDelta());
    // 7. late updates
    scene_->RunLateUpdate();
    for (auto& m : modules_)
        m->PostLateUpdate();
    // 8. deferred destruction
    scene_->FlushDestroyed();
    // 9. render, unless nobody can see the picture
    if (platform_->Visible()) {
        for (auto& m : modules_)
            m->Render();
        platform_->Present();
    }
    // 10. end of frame
    routines_->ResumeEndOfFrame();
    for (auto& m : modules_)
        m->EndOfFrame();
    // 11. limiter
    platform_->LimitFrameRate(targetFrameRate_, vSyncCount_);
    stepping_ = false;
}

void Engine::Run() {
    while (!quitRequested_)
        Step();
}

void Engine::NotifyApplicationPause(bool paused) {
    scene_->BroadcastApplicationPause(paused);
}

}  // namespace eng
