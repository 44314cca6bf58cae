#pragma once
// Move-only owners of GL object names. Each deletes its object when it goes, but only
// while the context that made it is alive (the renderer's LifeHandle), so objects that
// outlive the window never call into a dead context.

#include <epoxy/gl.h>

#include <utility>

#include "engine/base/lifetime.h"

namespace eng::gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program, Shader };

template <Kind K>
class Handle {
public:
    Handle() = default;
    Handle(GLuint id, LifeHandle context) : id_(id), context_(std::move(context)) {}
    ~Handle() { Reset(); }
    Handle(Handle&& o) noexcept : id_(std::exchange(o.id_, 0)), context_(std::move(o.context_)) {}
    Handle& operator=(Handle&& o) noexcept {
        if (this != &o) {
            Reset();
            id_ = std::exchange(o.id_, 0);
            context_ = std::move(o.context_);
        }
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    GLuint Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

    void Reset() {
        if (id_ != 0 && context_.Alive())
            Delete(id_);
        id_ = 0;
    }

private:
    static void Delete(GLuint id) {
        if constexpr (K == Kind::Buffer)
            glDeleteBuffers(1, &id);
        if constexpr (K == Kind::VertexArray)
            glDeleteVertexArrays(1, &id);
        if constexpr (K == Kind::Texture)
            glDeleteTextures(1, &id);
        if constexpr (K == Kind::Framebuffer)
            glDeleteFramebuffers(1, &id);
        if constexpr (K == Kind::Renderbuffer)
            glDeleteRenderbuffers(1, &id);
        if constexpr (K == Kind::Program)
            glDeleteProgram(id);
        if constexpr (K == Kind::Shader)
            glDeleteShader(id);
    }

    GLuint id_ = 0;
    LifeHandle context_;
};

using Buffer = Handle<Kind::Buffer>;
using VertexArray = Handle<Kind::VertexArray>;
using TextureName = Handle<Kind::Texture>;
using Framebuffer = Handle<Kind::Framebuffer>;
using Renderbuffer = Handle<Kind::Renderbuffer>;
using ProgramName = Handle<Kind::Program>;
using ShaderName = Handle<Kind::Shader>;

// Binds a texture for creating or uploading it, on a unit no shader samples, so that
// uploads in the middle of a draw never replace a texture a draw is using.
inline void BindForUpload(GLuint texture) {
    glActiveTexture(GL_TEXTURE15);
    glBindTexture(GL_TEXTURE_2D, texture);
}

// Makers that return owned names.
Buffer MakeBuffer(const LifeHandle& ctx);
VertexArray MakeVertexArray(const LifeHandle& ctx);
TextureName MakeTexture(const LifeHandle& ctx);
Framebuffer MakeFramebuffer(const LifeHandle& ctx);
Renderbuffer MakeRenderbuffer(const LifeHandle& ctx);

}  // namespace eng::gl
