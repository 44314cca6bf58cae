#pragma once
// Triangles a graphic produces in its own rect's local space, with the texture they sample.
// The canvas moves them into canvas units and appends them to its draw list.

#include <cstdint>
#include <vector>

#include "engine/render/draw_list_2d.h"

namespace eng::ui {

struct UiMesh {
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    const Texture* texture = nullptr;
    bool alphaOnly = false;

    void Clear() {
        vertices.clear();
        indices.clear();
        texture = nullptr;
        alphaOnly = false;
    }
    // Corners bottom-left, bottom-right, top-right, top-left.
    void AddQuad(const Vertex2D& bl, const Vertex2D& br, const Vertex2D& tr, const Vertex2D& tl);
    void AddRect(const Rect& r, const Rect& uv, const Color& c);
};

}  // namespace eng::ui
