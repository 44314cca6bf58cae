#pragma once
// Sizes a canvas for the screen: either a constant scale factor, or a scale that fits a
// reference resolution, blending between matching its width (0) and its height (1).

#include "engine/base/math.h"
#include "engine/core/component.h"

namespace eng::ui {

class CanvasScaler : public Component {
public:
    enum class Mode { ConstantPixelSize, ScaleWithScreenSize };

    Mode mode = Mode::ScaleWithScreenSize;
    Vec2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.0f;
    // Used by ConstantPixelSize.
    float scaleFactor = 1.0f;

    // Blended in log space, so a screen twice as wide and half as high as the reference
    // gives a scale of 1 at a match of 0.5.
    float ComputeScale(Int2 screen) const;
};

}  // namespace eng::ui
