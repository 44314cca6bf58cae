#pragma once
// Pictures of gamepad buttons per controller family, so prompts can show the button the
// player actually has.

#include <memory>
#include <vector>

#include "engine/core/data_assets.h"
#include "framework/databases/glyph_records.h"

namespace eng {
struct GamepadState;
}

namespace Vornhelm::Databases {

class GlyphsDatabase : public eng::DataAsset {
public:
    std::vector<Structs::GameControllerLayout> layouts;

    // The picture of the button for the current gamepad's family; none without a gamepad,
    // and none with a (discarded) warning when the family's layouts lack the button.
    std::shared_ptr<eng::Sprite> GetGlyphForController(eng::GamepadButton button) const;
    // The same for a given gamepad (none: no gamepad).
    std::shared_ptr<eng::Sprite> GetGlyphForController(const eng::GamepadState* gamepad,
                                                       eng::GamepadButton button) const;

    // Xbox-style pads read as Xbox, PlayStation-style as Playstation, anything else (and no
    // pad) as Steam.
    static Enums::GameControllerType ControllerType(const eng::GamepadState* gamepad);
};

}  // namespace Vornhelm::Databases
