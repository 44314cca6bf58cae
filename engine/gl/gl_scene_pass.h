#pragma once
// The 3D picture of one camera into the HDR buffer: sky, lit and unlit meshes, particles
// and transparent meshes. Programs are made on first use, one per shader name.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gl/gl_handles.h"
#include "engine/gl/gl_program.h"
#include "engine/render/render_frame.h"

namespace eng::gl {

class Resources;
class ShadowPass;

class ScenePass {
public:
    explicit ScenePass(LifeHandle ctx);

    // Draws into the bound framebuffer (viewport already set).
    void Render(const RenderFrame& frame, Resources& resources, const ShadowPass* shadows);

private:
    Program* ProgramFor(const Material* material);
    void SetFrameUniforms(Program& p, const RenderFrame& frame, const ShadowPass* shadows,
                          bool lit);
    void DrawItems(const std::vector<DrawItem>& items, const RenderFrame& frame,
                   Resources& resources, const ShadowPass* shadows, bool transparent);
    void DrawSky(const RenderFrame& frame);
    void DrawParticles(const RenderFrame& frame, Resources& resources);

    LifeHandle ctx_;
    std::map<std::string, std::unique_ptr<Program>, std::less<>> programs_;
    Program sky_;
    Program particles_;
    VertexArray emptyVao_;
    VertexArray particleVao_;
    Buffer particleVertices_;
    Buffer particleIndices_;
    std::size_t particleCapacity_ = 0;
    const Program* current_ = nullptr;
    std::vector<const Program*> primed_;
};

}  // namespace eng::gl
