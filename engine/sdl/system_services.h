#pragma once
// Desktop stand-ins for phone services: opening an address in the system browser, and
// vibration as a rumble of the gamepad in use (nothing without one). Headless runs open
// nothing and rumble nothing.

#include <string_view>

namespace eng::services {

// True when the system took the address. Headless: logged, never opened.
bool OpenUrl(std::string_view url);

// Whether a vibration would be felt: a gamepad is connected.
bool HasVibrator();
// Rumbles the current gamepad for this long.
void Vibrate(int milliseconds);

}  // namespace eng::services
