#include "flow/screens/screen_layout.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace UI::Screens {

namespace {

// A block keeps at least this share of its size, however small the area.
constexpr float kSmallestScale = 0.2f;

}  // namespace

float ScreenLayout::BlockScale(const Block& block, const Placement& placement,
                               eng::Vec2 area) const {
    float scale = placement.scale;
    eng::Vec2 size = block.rect->Size();
    if (size.x > 0.0f && size.y > 0.0f && area.x > 0.0f && area.y > 0.0f) {
        scale =
            std::min({scale, (area.x - 2.0f * margin) / size.x, (area.y - 2.0f * margin) / size.y});
    }
    return std::max(scale, kSmallestScale);
}

}  // namespace UI::Screens
