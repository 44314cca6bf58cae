#pragma once
// GPU copies of meshes, textures and render targets, made on first use and refreshed when
// their owner's version changes. Each copy lives in its owner's GpuSlot, so it goes when
// the owner goes; a copy made by an earlier context is replaced, never used.

#include "engine/gl/gl_handles.h"
#include "engine/render/gpu_resource.h"
#include "engine/render/mesh.h"
#include "engine/render/render_frame.h"

namespace eng {
class Texture;
class RenderTexture;
}  // namespace eng

namespace eng::gl {

struct GpuMesh final : GpuResource {
    LifeHandle context;
    VertexArray vao;
    Buffer vertices;
    Buffer indices;
    bool valid = false;
};

struct GpuTexture final : GpuResource {
    LifeHandle context;
    TextureName texture;
};

struct GpuTarget final : GpuResource {
    LifeHandle context;
    Framebuffer fbo;
    TextureName color;
    Renderbuffer depth;
    int width = 0, height = 0;
    bool complete = false;
};

class Resources {
public:
    explicit Resources(LifeHandle context) : context_(std::move(context)) {}

    // nullptr when the mesh cannot be drawn (logged once per mesh version).
    const GpuMesh* Mesh(const eng::Mesh& mesh);
    // The mesh of a draw item and the part of it the item shows (into `sub`); nullptr when
    // it shows nothing.
    const GpuMesh* Drawable(const DrawItem& item, SubMesh& sub);
    // The texture's GL name; render targets give their colour attachment. 0 for nullptr.
    GLuint Texture(const eng::Texture* texture);
    GpuTarget* Target(const RenderTexture& target);
    // A 1x1 white texture for untextured draws.
    GLuint White();

private:
    template <typename T>
    T* Current(GpuSlot& slot, std::uint64_t version) const;

    LifeHandle context_;
    TextureName white_;
};

// Draws the part of an uploaded mesh as triangles.
void DrawSubMesh(const GpuMesh& mesh, const SubMesh& sub);

}  // namespace eng::gl
