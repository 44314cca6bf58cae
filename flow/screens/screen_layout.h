#pragma once
// Places a screen's blocks (its card, a corner button) for the shape of its safe area: each
// block has one place on a wide screen and one on a tall one, and shrinks (never grows) so
// that it stays whole inside the area with a margin. Arranges again whenever the area
// changes size, so turning a phone or resizing the window keeps every control on screen.

#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"

namespace eng::ui {
class RectTransform;
}

namespace UI::Screens {

class ScreenLayout : public eng::Component {
public:
    // Anchor and pivot as fractions, the offset from the anchor in canvas units, and the
    // largest scale the block may take.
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
    float margin = 32.0f;

    bool IsTall() const { return tall_; }
    // Places every block for the area's present size.
    void Arrange();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    eng::Vec2 AreaSize() const;

    eng::Vec2 arrangedFor_{-1.0f};
    bool tall_ = false;
};

}  // namespace UI::Screens
