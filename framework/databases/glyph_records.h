#pragma once
// Gamepad families and the button pictures of one family, as the glyph database lists them.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/input/devices.h"

namespace eng {
class Sprite;
}

namespace Vornhelm::Databases {

namespace Enums {
enum class GameControllerType : std::int32_t {
    Playstation = 0,
    Xbox = 1,
    Steam = 2,
    SwitchPro = 3,
};
}  // namespace Enums

namespace Structs {

struct GameControllerGlyphItem {
    eng::GamepadButton button = eng::GamepadButton::South;
    std::shared_ptr<eng::Sprite> sprite;
};

struct GameControllerLayout {
    Enums::GameControllerType type = Enums::GameControllerType::Playstation;
    std::vector<GameControllerGlyphItem> glyphs;
};

}  // namespace Structs
}  // namespace Vornhelm::Databases
