/*
 * Opens addresses through SDL and turns vibration into a timed gamepad rumble. Vibrate starts the
 * motors and hands the pad and a deadline to the RumbleTimer module, which stops them at the end
 * of the first frame that reaches the deadline. Both halves look up the current engine and input
 * system on each call, so they do nothing when either is gone.
 */
#include "engine/sdl/system_services.h"

#include <SDL.h>

#include <string>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/engine_module.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"

namespace eng::services {

namespace {

// Turns a timed rumble off again once its time is up.
class RumbleTimer final : public EngineModule {
public:
    // One stop is pending at a time: a second call replaces pad and deadline, so the latest rumble
    // decides when it ends.
    void Start(int pad, Micros until) {
        pad_ = pad;
        until_ = until;
    }
    void EndOfFrame() override {
        if (pad_ < 0 || Time::RealMicros() < until_)
            return;
        if (InputSystem* input = InputSystem::Current())
            input->Rumble(pad_, 0.0f, 0.0f);
        pad_ = -1;
    }

private:
    int pad_ = -1;
    Micros until_ = 0;
};

// A missing engine counts as headless.
bool Headless() {
    Engine* e = Engine::Current();
    return !e || e->platform().Headless();
}

}  // namespace

bool OpenUrl(std::string_view url) {
    // SDL needs a terminated C string, which a string_view does not promise.
    std::string address(url);
    if (address.empty()) {
        log::Warning("No address to open");
        return false;
    }
    if (Headless()) {
        log::Info("Not opening {0}: no desktop to open it on", address);
        return false;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        log::Warning("The browser could not be started for {0}: {1}", address, SDL_GetError());
        return false;
    }
    return true;
}

bool HasVibrator() {
    InputSystem* input = InputSystem::Current();
    return input && input->Snapshot().CurrentGamepad() != nullptr;
}

void Vibrate(int milliseconds) {
    InputSystem* input = InputSystem::Current();
    Engine* e = Engine::Current();
    if (!input || !e || milliseconds <= 0)
        return;
    const GamepadState* pad = input->Snapshot().CurrentGamepad();
    if (!pad)
        return;
    input->Rumble(pad->id, 0.6f, 0.6f);
    // Widened to Micros before multiplying; 250 ms becomes 250000.
    if (RumbleTimer* timer = e->GetModule<RumbleTimer>())
        timer->Start(pad->id, Time::RealMicros() + Micros(milliseconds) * 1000);
}

void InstallVibration(Engine& engine) {
    if (!engine.GetModule<RumbleTimer>())
        engine.AddModule<RumbleTimer>();
}

}  // namespace eng::services
