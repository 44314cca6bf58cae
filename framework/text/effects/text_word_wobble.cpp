/*
 * Keeps two parallel lists, the start and the length of each word, and every frame shifts all
 * visible quads of a word by one shared offset. The lists are rebuilt in Awake and whenever the
 * label's text differs from the copy in lastText_. The layout is rebuilt before the offsets are
 * applied, so they do not add up from frame to frame.
 */
#include "framework/text/effects/text_word_wobble.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"
#include "framework/text/effects/label_quads.h"

namespace Vornhelm::Text {

void TextWordWobble::Awake() {
    textMesh_ = gameObject().GetComponent<eng::ui::Label>();
    if (textMesh_)
        textMeshAlive_ = textMesh_->Handle();
    TextChanged();
}

eng::ui::Label* TextWordWobble::Label() const {
    return textMeshAlive_.Alive() ? textMesh_ : nullptr;
}

void TextWordWobble::TextChanged() {
    // The first word starts at 0 even without a label or text, which then leaves a single word of
    // length 0.
    wordIndexes_.assign(1, 0);
    wordLengths_.clear();
    eng::ui::Label* label = Label();
    lastText_ = label ? label->Text() : std::string();
    const std::u32string characters = eng::DecodeUtf8(lastText_);
    const auto count = static_cast<std::int32_t>(characters.size());
    for (std::int32_t a = 0; a < count; ++a) {
        if (characters[a] != U' ')
            continue;
        // Closes the word before the space and opens one after it: "ab cd" gives starts 0 and 3,
        // lengths 2 and 2.
        wordLengths_.push_back(a - wordIndexes_.back());
        wordIndexes_.push_back(a + 1);
    }
    // No space closes the last word, so it is closed here, which keeps both lists the same size.
    wordLengths_.push_back(count - wordIndexes_.back());
}

eng::Vec2 TextWordWobble::Wobble(float t) const {
    return {std::sin(wobbleXAmount * t), std::cos(wobbleYAmount * t)};
}

void TextWordWobble::Update() {
    eng::ui::Label* label = Label();
    if (!label || !startWobble)
        return;
    if (label->Text() != lastText_)
        TextChanged();

    eng::TextLayout& layout = label->ForceMeshUpdate(true);
    const int characters = layout.CharacterCount();
    const float now = eng::Time::Elapsed();
    for (size_t k = 0; k < wordIndexes_.size() && k < wordLengths_.size(); ++k) {
        const eng::Vec2 offset = Wobble(now + static_cast<float>(k));
        for (std::int32_t j = 0; j < wordLengths_[k]; ++j) {
            const int c = wordIndexes_[k] + j;
            // The layout may hold fewer characters than the decoded text.
            if (c >= characters)
                break;
            const eng::CharInfo& info = layout.chars[c];
            if (info.visible && HasWholeQuad(layout, info.firstVertex))
                OffsetQuad(layout, info.firstVertex, offset);
        }
    }
    label->UpdateVertexData();
}

}  // namespace Vornhelm::Text
