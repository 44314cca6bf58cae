/*
 * Draws one camera's picture with OpenGL in a fixed order: sky into a cached picture, opaque
 * meshes, sky copy, particles, transparent meshes. Render drives it all and resets the GL state it
 * depends on, because the steps leave culling, depth writes and blending changed for one another.
 * Mesh programs are built on demand and kept in programs_, and each gets the frame-wide uniforms
 * the first time it is used in a Render call. current_ tracks the bound program across all steps,
 * so any step that binds one must record it there.
 */
#include "engine/gl/gl_scene_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/gl/gl_resources.h"
#include "engine/gl/gl_shaders.h"
#include "engine/gl/gl_shadow_pass.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader_catalog.h"
#include "engine/render/texture.h"

namespace eng::gl {

namespace {

// Decodes with the same 2.2 power as ToLinear in the shaders, so colours sent as uniforms match
// colours decoded per pixel; 0.5 becomes about 0.218. Negative channels become 0 first, since a
// negative base with a fractional power gives NaN.
Vec3 Linear(const Color& c) {
    return {std::pow(std::fmax(c.r, 0.0f), 2.2f), std::pow(std::fmax(c.g, 0.0f), 2.2f),
            std::pow(std::fmax(c.b, 0.0f), 2.2f)};
}
// Leaves the colour encoded, for the sky shader, which blends first and decodes afterwards.
Vec3 Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

// Nine packed floats, 36 bytes, with colour at byte 12 and uv at byte 28. The attribute setup in
// the constructor reads this layout, so the two change together.
struct ParticleVertex {
    float pos[3];
    float color[4];
    float uv[2];
};

// Decides both which fragment shader ProgramFor builds and whether DrawItems sends light and
// shadow uniforms, so both choices stay in step.
bool IsUnlit(const std::string& shader) {
    return shader == Material::kUnlit || shader == Material::kText;
}

}  // namespace

// ctx_ is the first member declared, so it is set before the programs that take it. The parameter
// has been moved from by then, hence the use of ctx_ everywhere below.
ScenePass::ScenePass(LifeHandle ctx)
    : ctx_(std::move(ctx)),
      sky_("sky", shaders::SkyVertex(), shaders::SkyFragment(), ctx_),
      skyCopy_("sky copy", shaders::SkyVertex(), shaders::CopyPixelFragment(), ctx_),
      particles_("particles", shaders::ParticleVertex(), shaders::ParticleFragment(), ctx_) {
    emptyVao_ = MakeVertexArray(ctx_);
    particleVao_ = MakeVertexArray(ctx_);
    particleVertices_ = MakeBuffer(ctx_);
    particleIndices_ = MakeBuffer(ctx_);
    // The vertex array records the index buffer binding and the attribute layout, so it has to be
    // bound before either is set up. DrawParticles then only needs to bind this one object.
    glBindVertexArray(particleVao_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, particleVertices_.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleIndices_.Id());
    auto attrib = [](GLuint slot, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                              reinterpret_cast<const void*>(offset));
    };
    // Slot 1 stays disabled, as a particle vertex carries only a position, a colour and a uv.
    attrib(0, 3, offsetof(ParticleVertex, pos));
    attrib(2, 4, offsetof(ParticleVertex, color));
    attrib(3, 2, offsetof(ParticleVertex, uv));
    glBindVertexArray(0);
}

