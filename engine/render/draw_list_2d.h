#pragma once
// Flat 2D geometry that the interface builds each frame and the renderer draws over the
// 3D picture: indexed triangles in canvas units (origin bottom-left, y up) split into
// commands by texture, clip rect and material.

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/rect.h"

namespace eng {

class Texture;
class Material;

struct Vertex2D {
    Vec2 pos;
    Vec2 uv;
    Color color;
};

struct DrawCommand2D {
    // nullptr draws untextured (a white texel).
    const Texture* texture = nullptr;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    // Only pixels inside the clip rect (canvas units) are drawn, when clipping is on.
    bool clip = false;
    Rect clipRect;
    // An optional material whose shader and properties replace the plain 2D shader
    // (e.g. a transition wipe); its colour multiplies the vertex colour.
    const Material* material = nullptr;
    // Texture alpha as coverage: glyph atlases store only coverage in the alpha channel.
    bool alphaOnly = false;
};

class DrawList2D {
public:
    // The canvas spans [0, size] and is stretched over the whole render target.
    Vec2 size{1.0f, 1.0f};
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCommand2D> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    bool Empty() const { return commands.empty(); }

    // Sets the state for the triangles added next; consecutive triangles with the same
    // state share one command.
    void SetState(const Texture* texture, const Material* material = nullptr,
                  const Rect* clipRect = nullptr, bool alphaOnly = false);
    // Adds a quad from its four corners in order bottom-left, bottom-right, top-right,
    // top-left.
    void AddQuad(const Vertex2D& bl, const Vertex2D& br, const Vertex2D& tr, const Vertex2D& tl);
    // Adds an axis-aligned quad with a uv rect.
    void AddRect(const Rect& r, const Rect& uv, const Color& c);
    // Adds triangles whose indices count from the first of the given vertices.
    void AddTriangles(const std::vector<Vertex2D>& verts, const std::vector<std::uint32_t>& idx);

private:
    DrawCommand2D state_;
    bool stateChanged_ = true;
    void Extend(std::uint32_t addedIndices);
};

}  // namespace eng
