#pragma once
// The particle shapes the effects draw with, painted in white so that each particle's own
// colour shows through: a soft four-pointed twinkle, a leaf and a round, fluffy dust puff.

#include <memory>

namespace eng {
class Texture;
}

namespace Vornhelm::Managers {

struct EffectTextures {
    std::shared_ptr<eng::Texture> sparkle;
    std::shared_ptr<eng::Texture> leaf;
    std::shared_ptr<eng::Texture> puff;

    // Paints all three (a few milliseconds; done once when the templates are registered).
    static EffectTextures Paint();
};

}  // namespace Vornhelm::Managers
