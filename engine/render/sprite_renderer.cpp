/*
 * Draws a sprite by stretching one shared unit quad with a matrix built from the sprite's size,
 * pivot and flips. SetSprite puts the texture into the material made by the constructor, and
 * Collect submits the quad with the sprite's texture coordinates and tint.
 */
#include "engine/render/sprite_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/transform.h"
#include "engine/render/mesh.h"

namespace eng {

namespace {
// One quad shared by every sprite; it is never changed after it is made.
const Mesh& UnitQuad() {
    static const std::shared_ptr<Mesh> quad = shapes::Quad({1.0f, 1.0f});
    return *quad;
}
}  // namespace

SpriteRenderer::SpriteRenderer() {
    auto m = Material::Create(Material::kUnlit);
    m->SetBlend(BlendMode::Transparent);
    // A single flip mirrors the quad and reverses its winding, so both sides have to draw.
    m->SetDoubleSided(true);
    m->SetCastsShadows(false);
    m->SetName("Sprite");
    SetSharedMaterial(m);
    castShadows = false;
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    // Materials are recognised by name, so one with another name keeps its own texture.
    for (const auto& m : SharedMaterials()) {
        if (m && m->Name() == "Sprite")
            m->SetMainTexture(sprite_ ? sprite_->GetTexture() : nullptr);
    }
}

Mat4 SpriteRenderer::WorldMatrix(const Quat* faceRotation) const {
    Vec2 size = sprite_ ? sprite_->WorldSize() : Vec2(1.0f);
    Vec2 pivot = sprite_ ? sprite_->Pivot() : Vec2(0.5f);
    // Scales first, then shifts the pivot onto the object's origin: size 2 by 1 with pivot (0, 0)
    // moves the quad by (1, 0.5). Flips mirror about the picture's centre, not the pivot.
    Mat4 local =
        glm::translate(Mat4(1.0f), Vec3((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0)) *
        glm::scale(Mat4(1.0f),
                   Vec3(size.x * (flipX ? -1.0f : 1.0f), size.y * (flipY ? -1.0f : 1.0f), 1.0f));
    if (!faceRotation)
        return transform().LocalToWorldMatrix() * local;
    // The given rotation replaces the object's own, while its position and scale still apply.
    Mat4 pose = glm::translate(Mat4(1.0f), transform().Position()) * glm::mat4_cast(*faceRotation) *
                glm::scale(Mat4(1.0f), transform().LossyScale());
    return pose * local;
}

Bounds SpriteRenderer::WorldBounds() const {
    Bounds b = UnitQuad().LocalBounds();
    if (billboard) {
        // Any facing: a sphere's box around the quad.
        Bounds world = b.Transformed(WorldMatrix(nullptr));
        float r = glm::length(world.extents);
        return {transform().Position(), Vec3(r)};
    }
    return b.Transformed(WorldMatrix(nullptr));
}

void SpriteRenderer::Collect(FrameCollector& out) const {
    Quat face = out.CameraRotation();
    Rect uv = sprite_ ? sprite_->UvRect() : Rect(0, 0, 1, 1);
    const Material* m = SharedMaterial().get();
    out.AddMesh(UnitQuad(), 0, m, WorldMatrix(billboard ? &face : nullptr), castShadows,
                receiveShadows, uv, color);
}

}  // namespace eng