// Returns the program for the material's shader name, built on the first request, or null when it
// is not valid. A missing material counts as lit.
Program* ScenePass::ProgramFor(const Material* material) {
    std::string_view shader = material ? std::string_view(material->Shader()) : Material::kLit;
    auto it = programs_.find(shader);
    // An invalid program stays in the map too, so a shader that failed is not built again for each
    // item that asks for it.
    if (it != programs_.end())
        return it->second->Valid() ? it->second.get() : nullptr;
    std::unique_ptr<Program> program;
    std::string name(shader);
    if (IsUnlit(name)) {
        program =
            std::make_unique<Program>(name, shaders::LitVertex(), shaders::UnlitFragment(), ctx_);
    } else if (shader == Material::kLit || shader == Material::kParticle) {
        program =
            std::make_unique<Program>(name, shaders::LitVertex(), shaders::LitFragment(), ctx_);
    } else if (const ShaderDesc* desc = ShaderCatalog::Find(shader); desc && !desc->is2D) {
        program = std::make_unique<Program>(
            name, shaders::LitVertex(),
            shaders::LitFragment(desc->glslShade, shaders::PropertyUniforms(*desc)), ctx_);
    } else {
        // Unknown names draw lit rather than vanish.
        log::Warning("Shader '{0}' is not a mesh shader; drawing it as Lit", name);
        program =
            std::make_unique<Program>(name, shaders::LitVertex(), shaders::LitFragment(), ctx_);
    }
    // Taken before the move below; moving the unique_ptr does not move the Program, so the pointer
    // stays good.
    Program* result = program->Valid() ? program.get() : nullptr;
    programs_.emplace(std::move(name), std::move(program));
    return result;
}

// Sends what stays the same for all items of a frame. DrawItems calls it once per program and
// Render call, and unlit programs stop after the camera and fog values.
void ScenePass::SetFrameUniforms(Program& p, const RenderFrame& frame, const ShadowPass* shadows,
                                 bool lit) {
    p.Set("uViewProj", frame.camera.projection * frame.camera.view);
    p.Set("uCameraPos", frame.camera.position);
    p.Set("uFog", frame.fog.enabled ? 1 : 0);
    p.Set("uFogColor", Linear(frame.fog.color));
    // Keeps the end at least 0.01 past the start, because smoothstep is undefined when its edges
    // meet or cross. A start of 10 with an end of 5 gives 10 to 10.01.
    p.Set("uFogRange", Vec2(frame.fog.start, std::fmax(frame.fog.end, frame.fog.start + 0.01f)));
    p.SetTexture("uMainTex", 0, 0);
    if (!lit)
        return;
    float sun = frame.sun.enabled ? frame.sun.intensity : 0.0f;
    // A zero direction cannot be normalised without producing NaN, so a sun without one shines
    // straight down.
    Vec3 dir = glm::length(frame.sun.direction) > 1e-6f ? glm::normalize(frame.sun.direction)
                                                        : Vec3(0, -1, 0);
    p.Set("uSunDir", dir);
    p.Set("uSunColor", Linear(frame.sun.color) * sun);
    float amb = frame.ambient.intensity;
    p.Set("uAmbSky", Linear(frame.ambient.sky) * amb);
    p.Set("uAmbHorizon", Linear(frame.ambient.horizon) * amb);
    p.Set("uAmbGround", Linear(frame.ambient.ground) * amb);
    bool shadowed = shadows != nullptr;
    p.Set("uShadows", shadowed ? 1 : 0);
    // The shadow sampler gets unit 1 even without shadows. Left at unit 0 it would share a unit
    // with uMainTex, and GL rejects a draw whose samplers of different types use the same unit.
    p.SetTexture("uShadowMap", 1, shadowed ? shadows->DepthTexture() : 0);
    if (shadowed) {
        p.Set("uLightViewProj", shadows->LightViewProjection());
        p.Set("uShadowStrength", Clamp01(frame.sun.shadowStrength));
        // One texel in map coordinates, such as 1/2048 for a 2048 map. The shader multiplies it by
        // the softness to get the radius of its shadow taps.
        p.Set("uShadowTexel", 1.0f / float(shadows->Size()));
        p.Set("uShadowSoftness", std::fmax(frame.sun.shadowSoftness, 0.0f));
        // One and a half shadow texels in world units, the distance the shader moves a point along
        // its normal before the lookup, so that a surface does not shadow itself.
        p.Set("uNormalBias", shadows->TexelWorldSize() * 1.5f);
    }
}

