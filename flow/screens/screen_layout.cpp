#include "flow/screens/screen_layout.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace UI::Screens {

namespace {

// A block keeps at least this share of its size, however small the area.
constexpr float kSmallestScale = 0.2f;

}  // namespace

eng::Vec2 ScreenLayout::AreaSize() const {
    const eng::ui::RectTransform* rect = eng::ui::RectOf(gameObject());
    return rect ? rect->Size() : eng::Vec2(0.0f);
}

void ScreenLayout::OnEnable() {
    Arrange();
}

void ScreenLayout::LateUpdate() {
    if (AreaSize() != arrangedFor_)
        Arrange();
}

void ScreenLayout::Arrange() {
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
        float scale = p.scale;
        eng::Vec2 size = block.rect->Size();
        if (size.x > 0.0f && size.y > 0.0f && area.x > 0.0f && area.y > 0.0f) {
            scale = std::min(
                {scale, (area.x - 2.0f * margin) / size.x, (area.y - 2.0f * margin) / size.y});
        }
        scale = std::max(scale, kSmallestScale);
        block.rect->transform().SetLocalScale(eng::Vec3(scale, scale, 1.0f));
    }
}

}  // namespace UI::Screens
