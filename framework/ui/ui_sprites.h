#pragma once
// Interface shapes drawn in code rather than shipped as pictures: rounded panels and rings
// that nine-slice to any size, soft drop shadows and plain discs. All are white with
// smooth edges, so an Image's colour tints them.

#include <memory>

namespace eng {
class Sprite;
}

namespace Vornhelm::UI::Sprites {

// A filled rounded rectangle; its corners are the nine-slice border (radius pixels).
std::shared_ptr<eng::Sprite> RoundedRect(int radius);
// Only the rim of a rounded rectangle, thickness pixels wide.
std::shared_ptr<eng::Sprite> RoundedRing(int radius, int thickness);
// A rounded rectangle whose edge fades out over blur pixels; sliced so the fade keeps its
// width. Drawn a little larger than the panel it sits under.
std::shared_ptr<eng::Sprite> SoftShadow(int radius, int blur);
// A disc of the given diameter (not sliced).
std::shared_ptr<eng::Sprite> Disc(int diameter);

}  // namespace Vornhelm::UI::Sprites
