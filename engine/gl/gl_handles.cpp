/*
 * Asks GL for one new name per call and wraps it with the caller's context handle; the caller
 * gives the object its storage or attachments later, and a name of 0 makes an empty Handle that
 * deletes nothing.
 */
#include "engine/gl/gl_handles.h"

namespace eng::gl {

Buffer MakeBuffer(const LifeHandle& ctx) {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return {id, ctx};
}

VertexArray MakeVertexArray(const LifeHandle& ctx) {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return {id, ctx};
}

TextureName MakeTexture(const LifeHandle& ctx) {
    GLuint id = 0;
    glGenTextures(1, &id);
    return {id, ctx};
}

Framebuffer MakeFramebuffer(const LifeHandle& ctx) {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return {id, ctx};
}

Renderbuffer MakeRenderbuffer(const LifeHandle& ctx) {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    return {id, ctx};
}

}  // namespace eng::gl
