#pragma once
// Desktop stand-ins for phone services: opening an address in the system browser, and
// vibration as a rumble of the gamepad in use (nothing without one). Headless runs open
// nothing and rumble nothing.

#include <string_view>

namespace eng {
class Engine;
}

namespace eng::services {

// True when the system took the address. Headless: logged, never opened.
bool OpenUrl(std::string_view url);

// Whether a vibration would be felt: a gamepad is connected.
bool HasVibrator();
// Rumbles the current gamepad for this long. The rumble is turned off again by the timer
// that InstallVibration adds; without it the rumble lasts until the next one.
void Vibrate(int milliseconds);

// Adds the rumble timer to the engine (the window backend does this). Modules are added
// here, at start-up, never from inside a frame.
void InstallVibration(Engine& engine);

}  // namespace eng::services