// Draws the items in list order with no sorting of its own. Items without a drawable mesh or a
// valid program are skipped. Blending and depth writes must already be set by Render; only the
// blend function is chosen here.
void ScenePass::DrawItems(const std::vector<DrawItem>& items, const RenderFrame& frame,
                          Resources& resources, const ShadowPass* shadows, bool transparent) {
    for (const DrawItem& item : items) {
        SubMesh sub;
        const GpuMesh* gpu = resources.Drawable(item, sub);
        if (!gpu)
            continue;
        Program* p = ProgramFor(item.material);
        if (!p)
            continue;
        const Material* m = item.material;
        bool unlit = m && IsUnlit(m->Shader());
        // Items that use programs A, B, A in turn cause three Use calls but only two rounds of
        // frame uniforms, since primed_ remembers A.
        if (p != current_) {
            p->Use();
            current_ = p;
            if (std::find(primed_.begin(), primed_.end(), p) == primed_.end()) {
                SetFrameUniforms(*p, frame, shadows, !unlit);
                primed_.push_back(p);
            }
        }
        // Overrides the frame-wide value for this item. It is set for every lit item, because the
        // previous one may have left the other value in the same program.
        if (!unlit && shadows)
            p->Set("uShadows", item.receiveShadows ? 1 : 0);
        Color color = m ? m->GetColor() : Color::White();
        Color emission = m ? m->Emission() : Color::Black();
        p->Set("uColor", color);
        p->Set("uEmission", emission);
        p->Set("uTint", item.tint);
        p->Set("uUvRect",
               Vec4(item.uvRect.x, item.uvRect.y, item.uvRect.width, item.uvRect.height));
        p->Set("uFlat", item.mesh->flatShaded ? 1 : 0);
        p->Set("uAlphaOnly", m && m->Shader() == Material::kText ? 1 : 0);
        const Texture* tex = m ? m->MainTexture().get() : nullptr;
        // The white texture keeps the shader's multiplication by a texture neutral when the
        // material has none.
        p->SetTexture("uMainTex", 0, tex ? resources.Texture(tex) : resources.White());
        if (m) {
            // The names and types match the declarations that PropertyUniforms writes into the
            // shader: vec4 for a colour, float for a number.
            for (const auto& prop : m->Properties()) {
                const std::string& name = Material::PropertyName(prop.id);
                if (prop.isColor) {
                    p->Set(name, prop.color);
                } else {
                    p->Set(name, prop.value);
                }
            }
        }
        p->Set("uModel", item.world);
        // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2
        // scales the normal's x by 0.5. The shader normalises the result.
        p->Set("uNormalMatrix", Mat4(glm::transpose(glm::inverse(glm::mat3(item.world)))));

        bool doubleSided = m && m->DoubleSided();
        if (doubleSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            // A mirrored object (negative scale) turns its winding inside out.
            bool mirrored = glm::determinant(glm::mat3(item.world)) < 0.0f;
            glFrontFace(mirrored ? GL_CCW : GL_CW);
        }
        if (transparent) {
            BlendMode blend = m ? m->Blend() : BlendMode::Transparent;
            if (blend == BlendMode::Additive) {
                // Adds the colour weighted by its alpha and leaves the target's alpha as it was.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            } else {
                // Alpha has its own factors so that coverage builds up properly: 0.5 over 0.5
                // gives 0.5 + 0.5 * 0.5 = 0.75.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                    GL_ONE_MINUS_SRC_ALPHA);
            }
        }
        DrawSubMesh(*gpu, sub);
    }
    // The last item may have been mirrored, so the winding returns to what Render set.
    glFrontFace(GL_CW);
}

namespace {

bool SameSky(const FrameSky& a, const FrameSky& b) {
    return a.kind == b.kind && a.top == b.top && a.horizon == b.horizon && a.bottom == b.bottom &&
           a.exponent == b.exponent && a.sunDisc == b.sunDisc && a.sunSize == b.sunSize;
}

// Leaves out the shadow settings, which DrawSky does not read, so changing them does not redraw
// the sky. A new sun input in DrawSky needs a comparison here.
bool SameSun(const FrameSun& a, const FrameSun& b) {
    return a.enabled == b.enabled && a.direction == b.direction && a.color == b.color &&
           a.intensity == b.intensity;
}

}  // namespace

