#pragma once
// One lighting look of the world (day or night): where the sun points and which sky shows.

#include <memory>

#include "engine/base/math.h"

namespace eng {
class Material;
}

namespace Lighting {

struct LightSettings {
    // Euler angles in degrees of the directional light.
    eng::Vec3 lightRotation{0.0f};
    std::shared_ptr<eng::Material> skyboxMaterial;
};

}  // namespace Lighting
