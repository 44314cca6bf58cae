#pragma once
// Sways whole words of its object's label, each word on its own phase of the engine's
// clock. Words are split at spaces and split again whenever the label's text changes.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/math.h"
#include "engine/core/component.h"

namespace eng::ui {
class Label;
}

namespace Vornhelm::Text {

class TextWordWobble : public eng::Component {
public:
    float wobbleXAmount = 2.1f;
    float wobbleYAmount = 1.6f;
    bool startWobble = true;

    // Splits the label's current text into words. Positions count characters, not bytes,
    // so they index the label's layout directly; two spaces in a row make an empty word.
    void TextChanged();
    // The offset of a word at phase t.
    eng::Vec2 Wobble(float t) const;

    const std::vector<std::int32_t>& WordIndexes() const { return wordIndexes_; }
    const std::vector<std::int32_t>& WordLengths() const { return wordLengths_; }
    const std::string& LastText() const { return lastText_; }

protected:
    void Awake() override;
    void Update() override;

private:
    eng::ui::Label* Label() const;

    eng::ui::Label* textMesh_ = nullptr;
    eng::LifeHandle textMeshAlive_;
    std::vector<std::int32_t> wordIndexes_;
    std::vector<std::int32_t> wordLengths_;
    std::string lastText_;
};

}  // namespace Vornhelm::Text
