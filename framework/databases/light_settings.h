#pragma once
// One lighting look of the world (day or night): where the sun points and which sky shows,
// and, when given, the light's colour and strength for that look (warm sun, cool moon).

#include <memory>
#include <optional>

#include "engine/base/math.h"

namespace eng {
class Material;
}

namespace Lighting {

struct LightSettings {
    // Euler angles in degrees of the directional light.
    eng::Vec3 lightRotation{0.0f};
    std::shared_ptr<eng::Material> skyboxMaterial;
    // Left out, the light keeps the colour and strength the scene gave it.
    std::optional<eng::Color> lightColor;
    std::optional<float> lightIntensity;
};

}  // namespace Lighting
