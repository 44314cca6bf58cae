/*
 * Makes the framebuffer and textures of a ColorTarget and directs drawing into them. Ensure has to
 * succeed before Bind is of use; calling it again with the same arguments returns early.
 */
#include "engine/gl/gl_targets.h"

#include "engine/base/log.h"

namespace eng::gl {

bool ColorTarget::Ensure(int w, int h, GLenum format, bool withDepth, const LifeHandle& ctx) {
    // Clamped before the comparison below: a request for 0x720 becomes 1x720, as an attachment of
    // zero size would leave the framebuffer incomplete.
    w = w < 1 ? 1 : w;
    h = h < 1 ? 1 : h;
    // A failed attempt leaves fbo empty, so the next call tries again even when size and format
    // are the same.
    if (fbo && width == w && height == h && format_ == format && withDepth_ == withDepth) {
        return true;
    }
    width = w;
    height = h;
    ++generation;
    format_ = format;
    withDepth_ = withDepth;
    fbo = MakeFramebuffer(ctx);
    color = MakeTexture(ctx);
    BindForUpload(color.Id());
    bool floating = format == GL_RGBA16F || format == GL_R11F_G11F_B10F;
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), w, h, 0, GL_RGBA,
                 floating ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Id(), 0);
    if (withDepth) {
        depth = MakeTexture(ctx);
        BindForUpload(depth.Id());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, w, h, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        // Nearest, because blending depths across an edge would give a depth where no surface
        // lies.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Id(), 0);
    } else {
        depth.Reset();
    }
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        log::Error("An off-screen buffer of {0}x{1} could not be made", w, h);
        fbo.Reset();
    }
    return ok;
}

void ColorTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo.Id());
    // The viewport is not part of a framebuffer's state, so it has to be set with each switch of
    // target.
    glViewport(0, 0, width, height);
}

}  // namespace eng::gl
