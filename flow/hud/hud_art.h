#pragma once
// The in-game interface's own small pictures, white so that an image's colour tints them:
// the back arrow, the two turn arrows, the score star, the meter's gift and the chosen
// card's tick. The power-up icons come from the game's art.

#include <memory>

namespace eng {
class Sprite;
}

namespace UI::Elements::HudArt {

enum class Glyph { Back, TurnLeft, TurnRight, Star, Gift, Check };

std::shared_ptr<eng::Sprite> GlyphSprite(Glyph glyph, int size = 96);

}  // namespace UI::Elements::HudArt
