#pragma once
// Arranges the in-game interface for the shape of its safe area: each block (score, queue,
// bar, buttons...) has one place on a wide screen and one on a tall screen, and the reward
// panel shrinks to fit when the area is smaller than it. Re-arranges when the area changes
// shape, so rotating a phone or resizing a window keeps every control on screen.

#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"

namespace eng::ui {
class LayoutGroup;
class RectTransform;
}  // namespace eng::ui

namespace UI::Elements {

class HudLayout : public eng::Component {
public:
    // Where a block goes: its anchor and pivot (both as fractions), its offset from the
    // anchor in canvas units and its scale.
    struct Placement {
        eng::Vec2 anchor{0.5f};
        eng::Vec2 pivot{0.5f};
        eng::Vec2 position{0.0f};
        float scale = 1.0f;
    };
    struct Block {
        eng::ui::RectTransform* rect = nullptr;
        Placement wide;
        Placement tall;
    };

    std::vector<Block> blocks;
    // Scaled down (never up) so that fitSize, plus the margin on every side, fits the area;
    // a row of content wider than fitSize (fitRow's preferred width) widens it, so an offer
    // of three cards needs less room than one of four.
    eng::ui::RectTransform* fitted = nullptr;
    eng::Vec2 fitSize{1.0f};
    float fitMargin = 24.0f;
    eng::ui::LayoutGroup* fitRow = nullptr;

    bool IsTall() const { return tall_; }
    // Places every block for the area's present size.
    void Arrange();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    eng::Vec2 AreaSize() const;
    void Fit(eng::Vec2 area);

    eng::Vec2 arrangedFor_{-1.0f};
    bool tall_ = false;
};

}  // namespace UI::Elements
