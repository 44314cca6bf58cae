#pragma once
// Small helpers the text effects share for moving a character's quad in a label's layout.

#include "engine/base/math.h"
#include "engine/text/text_layout.h"

namespace Vornhelm::Text {

// Whether the character's four vertices lie inside the layout's vertex array.
inline bool HasWholeQuad(const eng::TextLayout& layout, int firstVertex) {
    return firstVertex >= 0 && firstVertex + 3 < static_cast<int>(layout.vertices.size());
}

// Moves the character's four vertices by the offset.
inline void OffsetQuad(eng::TextLayout& layout, int firstVertex, eng::Vec2 offset) {
    for (int k = 0; k < 4; ++k)
        layout.vertices[firstVertex + k].pos += offset;
}

}  // namespace Vornhelm::Text
