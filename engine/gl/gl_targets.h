#pragma once
// Off-screen colour buffers the renderer draws its intermediate pictures into, remade
// when the picture size changes.

#include "engine/gl/gl_handles.h"

namespace eng::gl {

struct ColorTarget {
    Framebuffer fbo;
    TextureName color;
    TextureName depth;  // only when made with depth
    int width = 0, height = 0;
    // Counts the times the buffer was made: anything that refers to its textures (another
    // framebuffer) must follow a new one.
    int generation = 0;

    // Makes (or keeps, when the size and format already match) the buffer.
    bool Ensure(int w, int h, GLenum format, bool withDepth, const LifeHandle& ctx);
    void Bind() const;

private:
    GLenum format_ = 0;
    bool withDepth_ = false;
};

}  // namespace eng::gl
