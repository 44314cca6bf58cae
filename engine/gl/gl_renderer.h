#pragma once
// The OpenGL 3.3 core renderer: shadow map, lit HDR scene pass, post-processing, the CRT
// pass and the interface's 2D layers, into the window or a render texture. It needs a
// current context for its whole life; GL objects it made stop being deleted once it goes.

#include <cstdint>
#include <memory>

#include "engine/base/lifetime.h"
#include "engine/gl/gl_draw_2d.h"
#include "engine/gl/gl_post_chain.h"
#include "engine/gl/gl_resources.h"
#include "engine/gl/gl_scene_pass.h"
#include "engine/gl/gl_shadow_pass.h"
#include "engine/gl/gl_targets.h"
#include "engine/render/render_backend.h"

namespace eng::gl {

class GlRenderer final : public RenderBackend {
public:
    // nullptr (logged) when the current context is not GL 3.3 core or better.
    static std::unique_ptr<GlRenderer> Create();
    ~GlRenderer() override;

    void Render(const RenderFrame& frame, RenderTexture* target) override;
    void Render2D(Int2 targetSize, const std::vector<Layer2D>& layers,
                  RenderTexture* target) override;
    bool ReadPixels(const RenderTexture& source, RectInt block, std::vector<Color32>& out) override;
    const char* Name() const override { return "OpenGL"; }

    // Reads the window's back buffer (rows bottom-up).
    bool ReadScreen(Int2 screenSize, RectInt block, std::vector<Color32>& out);

    LifeHandle Context() const { return alive_.Handle(); }

    // Times the sun's shadow map and the sky were drawn anew rather than reused, so far;
    // the map's count holds the times only its moving casters were drawn again, which
    // ShadowMapPartDraws counts on their own.
    std::int64_t ShadowMapDraws() const { return shadows_.DrawCount() + shadows_.PartDrawCount(); }
    std::int64_t ShadowMapPartDraws() const { return shadows_.PartDrawCount(); }
    std::int64_t SkyDraws() const { return scene_.SkyDrawCount(); }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    explicit GlRenderer(Key);

private:
    // Target framebuffer and size; false when the target cannot be drawn into.
    bool Bind(RenderTexture* target, Int2 screenSize, GLuint& fbo, Int2& size);

    Lifetime alive_{this};
    Resources resources_;
    ShadowPass shadows_;
    ScenePass scene_;
    PostChain post_;
    Draw2D draw2d_;
    ColorTarget hdr_;
    ColorTarget ldr_;
};

}  // namespace eng::gl
