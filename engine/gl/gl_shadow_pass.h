#pragma once
// The sun's shadow map: depth of every shadow caster seen from the sun, over a square that
// covers the camera's view out to the shadow distance. The square moves in whole texels so
// shadow edges do not crawl as the camera moves.

#include "engine/gl/gl_handles.h"
#include "engine/gl/gl_program.h"
#include "engine/render/render_frame.h"

namespace eng::gl {

class Resources;

class ShadowPass {
public:
    ShadowPass(const LifeHandle& ctx, int size = 2048);

    // Draws the casters; false when the frame has no shadows (then nothing is bound).
    bool Render(const RenderFrame& frame, Resources& resources);

    GLuint DepthTexture() const { return depth_.Id(); }
    const Mat4& LightViewProjection() const { return lightViewProj_; }
    // World size of one texel, for the receivers' bias.
    float TexelWorldSize() const { return texelWorld_; }
    int Size() const { return size_; }

    // The light's view-projection for a frame (also used by tests of the fit).
    static Mat4 FitLight(const FrameCamera& camera, const FrameSun& sun, int mapSize,
                         float* texelWorld = nullptr);

private:
    int size_;
    TextureName depth_;
    Framebuffer fbo_;
    Program program_;
    Mat4 lightViewProj_{1.0f};
    float texelWorld_ = 0.0f;
};

}  // namespace eng::gl
