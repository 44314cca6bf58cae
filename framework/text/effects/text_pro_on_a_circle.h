#pragma once
// Lays its label along an arc of a circle: by default the middle of the text at the top of
// a circle of radius 10, spanning at most 90 degrees, left to right. Further lines lie on
// smaller circles inside the first.

#include <cstdint>
#include <limits>

#include "framework/text/effects/text_curve.h"

namespace Vornhelm::Text {

class TextProOnACircle : public TextCurve {
public:
    float radius = 10.0f;
    float arcDegrees = 90.0f;
    float angularOffset = -90.0f;
    std::int32_t maxDegreesPerLetter = 360;

    bool ParametersHaveChanged() override;
    eng::Mat4 ComputeTransformationMatrix(eng::Vec3 charMidBaselinePos, float zeroToOnePos,
                                          const eng::TextLayout& textInfo, int charIdx) override;

private:
    // What the settings were when last asked; the largest float first, so that the first
    // question reports a change.
    float oldRadius_ = std::numeric_limits<float>::max();
    float oldArcDegrees_ = std::numeric_limits<float>::max();
    float oldAngularOffset_ = std::numeric_limits<float>::max();
    float oldMaxDegreesPerLetter_ = std::numeric_limits<float>::max();
};

}  // namespace Vornhelm::Text
