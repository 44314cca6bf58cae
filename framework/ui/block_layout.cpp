/*
 * Picks the wide or tall placement of each block from the area's size and writes it to the block's
 * rect. Enabling arranges unconditionally; after that every LateUpdate compares the present size
 * with the one the last arrangement stored and arranges again on a difference.
 */
#include "framework/ui/block_layout.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace Vornhelm::UI {

eng::Vec2 BlockLayout::AreaSize() const {
    const eng::ui::RectTransform* rect = eng::ui::RectOf(gameObject());
    return rect ? rect->Size() : eng::Vec2(0.0f);
}

void BlockLayout::OnEnable() {
    Arrange();
}

void BlockLayout::LateUpdate() {
    ArrangeIfResized();
}

bool BlockLayout::ArrangeIfResized() {
    if (AreaSize() == arrangedFor_)
        return false;
    Arrange();
    return true;
}

float BlockLayout::BlockScale(const Block& block, const Placement& placement,
                              eng::Vec2 area) const {
    (void)block;
    (void)area;
    return placement.scale;
}

void BlockLayout::Arrange() {
    eng::Vec2 area = AreaSize();
    arrangedFor_ = area;
    // A square area counts as wide: 800 by 800 leaves tall_ false, 800 by 801 sets it.
    tall_ = area.y > area.x;
    for (const Block& block : blocks) {
        if (!block.rect)
            continue;
        const Placement& p = tall_ ? block.tall : block.wide;
        block.rect->SetAnchors(p.anchor, p.anchor);
        block.rect->SetPivot(p.pivot);
        block.rect->SetAnchoredPosition(p.position);
        // BlockScale is virtual, so a derived layout can fit the scale to the area.
        float scale = BlockScale(block, p, area);
        block.rect->transform().SetLocalScale(eng::Vec3(scale, scale, 1.0f));
    }
    Arranged(area);
}

}  // namespace Vornhelm::UI
