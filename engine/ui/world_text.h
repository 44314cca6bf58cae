#pragma once
// Text standing in the 3D world (tier numbers on items, floating score texts): the label's
// layout turned into a mesh on the xy plane, facing -z, drawn by a MeshRenderer on the same
// object with the font's glyph atlas. Sizes are world units; glyphs are rasterised at
// pixelsPerUnit texels per unit.

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/text/text_layout.h"

namespace eng {
class Font;
class Material;
class Mesh;
class MeshRenderer;
}  // namespace eng

namespace eng::ui {

class WorldText : public Component {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    void SetFont(std::shared_ptr<Font> font);
    float Size() const { return size_; }
    void SetSize(float emSize);
    Color GetColor() const { return color_; }
    void SetColor(Color c);
    float Alpha() const { return color_.a; }
    void SetAlpha(float a);
    void SetAlignment(TextAlign h, TextVAlign v);
    // Width lines wrap at; 0 keeps every line whole. The block is centred on the object.
    void SetWidth(float width);
    void SetPixelsPerUnit(float ppu);

    // Builds the mesh now if anything changed.
    const TextLayout& Rebuild();
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    MeshRenderer* GetRenderer() const { return renderer_; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Font* ResolveFont() const;

    std::string text_;
    std::shared_ptr<Font> font_;
    float size_ = 1.0f;
    Color color_ = Color::White();
    TextAlign align_ = TextAlign::Center;
    TextVAlign vAlign_ = TextVAlign::Middle;
    float width_ = 0.0f;
    float pixelsPerUnit_ = 96.0f;

    TextLayout layout_;
    bool dirty_ = true;
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
    MeshRenderer* renderer_ = nullptr;
};

}  // namespace eng::ui
