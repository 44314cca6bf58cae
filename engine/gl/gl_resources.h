#pragma once
// GPU copies of meshes, textures and render targets, made on first use and refreshed when
// their owner's version changes. Each copy lives in its owner's GpuSlot, so it goes when
// the owner goes; a copy made by an earlier context is replaced, never used.

#include "engine/gl/gl_handles.h"
#include "engine/render/gpu_resource.h"

namespace eng {
class Mesh;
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

}  // namespace eng::gl
