#include "framework/text/effects/text_curve.h"

#include "engine/core/scene_object.h"
#include "engine/ui/label.h"
#include "framework/text/effects/label_quads.h"

namespace Vornhelm::Text {

void TextCurve::Awake() {
    textComponent_ = gameObject().GetComponent<eng::ui::Label>();
    if (textComponent_)
        textComponentAlive_ = textComponent_->Handle();
}

void TextCurve::OnEnable() {
    forceUpdate = true;
}

eng::ui::Label* TextCurve::TextComponent() const {
    return textComponentAlive_.Alive() ? textComponent_ : nullptr;
}

void TextCurve::Update() {
    eng::ui::Label* label = TextComponent();
    if (!label)
        return;
    // Both are asked every frame: each question also forgets what it reported, so a change
    // is never reported twice.
    const bool parametersChanged = ParametersHaveChanged();
    const bool propertiesChanged = label->HavePropertiesChanged();
    if (!forceUpdate && !propertiesChanged && !parametersChanged)
        return;
    forceUpdate = false;
    Bend(*label);
}

void TextCurve::Bend(eng::ui::Label& label) {
    eng::TextLayout& layout = label.ForceMeshUpdate(true);
    // This rebuild is the curve's own doing, not a change of the label's.
    label.HavePropertiesChanged();
    if (layout.CharacterCount() == 0)
        return;

    const float left = layout.boundsMin.x;
    const float right = layout.boundsMax.x;
    const float width = right - left;
    for (int i = 0; i < layout.CharacterCount(); ++i) {
        const eng::CharInfo& c = layout.chars[i];
        if (!c.visible || !HasWholeQuad(layout, c.firstVertex))
            continue;
        eng::Vertex2D* quad = &layout.vertices[c.firstVertex];
        const eng::Vec3 mid((quad[0].pos.x + quad[2].pos.x) * 0.5f, c.baseline, 0.0f);
        // A text with no width (one glyph without ink) sits in the middle of the curve.
        const float along = width > 0.0f ? (mid.x - left) / width : 0.5f;
        const eng::Mat4 m = ComputeTransformationMatrix(mid, along, layout, i);
        for (int k = 0; k < 4; ++k) {
            const eng::Vec2 local = quad[k].pos - eng::Vec2(mid);
            const eng::Vec4 moved = m * eng::Vec4(local, 0.0f, 1.0f);
            quad[k].pos = eng::Vec2(moved);
        }
    }
    label.UpdateVertexData();
}

}  // namespace Vornhelm::Text
