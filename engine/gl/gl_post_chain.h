#pragma once
// Post-processing of the HDR picture into a display picture: bloom (a chain of ever
// smaller blurred copies of the bright parts), gaussian depth of field, then one
// composite pass for exposure, colour adjustments, tonemapping, vignette, film grain and
// lens distortion. The CRT look is a separate pass over the finished display picture.

#include <vector>

#include "engine/gl/gl_handles.h"
#include "engine/gl/gl_program.h"
#include "engine/gl/gl_targets.h"
#include "engine/render/render_frame.h"

namespace eng::gl {

class PostChain {
public:
    explicit PostChain(LifeHandle ctx);

    // Reads the HDR colour and depth of `scene`; writes into the framebuffer `out` of
    // outSize (its viewport rect given in pixels).
    void Run(const RenderFrame& frame, const ColorTarget& scene, GLuint out, RectInt outRect);
    // The CRT pass from a display picture into `out`.
    void Crt(const CrtSettings& crt, GLuint source, Int2 sourceSize, GLuint out, RectInt outRect);

private:
    GLuint Bloom(const RenderFrame& frame, const ColorTarget& scene);
    GLuint DepthBlur(const RenderFrame& frame, const ColorTarget& scene);
    void Fullscreen() const;

    LifeHandle ctx_;
    Program prefilter_, down_, up_, blur_, composite_, crt_;
    VertexArray vao_;
    std::vector<ColorTarget> mips_;
    std::vector<ColorTarget> ups_;
    ColorTarget blurA_, blurB_;
};

}  // namespace eng::gl
