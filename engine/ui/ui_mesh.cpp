/*
 * Appends quads to the mesh as two triangles that share the bottom-left to top-right diagonal.
 */
#include "engine/ui/ui_mesh.h"

namespace eng::ui {

void UiMesh::AddQuad(const Vertex2D& bl, const Vertex2D& br, const Vertex2D& tr,
                     const Vertex2D& tl) {
    // Taken before the insert, so it is the index of the first new corner. With 4 vertices
    // present, the indices are 4, 5, 6, 4, 6, 7.
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {bl, br, tr, tl});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        indices.push_back(base + i);
}

void UiMesh::AddRect(const Rect& r, const Rect& uv, const Color& c) {
    AddQuad({r.Min(), uv.Min(), c}, {{r.x + r.width, r.y}, {uv.x + uv.width, uv.y}, c},
            {r.Max(), uv.Max(), c}, {{r.x, r.y + r.height}, {uv.x, uv.y + uv.height}, c});
}

}  // namespace eng::ui
