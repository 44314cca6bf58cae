#pragma once
// Places interface blocks for the shape of the area they sit in (this object's rect): each
// block has one place on a wide area and one on a tall one (higher than wide). Arranges on
// enable and again whenever the area changes size, so turning a phone or resizing the window
// moves every block to its place for the new shape.

#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"

namespace eng::ui {
class RectTransform;
}

namespace Vornhelm::UI {

class BlockLayout : public eng::Component {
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

    bool IsTall() const { return tall_; }
    // Places every block for the area's present size.
    void Arrange();

protected:
    void OnEnable() override;
    void LateUpdate() override;

    // Arranges when the area's size differs from the last arrangement's; says whether it did.
    bool ArrangeIfResized();
    eng::Vec2 AreaSize() const;
    eng::Vec2 ArrangedFor() const { return arrangedFor_; }

    // The scale a block takes at its placement in this area: the placement's own here.
    virtual float BlockScale(const Block& block, const Placement& placement, eng::Vec2 area) const;
    // After every block has been placed.
    virtual void Arranged(eng::Vec2 area) { (void)area; }

private:
    eng::Vec2 arrangedFor_{-1.0f};
    bool tall_ = false;
};

}  // namespace Vornhelm::UI