bool ScenePass::UpdateSky(const RenderFrame& frame, const ColorTarget& target) {
    Mat4 viewProj = frame.camera.projection * frame.camera.view;
    bool same = skyValid_ && skyKey_.width == target.width && skyKey_.height == target.height &&
                skyKey_.viewProj == viewProj && SameSky(skyKey_.sky, frame.sky) &&
                SameSun(skyKey_.sun, frame.sun);
    if (same)
        return true;
    // Cleared before anything can fail, so a failed Ensure leaves no stale picture marked as good
    // and the next frame tries again.
    skyValid_ = false;
    if (!skyCache_.Ensure(target.width, target.height, GL_RGBA16F, false, ctx_))
        return false;
    skyCache_.Bind();
    // With no depth test the triangle writes every pixel, so the picture needs no clear
    // beforehand.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    DrawSky(frame);
    skyKey_ = {viewProj, frame.sky, frame.sun, target.width, target.height};
    skyValid_ = true;
    ++skyDraws_;
    return true;
}

// The copy shader reads the texel with the pixel's own coordinates, so the picture must have the
// target's size; that is why the sky key holds width and height.
void ScenePass::CopySky() {
    skyCopy_.Use();
    current_ = &skyCopy_;
    skyCopy_.SetTexture("uSky", 0, skyCache_.color.Id());
    // Only pixels that nothing opaque covered take it.
    DrawOnFarPlane();
}

// Leaves culling and depth writes off; only the depth function is put back. The steps that follow
// set the other two themselves.
void ScenePass::DrawOnFarPlane() {
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // The triangle lies at depth 1.0, the cleared value, and GL_LESS would reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    // A core profile refuses to draw without a vertex array, even when the shader makes its
    // corners from gl_VertexID alone.
    glBindVertexArray(emptyVao_.Id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthFunc(GL_LESS);
}

void ScenePass::DrawSky(const RenderFrame& frame) {
    if (!sky_.Valid())
        return;
    const FrameSky& s = frame.sky;
    sky_.Use();
    current_ = &sky_;
    sky_.Set("uInvViewProj", glm::inverse(frame.camera.projection * frame.camera.view));
    // The three sky colours go in undecoded because the shader decodes after mixing; the sun
    // colour is added after that and so is sent linear.
    sky_.Set("uTop", Rgb(s.top));
    sky_.Set("uHorizon", Rgb(s.horizon));
    sky_.Set("uBottom", Rgb(s.bottom));
    sky_.Set("uExponent", s.exponent);
    Vec3 dir = glm::length(frame.sun.direction) > 1e-6f ? glm::normalize(frame.sun.direction)
                                                        : Vec3(0, -1, 0);
    sky_.Set("uSunDir", dir);
    sky_.Set("uSunColor", Linear(frame.sun.color) * (frame.sun.enabled ? frame.sun.intensity : 0));
    sky_.Set("uSunSize", s.sunSize);
    sky_.Set("uSunDisc", s.sunDisc && frame.sun.enabled ? 1 : 0);
    DrawOnFarPlane();
}

void ScenePass::DrawParticles(const RenderFrame& frame, Resources& resources) {
    if (frame.particles.empty() || !particles_.Valid())
        return;
    const Mat4& v = frame.camera.view;
    // The first two rows of the view matrix are the camera's right and up axes in world space.
    // Matrices are indexed column first, so a row is gathered across three columns.
    Vec3 right(v[0][0], v[1][0], v[2][0]);
    Vec3 up(v[0][1], v[1][1], v[2][1]);
    std::size_t total = 0;
    for (const ParticleBatch& b : frame.particles)
        total += b.quads.size();
    if (total == 0)
        return;
    std::vector<ParticleVertex> verts;
    verts.reserve(total * 4);
    for (const ParticleBatch& b : frame.particles) {
        for (const ParticleQuad& q : b.quads) {
            float c = std::cos(q.rotation), s = std::sin(q.rotation);
            // Half-size axes turned by the particle's rotation. With rotation 0 and size 2, corner
            // (1, -1) lands at position + right - up with uv (1, 0).
            Vec3 r = (right * c + up * s) * (q.size * 0.5f);
            Vec3 u = (up * c - right * s) * (q.size * 0.5f);
            const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (const auto& k : corners) {
                Vec3 p = q.position + r * k[0] + u * k[1];
                verts.push_back({{p.x, p.y, p.z},
                                 {q.color.r, q.color.g, q.color.b, q.color.a},
                                 {(k[0] + 1) * 0.5f, (k[1] + 1) * 0.5f}});
            }
        }
    }
    glBindVertexArray(particleVao_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, particleVertices_.Id());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(ParticleVertex)), verts.data(),
                 GL_STREAM_DRAW);
    // The index pattern does not depend on the particles, so it is rebuilt only when more quads
    // are needed than ever before. Quad 1 uses 4, 5, 6, 4, 6, 7. The upload relies on the particle
    // vertex array bound above.
    if (total > particleCapacity_) {
        std::vector<std::uint32_t> idx;
        idx.reserve(total * 6);
        for (std::uint32_t i = 0; i < total; ++i) {
            for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u})
                idx.push_back(i * 4 + k);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleIndices_.Id());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * 4), idx.data(),
                     GL_STATIC_DRAW);
        particleCapacity_ = total;
    }
    particles_.Use();
    current_ = &particles_;
    particles_.Set("uViewProj", frame.camera.projection * frame.camera.view);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Counts the quads already drawn, as all batches share one buffer. After a batch of 3 the next
    // starts at byte 3 * 6 * 4 = 72.
    std::size_t first = 0;
    for (const ParticleBatch& b : frame.particles) {
        std::size_t count = b.quads.size();
        if (count == 0)
            continue;
        const Material* m = b.material;
        const Texture* tex = m ? m->MainTexture().get() : nullptr;
        particles_.Set("uHasTexture", tex ? 1 : 0);
        particles_.SetTexture("uMainTex", 0, tex ? resources.Texture(tex) : resources.White());
        particles_.Set("uColor", m ? m->GetColor() : Color::White());
        particles_.Set("uEmission", m ? m->Emission() : Color::Black());
        // A batch without a material is additive here, whereas DrawItems treats a transparent item
        // without one as ordinary blending.
        if (m && m->Blend() == BlendMode::Transparent) {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        }
        glDrawElements(GL_TRIANGLES, GLsizei(count * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * 6 * 4));
        first += count;
    }
    glBindVertexArray(0);
}

