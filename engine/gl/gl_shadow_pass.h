#pragma once
// The sun's shadow map: depth of every shadow caster seen from the sun, over a square that
// covers the camera's view out to the shadow distance. The square moves in whole texels so
// shadow edges do not crawl as the camera moves. The map is drawn again only when what it
// shows changes: the sun's fit over the view, or any caster (added, removed, moved or
// reshaped); otherwise the last one is used as it stands.
//
// Casters that only move (a windmill's turning sails) are drawn again on their own: the
// casters that keep still are kept in a second map, and where the moving ones were and
// now are, that part of the still map is copied in and the moving ones drawn over it.
// Depth is the nearest of all casters whatever the order, so the map is the same as one
// drawn whole.

#include <cstdint>
#include <vector>

#include "engine/gl/gl_handles.h"
#include "engine/gl/gl_program.h"
#include "engine/render/mesh.h"
#include "engine/render/rect.h"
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
    // Times the map was drawn whole (not reused) so far.
    std::int64_t DrawCount() const { return draws_; }
    // Times only the moving casters were drawn again.
    std::int64_t PartDrawCount() const { return partDraws_; }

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
    // How this frame's casters differ from those in the map.
    enum class Change { None, Moved, Other };
    // Compares and records the casters; with Moved, moved_ says which moved.
    Change Compare(const Mat4& lightViewProj, const std::vector<DrawItem>& casters);
    // Draws the casters (all, or those whose `moving_` flag is `moving`) into a bound map.
    void DrawCasters(const std::vector<DrawItem>& casters, Resources& resources, bool all,
                     bool moving);
    // The part of the map (in texels) a caster covers, with a margin.
    RectInt Footprint(const Caster& caster) const;
    // Draws the whole map, and the still casters' map when some casters move.
    void DrawWhole(const RenderFrame& frame, Resources& resources);
    // Copies the still map into the moving casters' footprints, old and new, and draws the
    // moving casters there.
    void DrawMoving(const RenderFrame& frame, Resources& resources,
                    const std::vector<Caster>& before);

    int size_;
    TextureName depth_;
    Framebuffer fbo_;
    // The casters that keep still, when some move.
    TextureName stillDepth_;
    Framebuffer stillFbo_;
    bool stillValid_ = false;
    std::vector<bool> moving_;
    std::vector<bool> moved_;
    Program program_;
    Mat4 lightViewProj_{1.0f};
    float texelWorld_ = 0.0f;
    std::vector<Caster> drawn_;
    bool valid_ = false;
    std::int64_t draws_ = 0;
    std::int64_t partDraws_ = 0;
};

}  // namespace eng::gl
