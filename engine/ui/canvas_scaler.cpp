/*
 * Computes the canvas scale, falling back to 1 for sizes or factors that are not positive.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

float CanvasScaler::ComputeScale(Int2 screen) const {
    if (mode == Mode::ConstantPixelSize)
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f)
        return 1.0f;
    // A 3840x1080 screen against 1920x1080 gives w = 1 and h = 0; a match of 0.5 yields about
    // 1.41.
    float w = std::log2(float(screen.x) / referenceResolution.x);
    float h = std::log2(float(screen.y) / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(w + (h - w) * match);
}

}  // namespace eng::ui
