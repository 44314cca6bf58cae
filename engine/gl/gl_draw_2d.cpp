/*
 * Uploads one canvas layer at a time into a shared vertex and index buffer and issues one indexed
 * draw for each command that passes the checks. Render sets the fixed 2D state, then for each
 * command asks ProgramFor for a shader, fills its uniforms, sets the scissor box and draws. Custom
 * programs stay in a map by shader name, with the plain program as the fallback.
 */
#include "engine/gl/gl_draw_2d.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/log.h"
#include "engine/gl/gl_resources.h"
#include "engine/gl/gl_shaders.h"
#include "engine/render/material.h"
#include "engine/render/shader_catalog.h"

namespace eng::gl {

// ctx_ is declared before plain_, so it is already filled when plain_ is built from it; the
// parameter itself has been moved from by then.
Draw2D::Draw2D(LifeHandle ctx)
    : ctx_(std::move(ctx)), plain_("ui", shaders::Ui2DVertex(), shaders::Ui2DFragment(), ctx_) {
    vao_ = MakeVertexArray(ctx_);
    vertices_ = MakeBuffer(ctx_);
    indices_ = MakeBuffer(ctx_);
    // The vertex array records the index buffer binding and, at each pointer call, the vertex
    // buffer bound then, so it has to be bound first. Render can then refill both buffers without
    // describing the vertices again.
    glBindVertexArray(vao_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<const void*>(offsetof(Vertex2D, pos)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<const void*>(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<const void*>(offsetof(Vertex2D, color)));
    glBindVertexArray(0);
}

Program* Draw2D::ProgramFor(const Material* material) {
    if (!material || material->Shader() == Material::kUi)
        return plain_.Valid() ? &plain_ : nullptr;
    const std::string& name = material->Shader();
    auto it = custom_.find(name);
    // An entry is stored even when the shader is unknown or fails to build, so the warning and the
    // compile happen once for a name rather than in each frame.
    if (it == custom_.end()) {
        const ShaderDesc* desc = ShaderCatalog::Find(name);
        std::string shade = desc && desc->is2D ? desc->glslShade : std::string();
        std::string uniforms =
            desc && desc->is2D ? shaders::PropertyUniforms(*desc) : std::string();
        if (!desc || !desc->is2D) {
            log::Warning("Shader '{0}' is not a 2D shader; the interface draws it plainly", name);
        }
        auto program = std::make_unique<Program>("ui " + name, shaders::Ui2DVertex(),
                                                 shaders::Ui2DFragment(shade, uniforms), ctx_);
        it = custom_.emplace(name, std::move(program)).first;
    }
    return it->second->Valid() ? it->second.get() : (plain_.Valid() ? &plain_ : nullptr);
}

void Draw2D::Render(const std::vector<Layer2D>& layers, RectInt viewport, Resources& resources,
                    float time) {
    if (layers.empty())
        return;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha takes the source at full weight so that coverage adds up: 0.5 over 0.5 gives 0.75,
    // where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_.Id());
    for (const Layer2D& layer : layers) {
        const DrawList2D& list = *layer.list;
        if (list.commands.empty() || list.vertices.empty() || list.size.x <= 0 ||
            list.size.y <= 0) {
            continue;
        }
        glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
        // Gives the buffer new storage, so draws already issued for an earlier layer still read
        // their own vertices.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(Vertex2D)),
                     list.vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Id());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices.size() * 4),
                     list.indices.data(), GL_STREAM_DRAW);
        Mat4 proj = glm::orthoNO(0.0f, list.size.x, 0.0f, list.size.y, -1.0f, 1.0f);
        Vec2 scale(float(viewport.width) / list.size.x, float(viewport.height) / list.size.y);
        for (const DrawCommand2D& cmd : list.commands) {
            if (cmd.indexCount == 0)
                continue;
            if (std::size_t(cmd.firstIndex) + cmd.indexCount > list.indices.size())
                continue;
            Program* p = ProgramFor(cmd.material);
            if (!p)
                continue;
            p->Use();
            p->Set("uProjection", proj);
            p->Set("uColor", cmd.material ? cmd.material->GetColor() : Color::White());
            p->Set("uAlphaOnly", cmd.alphaOnly ? 1 : 0);
            p->Set("uTime", time);
            const Texture* tex = cmd.texture;
            if (!tex && cmd.material)
                tex = cmd.material->MainTexture().get();
            p->SetTexture("uMainTex", 0, tex ? resources.Texture(tex) : resources.White());
            if (cmd.material) {
                for (const auto& prop : cmd.material->Properties()) {
                    const std::string& name = Material::PropertyName(prop.id);
                    if (prop.isColor) {
                        p->Set(name, prop.color);
                    } else {
                        p->Set(name, prop.value);
                    }
                }
            }
            if (cmd.clip) {
                // The scissor box is in framebuffer pixels, untouched by the projection, so the
                // canvas rect is scaled by hand and rounded outward. At scale 1.5 and viewport x
                // 0, a clip from 11 to 22 covers 16.5 to 33 and becomes 16 to 33.
                int x0 = viewport.x + int(std::floor(cmd.clipRect.x * scale.x));
                int y0 = viewport.y + int(std::floor(cmd.clipRect.y * scale.y));
                int x1 =
                    viewport.x + int(std::ceil((cmd.clipRect.x + cmd.clipRect.width) * scale.x));
                int y1 =
                    viewport.y + int(std::ceil((cmd.clipRect.y + cmd.clipRect.height) * scale.y));
                // An empty box draws nothing, and glScissor rejects a negative size and would
                // leave the previous box in force.
                if (x1 <= x0 || y1 <= y0)
                    continue;
                glEnable(GL_SCISSOR_TEST);
                glScissor(x0, y0, x1 - x0, y1 - y0);
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glDrawElements(GL_TRIANGLES, GLsizei(cmd.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(std::size_t(cmd.firstIndex) * 4));
        }
    }
    // Depth test, depth writes and culling stay off, so a later pass that needs them turns them on
    // itself.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace eng::gl
