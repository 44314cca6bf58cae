#pragma once
// Draws a sprite as a flat picture in the world: the sprite's size in world units (pixels
// over pixels per unit) times the object's scale, around the sprite's pivot. Unlit and
// see-through; with `billboard` it always turns to face the camera.

#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace eng {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Multiplies the sprite's pixels.
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    bool billboard = false;

    Bounds WorldBounds() const override;
    void Collect(FrameCollector& out) const override;

private:
    Mat4 WorldMatrix(const Quat* faceRotation) const;

    std::shared_ptr<Sprite> sprite_;
    // Made per renderer so each sprite shows its own texture.
    std::shared_ptr<Material> ownMaterial_;
};

}  // namespace eng
