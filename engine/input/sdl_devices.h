#pragma once
// The game controllers SDL has opened for us, closed again when unplugged or when the input
// system goes away. Only the input system uses it.

#include <SDL.h>

#include <map>

#include "engine/input/devices.h"

namespace eng {

class SdlDevices {
public:
    SdlDevices() = default;
    ~SdlDevices();
    SdlDevices(const SdlDevices&) = delete;
    SdlDevices& operator=(const SdlDevices&) = delete;

    struct Opened {
        int id = 0;
        const char* name = nullptr;
        const char* product = nullptr;
        GamepadFamily family = GamepadFamily::Other;
    };
    // Opens the controller at an SDL device index; false (logged) when SDL refuses.
    bool Open(int deviceIndex, Opened& out);
    void Close(int instanceId);
    void Rumble(int instanceId, float low, float high);

private:
    std::map<int, SDL_GameController*> open_;
};

Key KeyFromScancode(SDL_Scancode code);

}  // namespace eng
