/*
 * Keeps GPU copies in step with the engine's objects. Mesh, Texture and Target each ask Current
 * whether the copy in the owner's slot is of the right kind, from this live context and of the
 * owner's version; if not, they build one, store it under that version and hand it out. Failures
 * are stored as well, so a bad mesh or render target is not retried until something about it
 * changes. The slot owns the copy, so a returned pointer holds only until that slot is filled
 * again.
 */
#include "engine/gl/gl_resources.h"

#include <cstddef>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace eng::gl {

namespace {

// Twelve floats, 48 bytes per vertex, with no gaps. The attribute calls in Resources::Mesh and the
// slots bound in Program follow these fields: position 0, normal 1, colour 2, uv 3.
struct PackedVertex {
    float pos[3];
    float normal[3];
    float color[4];
    float uv[2];
};

// Acts on the texture bound to GL_TEXTURE_2D, so it has to follow the bind. Trilinear counts as
// mipmapped even when MipMaps() is false.
void SetSampling(const eng::Texture& t) {
    bool mips = t.MipMaps() || t.Filter() == FilterMode::Trilinear;
    GLint mag = t.Filter() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint min = t.Filter() == FilterMode::Point ? (mips ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST)
                                                : (mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    GLint wrap = t.Wrap() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

template <typename T>
T* Resources::Current(GpuSlot& slot, std::uint64_t version) const {
    auto* data = dynamic_cast<T*>(slot.Get());
    // GL names from another context, or from one that has ended, mean nothing here, whatever the
    // version says.
    if (!data || data->context.Key() != context_.Key() || !data->context.Alive())
        return nullptr;
    if (slot.Version() != version)
        return nullptr;
    return data;
}

// `sub` is written only once the mesh has proved drawable. An empty part gives nullptr too, so a
// caller draws just when it gets a pointer.
const GpuMesh* Resources::Drawable(const DrawItem& item, SubMesh& sub) {
    if (!item.mesh)
        return nullptr;
    const GpuMesh* gpu = Mesh(*item.mesh);
    if (!gpu)
        return nullptr;
    sub = item.mesh->GetSubMesh(item.subMesh);
    return sub.indexCount == 0 ? nullptr : gpu;
}

void DrawSubMesh(const GpuMesh& mesh, const SubMesh& sub) {
    // The vertex array remembers its index buffer, so nothing else is bound. The offset is in
    // bytes: firstIndex 6 starts at byte 24, as an index takes 4.
    glBindVertexArray(mesh.vao.Id());
    glDrawElements(GL_TRIANGLES, GLsizei(sub.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(std::size_t(sub.firstIndex) * 4));
}

const GpuMesh* Resources::Mesh(const eng::Mesh& mesh) {
    GpuSlot& slot = mesh.Gpu();
    if (auto* current = Current<GpuMesh>(slot, mesh.Version())) {
        return current->valid ? current : nullptr;
    }
    auto gpu = std::make_unique<GpuMesh>();
    gpu->context = context_;
    // The copy is stored unusable under the current version: the next call finds it through
    // Current and returns before the warning. An empty mesh is passed over silently.
    if (!mesh.Valid() || mesh.positions.empty()) {
        if (!mesh.positions.empty()) {
            log::Warning("Mesh '{0}' is not drawn: its arrays or indices do not match", mesh.name);
        }
        slot.Set(std::move(gpu), mesh.Version());
        return nullptr;
    }
    std::vector<PackedVertex> packed(mesh.positions.size());
    for (std::size_t i = 0; i < packed.size(); ++i) {
        Vec3 p = mesh.positions[i];
        // Absent arrays get neutral values, an upward normal, white and uv 0, so each vertex fills
        // the one layout.
        Vec3 n = mesh.normals.empty() ? Vec3(0, 1, 0) : mesh.normals[i];
        Color c = mesh.colors.empty() ? Color::White() : mesh.colors[i];
        Vec2 uv = mesh.uvs.empty() ? Vec2(0.0f) : mesh.uvs[i];
        packed[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {c.r, c.g, c.b, c.a}, {uv.x, uv.y}};
    }
    gpu->vao = MakeVertexArray(context_);
    gpu->vertices = MakeBuffer(context_);
    gpu->indices = MakeBuffer(context_);
    glBindVertexArray(gpu->vao.Id());
    glBindBuffer(GL_ARRAY_BUFFER, gpu->vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(packed.size() * sizeof(PackedVertex)), packed.data(),
                 GL_STATIC_DRAW);
    // This binding is recorded in the bound vertex array, which is why that one is bound first and
    // released only at the end.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    auto attrib = [](GLuint slotIndex, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(slotIndex);
        glVertexAttribPointer(slotIndex, size, GL_FLOAT, GL_FALSE, sizeof(PackedVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attrib(0, 3, offsetof(PackedVertex, pos));
    attrib(1, 3, offsetof(PackedVertex, normal));
    attrib(2, 4, offsetof(PackedVertex, color));
    attrib(3, 2, offsetof(PackedVertex, uv));
    glBindVertexArray(0);
    gpu->valid = true;
    // Taken before the move, which leaves gpu empty.
    auto* result = gpu.get();
    slot.Set(std::move(gpu), mesh.Version());
    return result;
}

GLuint Resources::Texture(const eng::Texture* texture) {
    if (!texture)
        return 0;
    if (texture->IsRenderTarget()) {
        GpuTarget* target = Target(static_cast<const RenderTexture&>(*texture));
        return target && target->complete ? target->color.Id() : White();
    }
    GpuSlot& slot = texture->Gpu();
    if (auto* current = Current<GpuTexture>(slot, texture->Version()))
        return current->texture.Id();
    // Re-uploads reuse the old GL name when this context made it.
    auto* old = dynamic_cast<GpuTexture*>(slot.Get());
    std::unique_ptr<GpuTexture> gpu;
    if (old && old->context.Key() == context_.Key() && old->context.Alive()) {
        // The name moves out of the old copy before slot.Set replaces it, so dropping that copy
        // does not delete the texture.
        gpu = std::make_unique<GpuTexture>(std::move(*old));
    } else {
        gpu = std::make_unique<GpuTexture>();
        gpu->context = context_;
        gpu->texture = MakeTexture(context_);
    }
    BindForUpload(gpu->texture.Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    auto pixels = texture->Pixels();
    bool hasPixels = !pixels.empty() && texture->Width() > 0 && texture->Height() > 0;
    if (hasPixels) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels.data());
    } else {
        const std::uint8_t clear[4] = {0, 0, 0, 0};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear);
    }
    SetSampling(*texture);
    // Has to match the test in SetSampling: a mipmapping filter on a texture without its smaller
    // levels makes it incomplete.
    if (texture->MipMaps() || texture->Filter() == FilterMode::Trilinear) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    GLuint id = gpu->texture.Id();
    slot.Set(std::move(gpu), texture->Version());
    return id;
}

// Unlike Mesh, this gives back even a copy that cannot be drawn into, so callers test `complete`.
// The size is compared besides the version.
GpuTarget* Resources::Target(const RenderTexture& target) {
    GpuSlot& slot = target.Gpu();
    auto* existing = Current<GpuTarget>(slot, target.Version());
    if (existing && existing->width == target.Width() && existing->height == target.Height()) {
        return existing;
    }
    auto gpu = std::make_unique<GpuTarget>();
    gpu->context = context_;
    gpu->width = target.Width();
    gpu->height = target.Height();
    if (gpu->width <= 0 || gpu->height <= 0) {
        slot.Set(std::move(gpu), target.Version());
        return static_cast<GpuTarget*>(slot.Get());
    }
    gpu->fbo = MakeFramebuffer(context_);
    gpu->color = MakeTexture(context_);
    gpu->depth = MakeRenderbuffer(context_);
    BindForUpload(gpu->color.Id());
    // Null data only reserves storage; the contents are undefined until something is drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, gpu->width, gpu->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    SetSampling(target);
    glBindRenderbuffer(GL_RENDERBUFFER, gpu->depth.Id());
    glRenderbufferStorage(GL_RENDERBUFFER,
                          target.DepthBits() == 24 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                          gpu->width, gpu->height);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu->fbo.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu->color.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              gpu->depth.Id());
    gpu->complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!gpu->complete) {
        log::Warning("Render target '{0}' ({1}x{2}) could not be made; nothing is drawn into it",
                     target.Name(), gpu->width, gpu->height);
    }
    slot.Set(std::move(gpu), target.Version());
    return static_cast<GpuTarget*>(slot.Get());
}

// Made on first use and kept; Texture also hands it out for a render target that is not complete.
GLuint Resources::White() {
    if (!white_) {
        white_ = MakeTexture(context_);
        BindForUpload(white_.Id());
        const std::uint8_t white[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return white_.Id();
}

}  // namespace eng::gl
