/*
 * Turns the rendered scene into the finished picture with fullscreen passes. Run first has
 * HalfSize shrink the scene into mips_[0] for bloom, half_ for depth of field, or both; Bloom and
 * DepthBlur read those targets, so they have to come after it, and one composite pass mixes their
 * results with the scene. The free functions work out blur weights on the CPU and pack them into
 * few texture reads. Targets and programs are kept in members between frames, and Crt is a
 * separate pass over a picture given by the caller.
 */
#include "engine/gl/gl_post_chain.h"

#include <algorithm>
#include <cmath>

#include "engine/gl/gl_shaders.h"

namespace eng::gl {

namespace {
constexpr int kMaxBloomLevels = 6;
constexpr GLenum kHdr = GL_R11F_G11F_B10F;
}  // namespace

// The result is symmetric about its middle entry and adds up to about 1, so blurring keeps the
// brightness. With `both`, a pass at `radius` and one at half of it are folded into one: radius 2
// gives 19 and 11 entries, folded into 29.
std::vector<float> DepthOfFieldKernel(float radius, bool both) {
    // One 9-tap pass at steps of `step` texels: each tap a filtered read, so it spreads
    // over the two texels either side of where it lands.
    constexpr float kWeights[5] = {0.227027f, 0.1945946f, 0.1216216f, 0.054054f, 0.016216f};
    auto pass = [&](float step) {
        int reach = int(std::ceil(4.0f * step)) + 1;
        std::vector<float> k(std::size_t(2 * reach + 1), 0.0f);
        for (int i = -4; i <= 4; ++i) {
            float at = step * float(i);
            // floor, not a cast, so that taps left of the middle split the right way: -1.5 gives
            // texel -2 and f 0.5, so texels -2 and -1 get half the weight each.
            int left = int(std::floor(at));
            float f = at - float(left);
            float w = kWeights[std::abs(i)];
            k[std::size_t(left + reach)] += w * (1.0f - f);
            if (f > 0.0f)
                k[std::size_t(left + 1 + reach)] += w * f;
        }
        return k;
    };
    std::vector<float> first = pass(radius);
    if (!both)
        return first;
    std::vector<float> second = pass(radius * 0.5f);
    std::vector<float> folded(first.size() + second.size() - 1, 0.0f);
    for (std::size_t i = 0; i < first.size(); ++i) {
        for (std::size_t j = 0; j < second.size(); ++j)
            folded[i + j] += first[i] * second[j];
    }
    return folded;
}

// Merges neighbouring texels into one linearly filtered read placed at their weighted mean.
// Weights 1, 4, 6, 4, 1 over 16 become reads at -1.2, 0 and 1.2 with weights 0.3125, 0.375 and
// 0.3125. The kernel has to be symmetric, because the left half is mirrored from the right. An
// empty kernel, or one needing more than kMax reads, comes back with count 0.
BlurTaps MakeBlurTaps(std::span<const float> kernel) {
    BlurTaps taps;
    taps.count = 0;
    int n = int(kernel.size());
    if (n == 0)
        return taps;
    // Texel j of the kernel lies `first + j` texels from where the tap is centred.
    float first = -float(n - 1) * 0.5f;
    bool odd = n % 2 == 1;
    int middle = n / 2;  // the middle texel (odd), or the first past the middle (even)
    int perSide = (middle + 1) / 2;
    int count = (odd ? 1 : 0) + 2 * perSide;
    if (count > BlurTaps::kMax)
        return taps;
    auto weight = [&](int j) { return j >= 0 && j < n ? kernel[std::size_t(j)] : 0.0f; };
    // Outward from the middle: the middle texel alone (odd), then pairs.
    std::vector<std::pair<float, float>> right;
    for (int j = odd ? middle + 1 : middle; j < n; j += 2) {
        float a = weight(j), b = weight(j + 1);
        float oa = first + float(j), ob = oa + 1.0f;
        // A pair with no weight keeps its first texel's offset instead of dividing by zero.
        right.push_back({a + b > 0.0f ? (oa * a + ob * b) / (a + b) : oa, a + b});
    }
    int slot = 0;
    for (auto it = right.rbegin(); it != right.rend(); ++it, ++slot) {
        taps.offsets[std::size_t(slot)] = -it->first;
        taps.weights[std::size_t(slot)] = it->second;
    }
    if (odd) {
        taps.offsets[std::size_t(slot)] = 0.0f;
        taps.weights[std::size_t(slot)] = weight(middle);
        ++slot;
    }
    for (const auto& [offset, w] : right) {
        taps.offsets[std::size_t(slot)] = offset;
        taps.weights[std::size_t(slot)] = w;
        ++slot;
    }
    taps.count = slot;
    return taps;
}

// A pixel of the halved picture sits on the border between two source texels, so each weight is
// shared between the two neighbours. The list grows by one, an odd length turns even, and
// MakeBlurTaps then centres it on that border: a single weight 1 becomes reads at -0.5 and 0.5.
std::vector<float> HalveKernel(std::span<const float> kernel) {
    std::vector<float> out(kernel.size() + 1, 0.0f);
    for (std::size_t i = 0; i < kernel.size(); ++i) {
        out[i] += 0.5f * kernel[i];
        out[i + 1] += 0.5f * kernel[i];
    }
    return out;
}

PostChain::PostChain(LifeHandle ctx)
    : ctx_(std::move(ctx)),
      prefilter_("bloom prefilter", shaders::FullscreenVertex(), shaders::BloomPrefilterFragment(),
                 ctx_),
      copy_("copy", shaders::FullscreenVertex(), shaders::CopyFragment(), ctx_),
      down_("downsample", shaders::FullscreenVertex(), shaders::DownsampleFragment(), ctx_),
      up_("upsample", shaders::FullscreenVertex(), shaders::UpsampleFragment(), ctx_),
      crt_("crt", shaders::FullscreenVertex(), shaders::CrtFragment(), ctx_) {
    vao_ = MakeVertexArray(ctx_);
}

Program* PostChain::CompositeFor(const shaders::CompositeFeatures& features) {
    auto& slot = composites_[features.Key()];
    if (!slot) {
        slot = std::make_unique<Program>("composite", shaders::FullscreenVertex(),
                                         shaders::CompositeFragment(features), ctx_);
    }
    return slot->Valid() ? slot.get() : nullptr;
}

// vao_ has no attributes set here, so the vertex shader has to place the three corners by vertex
// index; a core profile context still needs a vertex array bound to draw.
void PostChain::Fullscreen() const {
    glBindVertexArray(vao_.Id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Writes the bloom source into mips_[0] and, when `plain` is set, a plain copy into half_, in one
// pass when both are wanted. On false, Run drops both effects for the frame.
bool PostChain::HalfSize(const RenderFrame& frame, const ColorTarget& scene, bool bloom,
                         bool plain) {
    const PostSettings& s = frame.post;
    int w = std::max(scene.width / 2, 1), h = std::max(scene.height / 2, 1);
    if (plain && !half_.Ensure(w, h, kHdr, false, ctx_))
        return false;
    if (bloom) {
        mips_.resize(kMaxBloomLevels);
        ups_.resize(kMaxBloomLevels);
        if (!mips_[0].Ensure(w, h, kHdr, false, ctx_))
            return false;
    }
    // One filtered read at the middle of each half-size pixel is the mean of the four
    // picture pixels under it, for both copies.
    if (!bloom) {
        half_.Bind();
        copy_.Use();
        copy_.SetTexture("uSource", 0, scene.color.Id());
        Fullscreen();
        return true;
    }
    GLuint tight = mips_[0].color.Id(), copy = plain ? half_.color.Id() : 0;
    const int made[2] = {mips_[0].generation, plain ? half_.generation : -1};
    // A framebuffer holds on to the textures it was given, so it is built again when a target's
    // generation changes or when the plain copy comes or goes, which the -1 marks.
    if (!both_ || bothMade_[0] != made[0] || bothMade_[1] != made[1]) {
        both_ = MakeFramebuffer(ctx_);
        glBindFramebuffer(GL_FRAMEBUFFER, both_.Id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tight, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, copy, 0);
        const GLenum buffers[2] = {GL_COLOR_ATTACHMENT0,
                                   copy ? GLenum(GL_COLOR_ATTACHMENT1) : GLenum(GL_NONE)};
        glDrawBuffers(2, buffers);
        bothMade_[0] = made[0];
        bothMade_[1] = made[1];
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // Emptied so that the next call builds it again instead of drawing into an incomplete
            // framebuffer.
            both_.Reset();
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, both_.Id());
    glViewport(0, 0, w, h);
    prefilter_.Use();
    prefilter_.SetTexture("uSource", 0, scene.color.Id());
    prefilter_.Set("uThreshold", std::fmax(s.bloomThreshold, 0.0f));
    // In stops: 1 doubles the light, -1 halves it. The composite gets the same factor.
    prefilter_.Set("uExposure", s.colorAdjust ? std::exp2(s.postExposure) : 1.0f);
    Fullscreen();
    return true;
}

// Needs mips_[0] filled by HalfSize in this frame. Halving stops below 8 pixels a side or at six
// levels: a 320x180 scene gives 160x90, 80x45, 40x22 and 20x11, four levels, as 10x5 is too small.
PostChain::Glow PostChain::Bloom(const RenderFrame& frame) {
    const PostSettings& s = frame.post;
    Glow glow;
    glow.tight = mips_[0].color.Id();
    int w = mips_[0].width, h = mips_[0].height;
    int levels = 1;
    for (int i = 1; i < kMaxBloomLevels; ++i) {
        w = std::max(w / 2, 1);
        h = std::max(h / 2, 1);
        if (w < 8 || h < 8)
            break;
        mips_[std::size_t(i)].Ensure(w, h, kHdr, false, ctx_);
        ups_[std::size_t(i)].Ensure(w, h, kHdr, false, ctx_);
        ++levels;
    }
    if (levels < 2)
        return glow;

    down_.Use();
    for (int i = 1; i < levels; ++i) {
        const ColorTarget& src = mips_[std::size_t(i - 1)];
        mips_[std::size_t(i)].Bind();
        down_.SetTexture("uSource", 0, src.color.Id());
        down_.Set("uTexel", Vec2(1.0f / float(src.width), 1.0f / float(src.height)));
        Fullscreen();
    }
    // Walk back up: each level blends its own glow with the wider one below it. The last
    // step, onto the tight half-size glow, happens in the composite.
    float scatter = 0.35f + 0.6f * s.bloomScatter;
    up_.Use();
    GLuint lower = mips_[std::size_t(levels - 1)].color.Id();
    Int2 lowerSize(mips_[std::size_t(levels - 1)].width, mips_[std::size_t(levels - 1)].height);
    // Drawn into ups_ because a pass must not read the texture it draws into, and mips_[i] is one
    // of its inputs. With two levels the loop doesn't run and the lowest mip is the wide glow.
    for (int i = levels - 2; i >= 1; --i) {
        ColorTarget& dst = ups_[std::size_t(i)];
        dst.Bind();
        up_.SetTexture("uSource", 0, lower);
        up_.SetTexture("uHigher", 1, mips_[std::size_t(i)].color.Id());
        up_.Set("uTexel", Vec2(0.5f / float(lowerSize.x), 0.5f / float(lowerSize.y)));
        up_.Set("uScatter", scatter);
        Fullscreen();
        lower = dst.color.Id();
        lowerSize = {dst.width, dst.height};
    }
    glow.wide = lower;
    glow.scatter = scatter;
    return glow;
}

Program* PostChain::BlurFor(int taps) {
    auto& slot = blurs_[taps];
    if (!slot) {
        slot = std::make_unique<Program>("blur", shaders::FullscreenVertex(),
                                         shaders::BlurFragment(taps), ctx_);
    }
    return slot->Valid() ? slot.get() : nullptr;
}

// Blurs half_ one axis at a time and returns the texture with the result, or 0 when a target or
// program can't be made, which switches depth of field off in the composite. At a half height of
// 540 and dofMaxRadius 1 the radius is 2.4 texels.
GLuint PostChain::DepthBlur(const RenderFrame& frame) {
    int w = half_.width, h = half_.height;
    // The radius follows the picture height so the look is the same at every size.
    float radius = frame.post.dofMaxRadius * float(h) / 360.0f * 1.6f;
    auto pass = [&](const ColorTarget& from, const ColorTarget& to, Vec2 step,
                    const BlurTaps& taps) {
        Program* blur = BlurFor(taps.count);
        if (!blur)
            return false;
        to.Bind();
        blur->Use();
        blur->SetTexture("uSource", 0, from.color.Id());
        blur->Set("uStep", step);
        blur->Set("uOffsets", std::span<const float>(taps.offsets.data(), std::size_t(taps.count)));
        blur->Set("uWeights", std::span<const float>(taps.weights.data(), std::size_t(taps.count)));
        Fullscreen();
        return true;
    };
    // One source texel along each axis. wide_ keeps the full height h even when its width is
    // halved, so `down` fits it.
    Vec2 across(1.0f / float(w), 0.0f), down(0.0f, 1.0f / float(h));
    // Each pass blurs one axis and halves it: the blur is wide, so a quarter-size picture
    // carries it. Its steps are a little shorter than at half size, since the filtered
    // read of the smaller picture in the composite spreads it a little more.
    BlurTaps halving = MakeBlurTaps(HalveKernel(DepthOfFieldKernel(radius * 0.97f)));
    int qw = std::max(w / 2, 1), qh = std::max(h / 2, 1);
    if (halving.count > 0 && wide_.Ensure(qw, h, kHdr, false, ctx_) &&
        small_.Ensure(qw, qh, kHdr, false, ctx_)) {
        if (!pass(half_, wide_, across, halving) || !pass(wide_, small_, down, halving))
            return 0;
        return small_.color.Id();
    }
    // Too wide for that (a very large picture): both blurs one after the other, at half
    // size.
    if (!wide_.Ensure(w, h, kHdr, false, ctx_))
        return 0;
    // Same two steps as the folded kernel. half_ is both the source and the end of each round, so
    // the second round goes on from the first; bloom has its own copy in mips_[0] and is not
    // affected.
    for (float step : {radius, radius * 0.5f}) {
        BlurTaps taps = MakeBlurTaps(DepthOfFieldKernel(step, false));
        if (!pass(half_, wide_, across, taps) || !pass(wide_, half_, down, taps))
            return 0;
    }
    return half_.color.Id();
}

void PostChain::Run(const RenderFrame& frame, const ColorTarget& scene, GLuint out,
                    RectInt outRect) {
    const PostSettings& s = frame.post;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    bool bloom = s.bloom && prefilter_.Valid() && down_.Valid() && up_.Valid();
    bool dof = s.depthOfField && scene.depth && copy_.Valid();
    Glow glow;
    GLuint blur = 0;
    if ((bloom || dof) && HalfSize(frame, scene, bloom, dof)) {
        if (bloom)
            glow = Bloom(frame);
        if (dof)
            blur = DepthBlur(frame);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, out);
    glViewport(outRect.x, outRect.y, outRect.width, outRect.height);
    // Taken from what was really made: an effect that could not be prepared has texture 0 and is
    // left out of the shader.
    shaders::CompositeFeatures features;
    features.distort = s.lensDistortion;
    features.depthOfField = blur != 0;
    features.bloom = glow.tight != 0;
    features.adjust = s.colorAdjust;
    features.tonemap =
        s.tonemap == TonemapMode::Neutral ? 1 : (s.tonemap == TonemapMode::Aces ? 2 : 0);
    features.vignette = s.vignette;
    features.grain = s.filmGrain;
    Program* program = CompositeFor(features);
    if (!program)
        return;
    Program& c = *program;
    c.Use();
    c.SetTexture("uScene", 0, scene.color.Id());
    c.SetTexture("uDepth", 1, scene.depth.Id());
    c.SetTexture("uBloomTight", 2, glow.tight);
    c.SetTexture("uBloomWide", 3, glow.wide ? glow.wide : glow.tight);
    c.SetTexture("uBlur", 4, blur);
    c.Set("uResolution", Vec2(float(outRect.width), float(outRect.height)));
    c.Set("uTime", frame.time);
    c.Set("uDistortAmount", s.distortionIntensity);
    c.Set("uDistortScale", s.distortionScale);
    c.Set("uDofRange", Vec2(s.dofStart, s.dofEnd));
    c.Set("uClip", Vec2(frame.camera.nearClip, frame.camera.farClip));
    c.Set("uBloomScatter", glow.scatter);
    c.Set("uBloomIntensity", s.bloomIntensity);
    c.Set("uBloomTint", Vec3(s.bloomTint.r, s.bloomTint.g, s.bloomTint.b));
    c.Set("uExposure", s.colorAdjust ? std::exp2(s.postExposure) : 1.0f);
    c.Set("uContrast", 1.0f + s.contrast / 100.0f);
    c.Set("uSaturation", 1.0f + s.saturation / 100.0f);
    c.Set("uFilter", Vec3(s.colorFilter.r, s.colorFilter.g, s.colorFilter.b));
    c.Set("uVignetteColor", Vec3(s.vignetteColor.r, s.vignetteColor.g, s.vignetteColor.b));
    c.Set("uVignetteCenter", s.vignetteCenter);
    c.Set("uVignetteIntensity", s.vignetteIntensity);
    c.Set("uVignetteSmoothness", s.vignetteSmoothness);
    c.Set("uGrainIntensity", s.grainIntensity);
    c.Set("uGrainResponse", s.grainResponse);
    Fullscreen();
    glBindVertexArray(0);
}

// `source` must not be the texture behind `out`, since GL leaves reading a texture while drawing
// into it undefined. uResolution gets the source's size, not the output rect's as in Run. Nothing
// is drawn when the shader failed to build.
void PostChain::Crt(const CrtSettings& crt, GLuint source, Int2 sourceSize, GLuint out,
                    RectInt outRect) {
    if (!crt_.Valid())
        return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindFramebuffer(GL_FRAMEBUFFER, out);
    glViewport(outRect.x, outRect.y, outRect.width, outRect.height);
    crt_.Use();
    crt_.SetTexture("uSource", 0, source);
    crt_.Set("uResolution", Vec2(float(sourceSize.x), float(sourceSize.y)));
    crt_.Set("uCurvature", crt.curvature);
    crt_.Set("uScanlines", Clamp01(crt.scanlines));
    crt_.Set("uMask", Clamp01(crt.mask));
    Fullscreen();
    glBindVertexArray(0);
}

}  // namespace eng::gl
