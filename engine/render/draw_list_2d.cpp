/*
 * Batches 2D triangles into as few commands as their state changes allow. Setting a state only
 * remembers it; the next geometry opens a command if one is needed, so states that draw nothing
 * leave no trace. Each add method appends vertices and indices first and then extends the command
 * list.
 */
#include "engine/render/draw_list_2d.h"

namespace eng {

void DrawList2D::SetState(const Texture* texture, const Material* material, const Rect* clipRect,
                          bool alphaOnly) {
    DrawCommand2D next;
    next.texture = texture;
    next.material = material;
    next.clip = clipRect != nullptr;
    if (clipRect)
        next.clipRect = *clipRect;
    next.alphaOnly = alphaOnly;
    // The clip rect counts only while clipping is on.
    bool same = next.texture == state_.texture && next.material == state_.material &&
                next.clip == state_.clip && (!next.clip || next.clipRect == state_.clipRect) &&
                next.alphaOnly == state_.alphaOnly;
    if (!same || commands.empty())
        stateChanged_ = true;
    state_ = next;
}

void DrawList2D::Extend(std::uint32_t addedIndices) {
    // The empty check also covers Clear(), which keeps the remembered state but drops the
    // commands.
    if (stateChanged_ || commands.empty()) {
        DrawCommand2D cmd = state_;
        // The new indices are already in the list: 18 in total with 6 added means the command
        // starts at 12.
        cmd.firstIndex = static_cast<std::uint32_t>(indices.size()) - addedIndices;
        cmd.indexCount = 0;
        commands.push_back(cmd);
        stateChanged_ = false;
    }
    commands.back().indexCount += addedIndices;
}

void DrawList2D::AddQuad(const Vertex2D& bl, const Vertex2D& br, const Vertex2D& tr,
                         const Vertex2D& tl) {
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back(bl);
    vertices.push_back(br);
    vertices.push_back(tr);
    vertices.push_back(tl);
    // Two triangles share the bottom-left to top-right diagonal; with base 4 they are 4, 5, 6 and
    // 4, 6, 7.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        indices.push_back(base + i);
    Extend(6);
}

void DrawList2D::AddRect(const Rect& r, const Rect& uv, const Color& c) {
    AddQuad({r.Min(), uv.Min(), c}, {{r.x + r.width, r.y}, {uv.x + uv.width, uv.y}, c},
            {r.Max(), uv.Max(), c}, {{r.x, r.y + r.height}, {uv.x, uv.y + uv.height}, c});
}

void DrawList2D::AddTriangles(const std::vector<Vertex2D>& verts,
                              const std::vector<std::uint32_t>& idx) {
    // Without indices nothing is added, not even the vertices, so no empty command appears.
    if (idx.empty())
        return;
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), verts.begin(), verts.end());
    for (std::uint32_t i : idx)
        indices.push_back(base + i);
    Extend(static_cast<std::uint32_t>(idx.size()));
}

}  // namespace eng
