#include "engine/gl/gl_post_chain.h"

#include <algorithm>
#include <cmath>

#include "engine/gl/gl_shaders.h"

namespace eng::gl {

namespace {
constexpr int kMaxBloomLevels = 6;
constexpr GLenum kHdr = GL_R11F_G11F_B10F;
}  // namespace

PostChain::PostChain(LifeHandle ctx)
    : ctx_(std::move(ctx)),
      prefilter_("bloom prefilter", shaders::FullscreenVertex(), shaders::BloomPrefilterFragment(),
                 ctx_),
      down_("downsample", shaders::FullscreenVertex(), shaders::DownsampleFragment(), ctx_),
      up_("upsample", shaders::FullscreenVertex(), shaders::UpsampleFragment(), ctx_),
      blur_("blur", shaders::FullscreenVertex(), shaders::BlurFragment(), ctx_),
      composite_("composite", shaders::FullscreenVertex(), shaders::CompositeFragment(), ctx_),
      crt_("crt", shaders::FullscreenVertex(), shaders::CrtFragment(), ctx_) {
    vao_ = MakeVertexArray(ctx_);
}

void PostChain::Fullscreen() const {
    glBindVertexArray(vao_.Id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

GLuint PostChain::Bloom(const RenderFrame& frame, const ColorTarget& scene) {
    const PostSettings& s = frame.post;
    if (!prefilter_.Valid() || !down_.Valid() || !up_.Valid())
        return 0;
    int w = std::max(scene.width / 2, 1), h = std::max(scene.height / 2, 1);
    int levels = 0;
    mips_.resize(kMaxBloomLevels);
    ups_.resize(kMaxBloomLevels);
    for (int i = 0; i < kMaxBloomLevels && (i == 0 || (w >= 8 && h >= 8)); ++i) {
        mips_[std::size_t(i)].Ensure(w, h, kHdr, false, ctx_);
        ups_[std::size_t(i)].Ensure(w, h, kHdr, false, ctx_);
        ++levels;
        w = std::max(w / 2, 1);
        h = std::max(h / 2, 1);
    }
    float exposure = s.colorAdjust ? std::exp2(s.postExposure) : 1.0f;

    mips_[0].Bind();
    prefilter_.Use();
    prefilter_.SetTexture("uSource", 0, scene.color.Id());
    prefilter_.Set("uTexel", Vec2(1.0f / float(scene.width), 1.0f / float(scene.height)));
    prefilter_.Set("uThreshold", std::fmax(s.bloomThreshold, 0.0f));
    prefilter_.Set("uExposure", exposure);
    Fullscreen();

    down_.Use();
    for (int i = 1; i < levels; ++i) {
        const ColorTarget& src = mips_[std::size_t(i - 1)];
        mips_[std::size_t(i)].Bind();
        down_.SetTexture("uSource", 0, src.color.Id());
        down_.Set("uTexel", Vec2(1.0f / float(src.width), 1.0f / float(src.height)));
        Fullscreen();
    }
    // Walk back up: each level blends its own glow with the wider one below it.
    up_.Use();
    GLuint lower = mips_[std::size_t(levels - 1)].color.Id();
    Int2 lowerSize(mips_[std::size_t(levels - 1)].width, mips_[std::size_t(levels - 1)].height);
    for (int i = levels - 2; i >= 0; --i) {
        ColorTarget& dst = ups_[std::size_t(i)];
        dst.Bind();
        up_.SetTexture("uSource", 0, lower);
        up_.SetTexture("uHigher", 1, mips_[std::size_t(i)].color.Id());
        up_.Set("uTexel", Vec2(0.5f / float(lowerSize.x), 0.5f / float(lowerSize.y)));
        up_.Set("uScatter", 0.35f + 0.6f * s.bloomScatter);
        Fullscreen();
        lower = dst.color.Id();
        lowerSize = {dst.width, dst.height};
    }
    return lower;
}

GLuint PostChain::DepthBlur(const RenderFrame& frame, const ColorTarget& scene) {
    if (!down_.Valid() || !blur_.Valid())
        return 0;
    int w = std::max(scene.width / 2, 1), h = std::max(scene.height / 2, 1);
    blurA_.Ensure(w, h, kHdr, false, ctx_);
    blurB_.Ensure(w, h, kHdr, false, ctx_);
    blurA_.Bind();
    down_.Use();
    down_.SetTexture("uSource", 0, scene.color.Id());
    down_.Set("uTexel", Vec2(0.5f / float(scene.width), 0.5f / float(scene.height)));
    Fullscreen();
    // Blur radius follows the picture height so the look is the same at every size.
    float radius = frame.post.dofMaxRadius * float(h) / 360.0f * 1.6f;
    blur_.Use();
    for (int pass = 0; pass < 2; ++pass) {
        float r = radius * (pass == 0 ? 1.0f : 0.5f);
        blurB_.Bind();
        blur_.SetTexture("uSource", 0, blurA_.color.Id());
        blur_.Set("uStep", Vec2(r / float(w), 0.0f));
        Fullscreen();
        blurA_.Bind();
        blur_.SetTexture("uSource", 0, blurB_.color.Id());
        blur_.Set("uStep", Vec2(0.0f, r / float(h)));
        Fullscreen();
    }
    return blurA_.color.Id();
}

void PostChain::Run(const RenderFrame& frame, const ColorTarget& scene, GLuint out,
                    RectInt outRect) {
    const PostSettings& s = frame.post;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    GLuint bloom = s.bloom ? Bloom(frame, scene) : 0;
    GLuint blur = s.depthOfField && scene.depth ? DepthBlur(frame, scene) : 0;

    glBindFramebuffer(GL_FRAMEBUFFER, out);
    glViewport(outRect.x, outRect.y, outRect.width, outRect.height);
    if (!composite_.Valid())
        return;
    Program& c = composite_;
    c.Use();
    c.SetTexture("uScene", 0, scene.color.Id());
    c.SetTexture("uDepth", 1, scene.depth.Id());
    c.SetTexture("uBloom", 2, bloom);
    c.SetTexture("uBlur", 3, blur);
    c.Set("uResolution", Vec2(float(outRect.width), float(outRect.height)));
    c.Set("uTime", frame.time);
    c.Set("uDistort", s.lensDistortion ? 1 : 0);
    c.Set("uDistortAmount", s.distortionIntensity);
    c.Set("uDistortScale", s.distortionScale);
    c.Set("uDof", blur ? 1 : 0);
    c.Set("uDofRange", Vec2(s.dofStart, s.dofEnd));
    c.Set("uClip", Vec2(frame.camera.nearClip, frame.camera.farClip));
    c.Set("uBloomOn", bloom ? 1 : 0);
    c.Set("uBloomIntensity", s.bloomIntensity);
    c.Set("uBloomTint", Vec3(s.bloomTint.r, s.bloomTint.g, s.bloomTint.b));
    c.Set("uExposure", s.colorAdjust ? std::exp2(s.postExposure) : 1.0f);
    c.Set("uAdjust", s.colorAdjust ? 1 : 0);
    c.Set("uContrast", 1.0f + s.contrast / 100.0f);
    c.Set("uSaturation", 1.0f + s.saturation / 100.0f);
    c.Set("uFilter", Vec3(s.colorFilter.r, s.colorFilter.g, s.colorFilter.b));
    c.Set("uTonemap",
          s.tonemap == TonemapMode::Neutral ? 1 : (s.tonemap == TonemapMode::Aces ? 2 : 0));
    c.Set("uVignette", s.vignette ? 1 : 0);
    c.Set("uVignetteColor", Vec3(s.vignetteColor.r, s.vignetteColor.g, s.vignetteColor.b));
    c.Set("uVignetteCenter", s.vignetteCenter);
    c.Set("uVignetteIntensity", s.vignetteIntensity);
    c.Set("uVignetteSmoothness", s.vignetteSmoothness);
    c.Set("uGrain", s.filmGrain ? 1 : 0);
    c.Set("uGrainIntensity", s.grainIntensity);
    c.Set("uGrainResponse", s.grainResponse);
    Fullscreen();
    glBindVertexArray(0);
}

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
