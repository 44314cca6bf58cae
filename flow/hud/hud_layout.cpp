/*
 * Scales the fitted panel to the area, both when the blocks are arranged and on later frames while
 * the panel is active.
 */
#include "flow/hud/hud_layout.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace UI::Elements {

// The fitted panel's row may change its width (a fourth card) while the area keeps its size.
void HudLayout::LateUpdate() {
    if (!ArrangeIfResized() && fitted && fitted->gameObject().ActiveInHierarchy())
        Fit(ArrangedFor());
}

void HudLayout::Arranged(eng::Vec2 area) {
    Fit(area);
}

void HudLayout::Fit(eng::Vec2 area) {
    if (!fitted || area.x <= 0.0f || area.y <= 0.0f)
        return;
    eng::Vec2 size = fitSize;
    if (fitRow)
        size.x = std::max(size.x, fitRow->Totals(eng::ui::Axis::Horizontal).preferred);
    if (size.x <= 0.0f || size.y <= 0.0f)
        return;
    // With a margin of 24, a 1000 by 800 panel in an 848 by 1648 area gets min(0.8, 2) = 0.8. The
    // lower clamp keeps the scale positive when the margins exceed the area.
    float sx = (area.x - 2.0f * fitMargin) / size.x;
    float sy = (area.y - 2.0f * fitMargin) / size.y;
    float s = std::clamp(std::min(sx, sy), 0.1f, 1.0f);
    fitted->transform().SetLocalScale(eng::Vec3(s, s, 1.0f));
}

}  // namespace UI::Elements
