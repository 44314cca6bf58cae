#pragma once
// A directional light: the sun. It shines along its object's forward axis with a colour
// and intensity, and can cast soft shadows.

#include "engine/base/math.h"
#include "engine/core/component.h"

namespace eng {

enum class LightType { Directional };
enum class LightShadows { None, Soft };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color(1.0f, 0.95f, 0.86f);
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::Soft;
    float shadowStrength = 0.75f;
    // How far from the camera shadows are drawn.
    float shadowDistance = 80.0f;
    // Penumbra width in shadow-map texels.
    float shadowSoftness = 2.5f;

    // The direction the light travels.
    Vec3 Direction() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
