#pragma once
// Places a screen's blocks (its card, a corner button) for the shape of its safe area: each
// block has one place on a wide screen and one on a tall one, and shrinks (never grows) so
// that it stays whole inside the area with a margin. Arranges again whenever the area
// changes size, so turning a phone or resizing the window keeps every control on screen.

#include "engine/base/math.h"
#include "framework/ui/block_layout.h"

namespace UI::Screens {

// A placement's scale is the largest the block may take.
class ScreenLayout : public Vornhelm::UI::BlockLayout {
public:
    float margin = 32.0f;

protected:
    float BlockScale(const Block& block, const Placement& placement, eng::Vec2 area) const override;
};

}  // namespace UI::Screens
