#pragma once
// Post-processing of the HDR picture into a display picture: bloom (a chain of ever
// smaller blurred copies of the bright parts), gaussian depth of field (a half-size copy
// blurred across, then down, into a quarter-size one), then one composite pass for exposure, colour
// adjustments, tonemapping, vignette, film grain and lens distortion. The CRT look is a separate
// pass over the finished display picture.
//
// The half-size copies for bloom and for depth of field come out of one pass. Each pass is
// a wait for the one before it on a software rasteriser, so the chain keeps them few.

#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/gl/gl_handles.h"
#include "engine/gl/gl_program.h"
#include "engine/gl/gl_shaders.h"
#include "engine/gl/gl_targets.h"
#include "engine/render/render_frame.h"

namespace eng::gl {

// The depth of field's blur along one axis, as weights of the texels from -reach to
// reach: a 9-tap gaussian at steps of `radius` texels followed by one at half the steps
// (both when `both`), each tap a filtered read, folded into one kernel.
std::vector<float> DepthOfFieldKernel(float radius, bool both = true);

// Filtered taps that read a kernel: the texels of an odd-length kernel are centred on a
// texel, those of an even-length one on the edge between two. The middle texel is read
// alone, then each pair of texels outward by one filtered read between them. Offsets in
// texels from the centre; count 0 when the kernel needs more than kMax taps.
struct BlurTaps {
    static constexpr int kMax = 24;
    int count = 1;
    std::array<float, kMax> offsets{};
    std::array<float, kMax> weights{1.0f};
};
BlurTaps MakeBlurTaps(std::span<const float> kernel);
// The kernel followed by the mean of two neighbours: what a pass that halves the picture
// along the kernel's axis reads around the edge between the two texels of each output.
std::vector<float> HalveKernel(std::span<const float> kernel);

class PostChain {
public:
    explicit PostChain(LifeHandle ctx);

    // Reads the HDR colour and depth of `scene`; writes into the framebuffer `out` of
    // outSize (its viewport rect given in pixels).
    void Run(const RenderFrame& frame, const ColorTarget& scene, GLuint out, RectInt outRect);
    // The CRT pass from a display picture into `out`.
    void Crt(const CrtSettings& crt, GLuint source, Int2 sourceSize, GLuint out, RectInt outRect);

private:
    // The glow in two parts that the composite mixes by the scatter: the tight half-size
    // one and the wide one built up from the smaller copies.
    struct Glow {
        GLuint tight = 0;
        GLuint wide = 0;
        float scatter = 0.0f;
    };
    // The half-size copies: the bright parts for bloom (when `bloom`), the plain picture for
    // depth of field (when `plain`).
    bool HalfSize(const RenderFrame& frame, const ColorTarget& scene, bool bloom, bool plain);
    Glow Bloom(const RenderFrame& frame);
    GLuint DepthBlur(const RenderFrame& frame);
    Program* CompositeFor(const shaders::CompositeFeatures& features);
    // The blur program for this many taps, made when first needed.
    Program* BlurFor(int taps);
    void Fullscreen() const;

    LifeHandle ctx_;
    Program prefilter_, copy_, down_, up_, crt_;
    // One composite program per combination of effects, made when first needed.
    std::map<int, std::unique_ptr<Program>> composites_;
    std::map<int, std::unique_ptr<Program>> blurs_;
    VertexArray vao_;
    std::vector<ColorTarget> mips_;
    std::vector<ColorTarget> ups_;
    // The half-size plain picture, blurred across into wide_ (half as wide), then down into
    // small_ (a quarter of the picture's size).
    ColorTarget half_, wide_, small_;
    // Draws into the first bloom level and half_ at once; made for these generations of
    // the two.
    Framebuffer both_;
    int bothMade_[2] = {0, 0};
};

}  // namespace eng::gl
