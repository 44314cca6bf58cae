#pragma once
// Draws a sprite (or a plain colour without one) in its rect: stretched, nine-sliced so the
// borders keep their size, or partly filled for meters and timers.

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace eng::ui {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 corners
    // 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; Radial180 and Radial360 edges
    // 0 bottom, 1 left (Radial360: right), 2 top, 3 right (Radial360: left).

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);
    // Keep the sprite's proportions inside the rect (simple images).
    bool preserveAspect = false;
    // Sliced borders are drawn at sprite pixels divided by this.
    float pixelsPerUnitMultiplier = 1.0f;

    // Resizes the rect to the sprite's size in pixels.
    void SetNativeSize();

    void Populate(UiMesh& mesh) override;
    Vec2 PreferredSize() const override;

private:
    void PopulateSimple(UiMesh& mesh, const Rect& r, const Rect& uv, Color c) const;
    void PopulateSliced(UiMesh& mesh, const Rect& r, const Rect& uv, Color c) const;
    void PopulateFilled(UiMesh& mesh, const Rect& r, const Rect& uv, Color c) const;

    std::shared_ptr<Sprite> sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace eng::ui
