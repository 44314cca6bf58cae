/*
 * Makes the six shared shapes; screen_widgets.cpp repeats the corners 32 and 40 and the fade 18,
 * so change them together.
 */
#include "flow/screens/screen_style.h"

#include "framework/ui/ui_sprites.h"

namespace UI::Screens::Style {

namespace Sprites = Vornhelm::UI::Sprites;

Art::Art()
    : card(Sprites::RoundedRect(32)),
      pill(Sprites::RoundedRect(24)),
      small(Sprites::RoundedRect(12)),
      ring(Sprites::RoundedRing(40, 6)),
      shadow(Sprites::SoftShadow(32, 18)),
      disc(Sprites::Disc(128)) {}

}  // namespace UI::Screens::Style
