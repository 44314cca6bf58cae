#pragma once
// Draws the interface's 2D layers over a finished picture: each layer's canvas stretched
// over the viewport, commands in order, clip rects as scissor boxes, and custom 2D
// material shaders compiled on first use.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gl/gl_handles.h"
#include "engine/gl/gl_program.h"
#include "engine/render/overlay_2d.h"

namespace eng::gl {

class Resources;

class Draw2D {
public:
    explicit Draw2D(LifeHandle ctx);

    // Draws into the bound framebuffer over the pixel rect `viewport`.
    void Render(const std::vector<Layer2D>& layers, RectInt viewport, Resources& resources,
                float time);

private:
    Program* ProgramFor(const Material* material);

    LifeHandle ctx_;
    Program plain_;
    std::map<std::string, std::unique_ptr<Program>, std::less<>> custom_;
    VertexArray vao_;
    Buffer vertices_;
    Buffer indices_;
};

}  // namespace eng::gl
