#include "flow/hud/hud_layout.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace UI::Elements {

eng::Vec2 HudLayout::AreaSize() const {
    const eng::ui::RectTransform* rect = eng::ui::RectOf(gameObject());
    return rect ? rect->Size() : eng::Vec2(0.0f);
}

void HudLayout::OnEnable() {
    Arrange();
}

void HudLayout::LateUpdate() {
    if (AreaSize() != arrangedFor_)
        Arrange();
    else if (fitted && fitted->gameObject().ActiveInHierarchy())
        Fit(arrangedFor_);
}

void HudLayout::Arrange() {
    eng::Vec2 area = AreaSize();
    arrangedFor_ = area;
    tall_ = area.y > area.x;
    for (const Block& block : blocks) {
        if (!block.rect)
            continue;
        const Placement& p = tall_ ? block.tall : block.wide;
        block.rect->SetAnchors(p.anchor, p.anchor);
        block.rect->SetPivot(p.pivot);
        block.rect->SetAnchoredPosition(p.position);
        block.rect->transform().SetLocalScale(eng::Vec3(p.scale, p.scale, 1.0f));
    }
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
    float sx = (area.x - 2.0f * fitMargin) / size.x;
    float sy = (area.y - 2.0f * fitMargin) / size.y;
    float s = std::clamp(std::min(sx, sy), 0.1f, 1.0f);
    fitted->transform().SetLocalScale(eng::Vec3(s, s, 1.0f));
}

}  // namespace UI::Elements
