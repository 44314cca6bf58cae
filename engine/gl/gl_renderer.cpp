/*
 * Draws a camera's picture in a fixed order: shadow map, lit scene into the HDR target, then
 * post-processing and 2D layers into the destination. hdr_ and ldr_ are as large as the viewport
 * and kept between calls. Bind turns a render texture or the window into a framebuffer name and
 * size for both drawing methods, and reading back clips the wanted block to what the source holds.
 */
#include "engine/gl/gl_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/render/render_texture.h"

namespace eng::gl {

std::unique_ptr<GlRenderer> GlRenderer::Create() {
    int major = 0, minor = 0;
    // GL_MAJOR_VERSION can be queried only from GL 3.0 on; an older context leaves both numbers at
    // 0 and is refused below, where 4.1 counts as 41.
    if (epoxy_gl_version() >= 33) {
        glGetIntegerv(GL_MAJOR_VERSION, &major);
        glGetIntegerv(GL_MINOR_VERSION, &minor);
    }
    if (major * 10 + minor < 33) {
        log::Error("OpenGL 3.3 is needed; this context offers {0}.{1}", major, minor);
        return nullptr;
    }
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    log::Info("OpenGL {0}.{1} on {2}", major, minor, renderer ? renderer : "unknown");
    return std::make_unique<GlRenderer>(Key{});
}

GlRenderer::GlRenderer(Key)
    : resources_(alive_.Handle()),
      shadows_(alive_.Handle()),
      scene_(alive_.Handle()),
      post_(alive_.Handle()),
      draw2d_(alive_.Handle()) {}

GlRenderer::~GlRenderer() {
    // Members delete their own objects while the context is still current; everything made
    // for scene-owned meshes and textures is left to the context's teardown.
    alive_.End();
}

// Leaves the binding to the caller and only finds the framebuffer name and size, with 0 for the
// window. An empty size is refused, so both sides are at least 1, which std::clamp in Render needs
// of its upper bounds.
bool GlRenderer::Bind(RenderTexture* target, Int2 screenSize, GLuint& fbo, Int2& size) {
    if (target) {
        GpuTarget* gpu = resources_.Target(*target);
        if (!gpu || !gpu->complete)
            return false;
        fbo = gpu->fbo.Id();
        size = {gpu->width, gpu->height};
    } else {
        fbo = 0;
        size = screenSize;
    }
    return size.x > 0 && size.y > 0;
}

void GlRenderer::Render(const RenderFrame& frame, RenderTexture* target) {
    GLuint fbo = 0;
    Int2 size;
    if (!Bind(target, frame.targetSize, fbo, size))
        return;
    const Rect& v = frame.camera.viewport;
    // The viewport is given in fractions of the target: x 0.5 and width 0.5 on 1280 pixels give a
    // rect from 640, 640 wide.
    RectInt vp{int(std::lround(v.x * float(size.x))), int(std::lround(v.y * float(size.y))),
               int(std::lround(v.width * float(size.x))),
               int(std::lround(v.height * float(size.y)))};
    vp.width = std::clamp(vp.width, 1, size.x);
    vp.height = std::clamp(vp.height, 1, size.y);

    const ShadowPass* shadows = shadows_.Render(frame, resources_) ? &shadows_ : nullptr;
    if (!hdr_.Ensure(vp.width, vp.height, GL_RGBA16F, true, alive_.Handle()))
        return;
    hdr_.Bind();
    scene_.Render(frame, hdr_, resources_, shadows);

    // Screen-space canvases belong to the camera's picture (the CRT bends them too);
    // overlay canvases sit on top of everything.
    std::vector<Layer2D> screenLayers, overlayLayers;
    for (const Layer2D& l : frame.layers2D) {
        (l.layer < kOverlayLayer ? screenLayers : overlayLayers).push_back(l);
    }
    // If ldr_ cannot be made, the picture still goes out through the other branch, without the CRT
    // look. Passes into ldr_ use a rect at the origin because it is only as large as the viewport;
    // the offset in vp applies from the CRT pass on.
    if (frame.post.crt.active &&
        ldr_.Ensure(vp.width, vp.height, GL_RGBA8, false, alive_.Handle())) {
        post_.Run(frame, hdr_, ldr_.fbo.Id(), {0, 0, vp.width, vp.height});
        glBindFramebuffer(GL_FRAMEBUFFER, ldr_.fbo.Id());
        draw2d_.Render(screenLayers, {0, 0, vp.width, vp.height}, resources_, frame.time);
        post_.Crt(frame.post.crt, ldr_.color.Id(), {vp.width, vp.height}, fbo, vp);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        draw2d_.Render(overlayLayers, vp, resources_, frame.time);
    } else {
        post_.Run(frame, hdr_, fbo, vp);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        draw2d_.Render(frame.layers2D, vp, resources_, frame.time);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (target)
        target->MarkRendered(frame.camera.background);
}

void GlRenderer::Render2D(Int2 targetSize, const std::vector<Layer2D>& layers,
                          RenderTexture* target) {
    GLuint fbo = 0;
    Int2 size;
    if (!Bind(target, targetSize, fbo, size))
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, size.x, size.y);
    // The whole target is cleared first, so the layers here lie over opaque black rather than over
    // a camera's picture.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw2d_.Render(layers, {0, 0, size.x, size.y}, resources_, 0.0f);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (target)
        target->MarkRendered(Color::Black());
}

namespace {

// For a non-empty block `out` gets the block's full size, and pixels outside the source keep the
// default Color32. With a source 10 wide, a block at x -2 of width 5 reads columns 0 to 2 and puts
// them at indices 2 to 4 of its row. A block wholly outside succeeds without reading.
bool ReadBlock(GLuint fbo, Int2 size, RectInt block, std::vector<Color32>& out) {
    if (block.width <= 0 || block.height <= 0)
        return false;
    out.assign(std::size_t(block.width) * std::size_t(block.height), Color32{});
    int x0 = std::max(block.x, 0), y0 = std::max(block.y, 0);
    int x1 = std::min(block.x + block.width, size.x), y1 = std::min(block.y + block.height, size.y);
    if (x1 <= x0 || y1 <= y0)
        return true;
    std::vector<Color32> part(std::size_t(x1 - x0) * std::size_t(y1 - y0));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(x0, y0, x1 - x0, y1 - y0, GL_RGBA, GL_UNSIGNED_BYTE, part.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    for (int y = y0; y < y1; ++y) {
        std::copy_n(part.begin() + std::ptrdiff_t(y - y0) * (x1 - x0), x1 - x0,
                    out.begin() + std::ptrdiff_t(y - block.y) * block.width + (x0 - block.x));
    }
    return glGetError() == GL_NO_ERROR;
}

}  // namespace

bool GlRenderer::ReadPixels(const RenderTexture& source, RectInt block, std::vector<Color32>& out) {
    GpuTarget* gpu = resources_.Target(source);
    if (!gpu || !gpu->complete)
        return false;
    return ReadBlock(gpu->fbo.Id(), {gpu->width, gpu->height}, block, out);
}

bool GlRenderer::ReadScreen(Int2 screenSize, RectInt block, std::vector<Color32>& out) {
    return ReadBlock(0, screenSize, block, out);
}

}  // namespace eng::gl
