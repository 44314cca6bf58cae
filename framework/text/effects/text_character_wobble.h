#pragma once
// Sways (or, with shake, jerks) every character of its object's label on a phase of its
// own, starting half a second after it is enabled.

#include "engine/base/lifetime.h"
#include "engine/base/math.h"
#include "engine/core/component.h"

namespace eng::ui {
class Label;
}

namespace Vornhelm::Text {

class TextCharacterWobble : public eng::Component {
public:
    // Seconds of plain text after each enabling, so a label that appears settles first.
    static constexpr float WobbleDelay = 0.5f;

    float wobbleXAmount = 2.1f;
    float wobbleYAmount = 1.6f;
    bool startWobble = true;
    bool shake = false;

    // Offset of a character at phase t: a smooth sway, or a triangle-wave jerk.
    eng::Vec2 Wobble(float t) const;
    eng::Vec2 Shake(float t) const;

    float CurrentWobbleTime() const { return currentWobbleTime_; }
    float Time() const { return time_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    eng::ui::Label* Label() const;

    eng::ui::Label* textMesh_ = nullptr;
    eng::LifeHandle textMeshAlive_;
    float currentWobbleTime_ = 0.0f;
    float time_ = 0.0f;
};

}  // namespace Vornhelm::Text