void ScenePass::Render(const RenderFrame& frame, const ColorTarget& target, Resources& resources,
                       const ShadowPass* shadows) {
    // Other code may have bound another program since the last call, and the camera and light
    // values are new, so nothing remembered from the previous call holds.
    current_ = nullptr;
    primed_.clear();
    const FrameCamera& cam = frame.camera;
    // The sky fills every pixel that nothing opaque covers, so with one there is no colour
    // to clear. It is drawn once into a picture of its own and copied in after the opaque
    // meshes (its own drawing, a full-screen shader of powers, costs a software rasteriser
    // far more than a copy).
    bool sky = cam.clear == ClearMode::Sky && frame.sky.kind != SkyKind::None && sky_.Valid() &&
               skyCopy_.Valid() && UpdateSky(frame, target);
    // Bound after UpdateSky, which may have left its own picture bound.
    target.Bind();
    glEnable(GL_DEPTH_TEST);
    // glClear obeys the depth mask, and drawing the sky picture turns it off, so writing must be
    // on before the clear below.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glClearDepth(1.0);
    switch (cam.clear) {
        case ClearMode::Sky:
            if (sky) {
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            }
            [[fallthrough]];
        case ClearMode::SolidColor: {
            Vec3 bg = Linear(cam.background);
            glClearColor(bg.x, bg.y, bg.z, cam.background.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case ClearMode::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case ClearMode::Nothing:
            break;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    DrawItems(frame.opaque, frame, resources, shadows, false);
    // Runs after the opaque meshes so that depth hides the covered sky, and before anything
    // blended, which needs the sky beneath it.
    if (sky)
        CopySky();

    // From here on nothing writes depth, so draw order decides: transparent meshes blend over
    // particles even where a particle is nearer.
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    DrawParticles(frame, resources);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    DrawItems(frame.transparent, frame, resources, shadows, true);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace eng::gl
