#include "flow/hud/hud_layout.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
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
    if (fitted && fitSize.x > 0.0f && fitSize.y > 0.0f && area.x > 0.0f && area.y > 0.0f) {
        float sx = (area.x - 2.0f * fitMargin) / fitSize.x;
        float sy = (area.y - 2.0f * fitMargin) / fitSize.y;
        float s = std::clamp(std::min(sx, sy), 0.1f, 1.0f);
        fitted->transform().SetLocalScale(eng::Vec3(s, s, 1.0f));
    }
}

}  // namespace UI::Elements
