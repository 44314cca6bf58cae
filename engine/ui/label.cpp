#include "engine/ui/label.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/text/font.h"
#include "engine/text/font_library.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

void Label::SetText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    MarkDirty();
}
void Label::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    MarkDirty();
}
void Label::SetFontSize(float size) {
    fontSize_ = size;
    MarkDirty();
}
void Label::SetAlignment(TextAlign h, TextVAlign v) {
    align_ = h;
    vAlign_ = v;
    MarkDirty();
}
void Label::SetWrap(bool wrap) {
    wrap_ = wrap;
    MarkDirty();
}
void Label::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    MarkDirty();
}
void Label::SetCharacterSpacing(float spacing) {
    characterSpacing_ = spacing;
    MarkDirty();
}

void Label::OnEnable() {
    MarkDirty();
}

Font* Label::ResolveFont() const {
    if (font_)
        return font_.get();
    return FontLibrary::Instance().Body().get();
}

bool Label::HavePropertiesChanged() {
    ForceMeshUpdate();
    bool changed = propertiesChanged_;
    propertiesChanged_ = false;
    return changed;
}

TextLayout& Label::ForceMeshUpdate(bool force) {
    Rect rect = rectTransform().GetRect();
    Canvas* canvas = GetCanvas();
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // Where local (0, 0) lands on screen decides how quads snap to whole pixels.
    Vec3 origin3 = transform().TransformPoint(Vec3(0.0f));
    Vec2 origin(origin3.x, origin3.y);
    Vec2 frac = origin - glm::floor(origin);
    Color color = DrawColor();
    bool changed = dirty_ || force || !(rect == builtRect_) || scale != builtScale_ ||
                   glm::any(glm::greaterThan(glm::abs(frac - builtOrigin_), Vec2(1e-3f)));
    Font* font = ResolveFont();
    if (font && layout_.atlasGeneration != font->Atlas().Generation())
        changed = true;
    if (!changed) {
        // A new colour alone (a fade, a tint) leaves every quad where it is, also where an
        // effect moved it, so the vertices are recoloured in place rather than laid out anew.
        if (!(color == builtColor_)) {
            builtColor_ = color;
            for (Vertex2D& v : layout_.vertices)
                v.color = color;
        }
        return layout_;
    }

    dirty_ = false;
    propertiesChanged_ = true;
    builtRect_ = rect;
    builtScale_ = scale;
    builtOrigin_ = frac;
    builtColor_ = color;
    if (!font) {
        layout_ = TextLayout{};
        return layout_;
    }
    TextSettings s;
    s.size = fontSize_;
    s.color = color;
    s.align = align_;
    s.vAlign = vAlign_;
    s.wrap = wrap_;
    s.lineSpacing = lineSpacing_;
    s.characterSpacing = characterSpacing_;
    // Glyphs are rasterised for the canvas scale; they land on whole pixels only when the
    // label is drawn at exactly that scale (not while a tween punches it, say).
    Vec3 lossy = transform().LossyScale();
    s.pixelsPerUnit = scale;
    s.snapToPixels = std::fabs(lossy.x - scale) < 1e-3f && std::fabs(lossy.y - scale) < 1e-3f;
    s.pixelOrigin = origin;
    layout_ = LayoutText(*font, DecodeUtf8(text_), s, rect);
    return layout_;
}

void Label::Populate(UiMesh& mesh) {
    TextLayout& l = ForceMeshUpdate();
    mesh.texture = l.texture;
    mesh.alphaOnly = true;
    for (const auto& c : l.chars) {
        if (!c.visible || c.firstVertex < 0 ||
            c.firstVertex + 3 >= static_cast<int>(l.vertices.size()))
            continue;
        const Vertex2D* v = &l.vertices[c.firstVertex];
        mesh.AddQuad(v[0], v[1], v[2], v[3]);
    }
}

Vec2 Label::PreferredSize() const {
    Font* font = ResolveFont();
    if (!font)
        return Vec2(0.0f);
    return MeasureText(*font, DecodeUtf8(text_), fontSize_, 0.0f, lineSpacing_);
}

Vec2 Label::PreferredSizeForWidth(float width) const {
    Font* font = ResolveFont();
    if (!font)
        return Vec2(0.0f);
    return MeasureText(*font, DecodeUtf8(text_), fontSize_, wrap_ ? width : 0.0f, lineSpacing_);
}

}  // namespace eng::ui
