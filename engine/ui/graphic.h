#pragma once
// Base of everything the interface draws (images, labels): a colour, an optional material,
// whether pointers can hit it, and the mesh it contributes to its canvas each frame.

#include <memory>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/ui/ui_mesh.h"

namespace eng {
class Material;
}

namespace eng::ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

    // Multiplied with the colour; selectables use it for their state tint so the colour
    // itself stays the game's.
    Color Tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }

    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    // The canvas this graphic draws on (nearest enabled canvas above it), or null.
    Canvas* GetCanvas() const;

    // Fills the mesh in local rect space. Colour already includes tint; group alpha is applied
    // by the canvas.
    virtual void Populate(UiMesh& mesh) = 0;
    // Whether a hit at this local point counts (inside the rect is already checked).
    virtual bool IsRaycastLocationValid(Vec2 local) const {
        (void)local;
        return true;
    }
    // Size the content would like to be (for layout); negative when it has no opinion.
    virtual Vec2 PreferredSize() const { return Vec2(-1.0f); }

protected:
    void Awake() override;
    Color DrawColor() const {
        return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
    }

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    std::shared_ptr<Material> material_;
};

}  // namespace eng::ui
