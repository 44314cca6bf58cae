/*
 * Ties a pixel rectangle to a texture and converts it to texture coordinates, with both Create
 * forms going through the constructor.
 */
#include "engine/render/sprite.h"

namespace eng {

// A zero or negative pixelsPerUnit becomes 100, which keeps WorldSize from dividing by zero.
Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
               SpriteBorder border)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f),
      border_(border) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    // Measured before the move below empties the pointer.
    Rect r = texture ? Rect(0, 0, float(texture->Width()), float(texture->Height())) : Rect();
    return std::make_shared<Sprite>(std::move(texture), r);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
}

Rect Sprite::UvRect() const {
    if (!texture_ || texture_->Width() == 0 || texture_->Height() == 0)
        return {0, 0, 1, 1};
    Vec2 size = texture_->Size();
    // In a texture 256 wide, x = 64 and width = 32 give 0.25 and 0.125.
    return {rect_.x / size.x, rect_.y / size.y, rect_.width / size.x, rect_.height / size.y};
}

}  // namespace eng
