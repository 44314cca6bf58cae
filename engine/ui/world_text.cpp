/*
 * Turns a string and its style settings into a quad mesh under a MeshRenderer. The setters only
 * store a value and raise a shared dirty flag, and Rebuild does the work later, from LateUpdate or
 * when a caller needs the layout at once. Rebuild lays the text out with the resolved font, copies
 * the vertices and indexes them as quads. Awake has to run first, since it creates the mesh and
 * material that Rebuild fills.
 */
#include "engine/ui/world_text.h"

#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/font.h"
#include "engine/text/font_library.h"
#include "engine/text/utf8.h"

namespace eng::ui {

// Setting the same text again costs no rebuild; the other setters mark the mesh dirty even for an
// unchanged value.
void WorldText::SetText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    dirty_ = true;
}
void WorldText::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    dirty_ = true;
}
void WorldText::SetSize(float emSize) {
    size_ = emSize;
    dirty_ = true;
}
void WorldText::SetColor(Color c) {
    color_ = c;
    dirty_ = true;
}
void WorldText::SetAlpha(float a) {
    color_.a = a;
    dirty_ = true;
}
void WorldText::SetAlignment(TextAlign h, TextVAlign v) {
    align_ = h;
    vAlign_ = v;
    dirty_ = true;
}
void WorldText::SetWidth(float width) {
    width_ = width;
    dirty_ = true;
}
void WorldText::SetPixelsPerUnit(float ppu) {
    pixelsPerUnit_ = ppu;
    dirty_ = true;
}

Font* WorldText::ResolveFont() const {
    return font_ ? font_.get() : FontLibrary::Instance().Display().get();
}

void WorldText::Awake() {
    renderer_ = gameObject().GetComponent<MeshRenderer>();
    if (!renderer_)
        renderer_ = &gameObject().AddComponent<MeshRenderer>();
    renderer_->castShadows = false;
    renderer_->receiveShadows = false;
    mesh_ = Mesh::Create();
    mesh_->name = "world text";
    mesh_->flatShaded = false;
    renderer_->SetMesh(mesh_);
    material_ = Material::Create(Material::kText);
    material_->SetBlend(BlendMode::Transparent);
    material_->SetCastsShadows(false);
    // Mirrored texts (a scale of -1) must still show.
    material_->SetDoubleSided(true);
    renderer_->SetSharedMaterial(material_);
    // Must come last: Rebuild tests mesh_ but uses material_ without a check.
    Rebuild();
}

void WorldText::LateUpdate() {
    Rebuild();
}

const TextLayout& WorldText::Rebuild() {
    Font* font = ResolveFont();
    // A changed atlas generation forces a new layout even when no setter was called.
    if (font && layout_.atlasGeneration != font->Atlas().Generation())
        dirty_ = true;
    // Before Awake there is no mesh, so the flag stays set and the first Rebuild after it picks up
    // every earlier setting.
    if (!dirty_ || !mesh_)
        return layout_;
    dirty_ = false;
    mesh_->positions.clear();
    mesh_->normals.clear();
    mesh_->colors.clear();
    mesh_->uvs.clear();
    mesh_->indices.clear();
    if (!font) {
        layout_ = TextLayout{};
        mesh_->Apply();
        return layout_;
    }
    TextSettings s;
    s.size = size_;
    s.color = color_;
    s.align = align_;
    s.vAlign = vAlign_;
    s.wrap = width_ > 0.0f;
    s.pixelsPerUnit = pixelsPerUnit_;
    s.snapToPixels = false;
    // The rect is centred on the origin and has no height: a width of 4 gives x from -2 to 2 at y
    // 0.
    float w = width_ > 0.0f ? width_ : 0.0f;
    float h = 0.0f;
    layout_ = LayoutText(*font, DecodeUtf8(text_), s, Rect(-w * 0.5f, -h * 0.5f, w, h));
    material_->SetMainTexture(font->Atlas().GetTexture());
    for (const Vertex2D& v : layout_.vertices) {
        mesh_->positions.push_back({v.pos.x, v.pos.y, 0.0f});
        mesh_->normals.push_back({0.0f, 0.0f, -1.0f});
        mesh_->colors.push_back(v.color);
        mesh_->uvs.push_back(v.uv);
    }
    // Each glyph is four vertices in a row, drawn as two triangles sharing a diagonal: q = 4 gives
    // 4, 5, 6 and 4, 6, 7.
    for (std::uint32_t q = 0; q < layout_.vertices.size(); q += 4) {
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            mesh_->indices.push_back(q + i);
    }
    mesh_->Apply();
    return layout_;
}

}  // namespace eng::ui
