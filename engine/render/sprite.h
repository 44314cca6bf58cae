#pragma once
// A sprite: a rectangle of a texture in pixels, with a pivot (0..1 of the rect), a size in
// world units (pixels per unit) and a nine-slice border that stays unstretched when the
// interface draws the sprite larger than it is.

#include <memory>
#include <string>

#include "engine/render/rect.h"
#include "engine/render/texture.h"

namespace eng {

// Nine-slice border widths in texture pixels.
struct SpriteBorder {
    float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
    bool Empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

class Sprite {
public:
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f, SpriteBorder border = {});

    // The whole texture, pivot at its centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          SpriteBorder border = {});

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const Rect& PixelRect() const { return rect_; }
    Vec2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    const SpriteBorder& Border() const { return border_; }
    void SetBorder(SpriteBorder b) { border_ = b; }

    // Size in world units (pixel size / pixels per unit).
    Vec2 WorldSize() const { return rect_.Size() / pixelsPerUnit_; }
    // Texture coordinates of the rect (0..1, bottom-left origin). A sprite without a
    // texture maps the whole unit square.
    Rect UvRect() const;

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vec2 pivot_;
    float pixelsPerUnit_;
    SpriteBorder border_;
};

}  // namespace eng
