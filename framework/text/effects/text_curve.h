#pragma once
// Bends its object's label: each visible character is taken about the middle of its
// baseline and moved by a matrix that a subclass computes from where the character sits
// along the text. It bends again only when something changed, not every frame.

#include "engine/base/lifetime.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/text/text_layout.h"

namespace eng::ui {
class Label;
}

namespace Vornhelm::Text {

class TextCurve : public eng::Component {
public:
    // Set to bend again at the next frame; enabling sets it.
    bool forceUpdate = false;

    // Whether the subclass's own settings changed since it was last asked.
    virtual bool ParametersHaveChanged() = 0;
    // Where a character goes: its mid-baseline point, its place along the text from 0 at
    // the left edge to 1 at the right, the label's layout and the character's index.
    virtual eng::Mat4 ComputeTransformationMatrix(eng::Vec3 charMidBaselinePos, float zeroToOnePos,
                                                  const eng::TextLayout& textInfo, int charIdx) = 0;

    eng::ui::Label* TextComponent() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Bend(eng::ui::Label& label);

    eng::ui::Label* textComponent_ = nullptr;
    eng::LifeHandle textComponentAlive_;
};

}  // namespace Vornhelm::Text
