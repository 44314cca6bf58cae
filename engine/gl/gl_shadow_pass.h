#pragma once
// The sun's shadow map: depth of every shadow caster seen from the sun, over a square that
// covers the camera's view out to the shadow distance. The square moves in whole texels so
// shadow edges do not crawl as the camera moves. The map is drawn again only when what it
// shows changes: the sun's fit over the view, or any caster (added, removed, moved or
// reshaped); otherwise the last one is used as it stands.

#include <cstdint>
#include <vector>

#include "engine/gl/gl_handles.h"
#include "engine/gl/gl_program.h"
#include "engine/render/mesh.h"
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
    // Times the map was drawn (not reused) so far.
    std::int64_t DrawCount() const { return draws_; }

    // The light's view-projection for a frame (also used by tests of the fit).
    static Mat4 FitLight(const FrameCamera& camera, const FrameSun& sun, int mapSize,
                         float* texelWorld = nullptr);

private:
    // What one caster put into the map.
    struct Caster {
        const Mesh* mesh = nullptr;
        std::uint64_t version = 0;
        std::size_t vertices = 0;
        SubMesh sub;
        Mat4 world{1.0f};
        bool operator==(const Caster& o) const {
            return mesh == o.mesh && version == o.version && vertices == o.vertices &&
                   sub.firstIndex == o.sub.firstIndex && sub.indexCount == o.sub.indexCount &&
                   world == o.world;
        }
    };
    // True when the map already holds exactly these casters from this fit.
    bool Unchanged(const Mat4& lightViewProj, const std::vector<DrawItem>& casters);

    int size_;
    TextureName depth_;
    Framebuffer fbo_;
    Program program_;
    Mat4 lightViewProj_{1.0f};
    float texelWorld_ = 0.0f;
    std::vector<Caster> drawn_;
    bool valid_ = false;
    std::int64_t draws_ = 0;
};

}  // namespace eng::gl
