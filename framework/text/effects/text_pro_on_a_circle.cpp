/*
 * Supplies the two hooks that the base class calls: a check of the four settings against those
 * seen at the last call, and the matrix that places one character on the arc. The place along the
 * text becomes an angle, the line number picks the radius, and the character is turned to follow
 * the circle.
 */
#include "framework/text/effects/text_pro_on_a_circle.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Vornhelm::Text {

bool TextProOnACircle::ParametersHaveChanged() {
    const float letters = static_cast<float>(maxDegreesPerLetter);
    const bool changed = !eng::Approximately(radius, oldRadius_) ||
                         !eng::Approximately(arcDegrees, oldArcDegrees_) ||
                         !eng::Approximately(angularOffset, oldAngularOffset_) ||
                         !eng::Approximately(letters, oldMaxDegreesPerLetter_);
    oldRadius_ = radius;
    oldArcDegrees_ = arcDegrees;
    oldAngularOffset_ = angularOffset;
    oldMaxDegreesPerLetter_ = letters;
    return changed;
}

eng::Mat4 TextProOnACircle::ComputeTransformationMatrix(eng::Vec3 charMidBaselinePos,
                                                        float zeroToOnePos,
                                                        const eng::TextLayout& textInfo,
                                                        int charIdx) {
    (void)charMidBaselinePos;
    const int lines = std::max(textInfo.LineCount(), 1);
    const int lettersPerLine = textInfo.CharacterCount() / lines;
    // A short text takes less than the full arc: 5 characters on one line at 10 degrees per letter
    // span 50, not 90.
    const float span = std::min(
        arcDegrees, static_cast<float>(lettersPerLine) * static_cast<float>(maxDegreesPerLetter));
    const float angle = ((zeroToOnePos - 0.5f) * span + angularOffset) * eng::kDeg2Rad;

    // Each further line goes on a circle smaller by the first line's height: its extent from
    // descender to ascender, which is the same wherever the label's alignment puts the line.
    const float lineHeight = textInfo.lines.empty()
                                 ? 0.0f
                                 : textInfo.lines[0].extentsMax.y - textInfo.lines[0].extentsMin.y;
    // An index outside the layout uses the first line's radius.
    const bool known = charIdx >= 0 && charIdx < textInfo.CharacterCount();
    const int line = known ? textInfo.chars[charIdx].lineNumber : 0;
    const float r = radius - lineHeight * static_cast<float>(line);

    // With the default settings the middle of the text has angle -90 degrees, which lands at (0,
    // 10) with a turn of 0, so that character stands upright.
    const eng::Vec3 position(std::cos(angle) * r, -std::sin(angle) * r, 0.0f);
    const float turn = -(std::atan2(std::sin(angle), std::cos(angle)) * eng::kRad2Deg) - 90.0f;
    // The turn applies first and the move second; this works because the base class passes
    // vertices relative to the character's mid-baseline point.
    return glm::translate(eng::Mat4(1.0f), position) *
           glm::mat4_cast(eng::EulerToQuat({0.0f, 0.0f, turn}));
}

}  // namespace Vornhelm::Text
