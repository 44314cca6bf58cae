#pragma once
// The 3D picture of one camera into the HDR buffer: sky, lit and unlit meshes, particles
// and transparent meshes. Programs are made on first use, one per shader name. The sky is
// drawn into a picture of its own and copied in behind the opaque meshes; it is drawn
// again only when the view, the sun or the sky's colours change.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gl/gl_handles.h"
#include "engine/gl/gl_program.h"
#include "engine/gl/gl_targets.h"
#include "engine/render/render_frame.h"

namespace eng::gl {

class Resources;
class ShadowPass;

class ScenePass {
public:
    explicit ScenePass(LifeHandle ctx);

    // Draws into the target (bound, its viewport set) with its depth.
    void Render(const RenderFrame& frame, const ColorTarget& target, Resources& resources,
                const ShadowPass* shadows);

    // Times the sky was drawn (not copied from the last one) so far.
    std::int64_t SkyDrawCount() const { return skyDraws_; }

private:
    Program* ProgramFor(const Material* material);
    void SetFrameUniforms(Program& p, const RenderFrame& frame, const ShadowPass* shadows,
                          bool lit);
    void DrawItems(const std::vector<DrawItem>& items, const RenderFrame& frame,
                   Resources& resources, const ShadowPass* shadows, bool transparent);
    // Draws the sky into its own picture when what it shows changed; false when it cannot.
    bool UpdateSky(const RenderFrame& frame, const ColorTarget& target);
    // Copies the sky's picture into the bound target where no opaque mesh was drawn.
    void CopySky();
    // One triangle over the viewport on the far plane, behind everything drawn before.
    void DrawOnFarPlane();
    void DrawSky(const RenderFrame& frame);
    void DrawParticles(const RenderFrame& frame, Resources& resources);

    LifeHandle ctx_;
    std::map<std::string, std::unique_ptr<Program>, std::less<>> programs_;
    Program sky_;
    Program skyCopy_;
    Program particles_;
    VertexArray emptyVao_;
    VertexArray particleVao_;
    Buffer particleVertices_;
    Buffer particleIndices_;
    std::size_t particleCapacity_ = 0;
    // Everything the sky's picture depends on.
    struct SkyKey {
        Mat4 viewProj{0.0f};
        FrameSky sky;
        FrameSun sun;
        int width = 0, height = 0;
    };
    ColorTarget skyCache_;
    SkyKey skyKey_;
    bool skyValid_ = false;
    std::int64_t skyDraws_ = 0;
    const Program* current_ = nullptr;
    std::vector<const Program*> primed_;
};

}  // namespace eng::gl
