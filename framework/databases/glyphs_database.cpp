/*
 * Finds the picture for a gamepad button by mapping the pad's family to a controller type and
 * searching the layouts of that type. The shorter lookup takes the current pad from the input
 * system and passes it to the full one. No pad gives null silently, while a button without an
 * entry also logs a warning.
 */
#include "framework/databases/glyphs_database.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/input/input_snapshot.h"
#include "engine/input/input_system.h"
#include "framework/application/base_application.h"

namespace Vornhelm::Databases {

namespace {

// Used for the warning text. The names must stand in the numeric order of GamepadButton; a value
// past the end gives "Unknown".
std::string_view ButtonName(eng::GamepadButton button) {
    static constexpr std::array<std::string_view, eng::kGamepadButtonCount> kNames{
        "South",           "East",   "West",     "North",    "LeftShoulder",
        "RightShoulder",   "Start",  "Select",   "Guide",    "LeftStickPress",
        "RightStickPress", "DpadUp", "DpadDown", "DpadLeft", "DpadRight",
    };
    auto index = static_cast<std::size_t>(button);
    return index < kNames.size() ? kNames[index] : std::string_view("Unknown");
}

}  // namespace

// Steam is the answer for no pad and for families without a case here, so SwitchPro is never
// returned.
Enums::GameControllerType GlyphsDatabase::ControllerType(const eng::GamepadState* gamepad) {
    if (!gamepad)
        return Enums::GameControllerType::Steam;
    switch (gamepad->family) {
        case eng::GamepadFamily::XInput:
            return Enums::GameControllerType::Xbox;
        case eng::GamepadFamily::DualShock:
            return Enums::GameControllerType::Playstation;
        default:
            return Enums::GameControllerType::Steam;
    }
}

std::shared_ptr<eng::Sprite> GlyphsDatabase::GetGlyphForController(
    eng::GamepadButton button) const {
    const eng::InputSystem* input = eng::InputSystem::Current();
    return GetGlyphForController(input ? input->Snapshot().CurrentGamepad() : nullptr, button);
}

std::shared_ptr<eng::Sprite> GlyphsDatabase::GetGlyphForController(
    const eng::GamepadState* gamepad, eng::GamepadButton button) const {
    if (!gamepad)
        return nullptr;
    Enums::GameControllerType family = ControllerType(gamepad);
    // The search goes on after a matching layout without the button, so one type may be spread
    // over several layouts. The first entry for the button wins, even if its sprite is null, and
    // then nothing is logged.
    for (const Structs::GameControllerLayout& layout : layouts) {
        if (layout.type != family)
            continue;
        for (const Structs::GameControllerGlyphItem& glyph : layout.glyphs) {
            if (glyph.button == button)
                return glyph.sprite;
        }
    }
    BaseApplication::LogWarning("Missing glyph for controller and button: " +
                                std::string(ButtonName(button)));
    return nullptr;
}

}  // namespace Vornhelm::Databases
