/*
 * Rebuilds the label's layout every frame, shifts each visible character's quad by an offset taken
 * from a running time plus the character's index, then hands the vertices back to the label.
 * Enabling and disabling both zero the two timers, so the delay runs again after each enabling.
 * The label is reached only while its life handle is alive; otherwise Update does nothing.
 */
#include "framework/text/effects/text_character_wobble.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "framework/text/effects/label_quads.h"

namespace Vornhelm::Text {

namespace {

// A triangle wave between -1 and 1 with period 2: -1 at 0, 1 at 1.
float Triangle(float x) {
    // Floor keeps the remainder non-negative for negative x too: -0.5 gives r = 1.5, p = 0.5 and a
    // result of 0.
    float r = x - 2.0f * std::floor(x / 2.0f);
    if (r < 0.0f)
        r = 0.0f;
    if (r > 2.0f)
        r = 2.0f;
    float p = 1.0f - std::fabs(r - 1.0f);
    return 2.0f * p - 1.0f;
}

}  // namespace

eng::Vec2 TextCharacterWobble::Wobble(float t) const {
    return {std::sin(wobbleXAmount * t), std::cos(wobbleYAmount * t)};
}

eng::Vec2 TextCharacterWobble::Shake(float t) const {
    return {Triangle(wobbleXAmount * t), Triangle(wobbleYAmount * t)};
}

void TextCharacterWobble::Awake() {
    textMesh_ = gameObject().GetComponent<eng::ui::Label>();
    if (textMesh_)
        textMeshAlive_ = textMesh_->Handle();
}

void TextCharacterWobble::OnEnable() {
    currentWobbleTime_ = 0.0f;
    time_ = 0.0f;
}

void TextCharacterWobble::OnDisable() {
    currentWobbleTime_ = 0.0f;
    time_ = 0.0f;
}

eng::ui::Label* TextCharacterWobble::Label() const {
    return textMeshAlive_.Alive() ? textMesh_ : nullptr;
}

void TextCharacterWobble::Update() {
    eng::ui::Label* label = Label();
    if (!label || !startWobble)
        return;
    const float dt = eng::Time::DeltaTime();
    // time_ stays at 0 until a frame begins with the counter already past the delay.
    if (currentWobbleTime_ <= WobbleDelay) {
        currentWobbleTime_ += dt;
        return;
    }
    time_ += dt;

    // From the plain layout each frame, so the offsets never add up.
    eng::TextLayout& layout = label->ForceMeshUpdate(true);
    for (int i = 0; i < layout.CharacterCount(); ++i) {
        const eng::CharInfo& c = layout.chars[i];
        if (!c.visible || !HasWholeQuad(layout, c.firstVertex))
            continue;
        // Neighbours are one unit of phase apart and hidden characters count too: character 3 at
        // time_ 2 uses phase 5.
        float t = time_ + static_cast<float>(i);
        OffsetQuad(layout, c.firstVertex, shake ? Shake(t) : Wobble(t));
    }
    label->UpdateVertexData();
}

}  // namespace Vornhelm::Text
