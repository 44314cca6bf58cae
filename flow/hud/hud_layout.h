#pragma once
// Arranges the in-game interface for the shape of its safe area: each block (score, queue,
// bar, buttons...) has one place on a wide screen and one on a tall screen, and the reward
// panel shrinks to fit when the area is smaller than it. Re-arranges when the area changes
// shape, so rotating a phone or resizing a window keeps every control on screen.

#include "engine/base/math.h"
#include "framework/ui/block_layout.h"

namespace eng::ui {
class LayoutGroup;
class RectTransform;
}  // namespace eng::ui

namespace UI::Elements {

class HudLayout : public Vornhelm::UI::BlockLayout {
public:
    // Scaled down (never up) so that fitSize, plus the margin on every side, fits the area;
    // a row of content wider than fitSize (fitRow's preferred width) widens it, so an offer
    // of three cards needs less room than one of four.
    eng::ui::RectTransform* fitted = nullptr;
    eng::Vec2 fitSize{1.0f};
    float fitMargin = 24.0f;
    eng::ui::LayoutGroup* fitRow = nullptr;

protected:
    void LateUpdate() override;
    void Arranged(eng::Vec2 area) override;

private:
    void Fit(eng::Vec2 area);
};

}  // namespace UI::Elements
