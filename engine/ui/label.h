#pragma once
// A text label: plain UTF-8 text in a font, size, colour and alignment, wrapped to its rect.
// Its layout (one quad per visible character, with per-character and per-line data) is kept
// between frames and rebuilt only when something changed; text effects may move the quads'
// vertices after ForceMeshUpdate, and what they leave is what gets drawn.

#include <memory>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace eng {
class Font;
}

namespace eng::ui {

class Label : public Graphic {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text);

    // Null uses the body font of the font library.
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    TextAlign Align() const { return align_; }
    TextVAlign VAlign() const { return vAlign_; }
    void SetAlignment(TextAlign h, TextVAlign v = TextVAlign::Middle);
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    float CharacterSpacing() const { return characterSpacing_; }
    void SetCharacterSpacing(float spacing);

    // Rebuilds the layout now (when anything changed since the last build, or always when
    // forced) and returns it. Its vertices may be edited; they are drawn as left.
    TextLayout& ForceMeshUpdate(bool force = false);
    const TextLayout& TextInfo() { return ForceMeshUpdate(); }
    // Edited vertices are read at draw time, so pushing them is only a marker for clarity.
    void UpdateVertexData() {}
    // True once after any property (text, font, size, rect...) changed the layout. A new
    // colour alone recolours the quads where they are, moved or not, and changes nothing.
    bool HavePropertiesChanged();

    void Populate(UiMesh& mesh) override;
    Vec2 PreferredSize() const override;
    Vec2 PreferredSizeForWidth(float width) const;

protected:
    void OnEnable() override;

private:
    Font* ResolveFont() const;
    void MarkDirty() { dirty_ = true; }

    std::string text_;
    std::shared_ptr<Font> font_;
    float fontSize_ = 36.0f;
    TextAlign align_ = TextAlign::Left;
    TextVAlign vAlign_ = TextVAlign::Top;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
    float characterSpacing_ = 0.0f;

    TextLayout layout_;
    bool dirty_ = true;
    bool propertiesChanged_ = true;
    // What the current layout was built for.
    Rect builtRect_;
    float builtScale_ = 0.0f;
    Vec2 builtOrigin_{0.0f};
    Color builtColor_;
};

}  // namespace eng::ui
