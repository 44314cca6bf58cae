#include "engine/gl/gl_shadow_pass.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/log.h"
#include "engine/gl/gl_resources.h"
#include "engine/gl/gl_shaders.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view_math.h"

namespace eng::gl {

namespace {

// A depth map and the framebuffer that draws into it; false when they cannot be made.
bool MakeDepthMap(const LifeHandle& ctx, int size, TextureName& depth, Framebuffer& fbo) {
    depth = MakeTexture(ctx);
    BindForUpload(depth.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Hardware comparison with linear filtering gives each tap a 2x2 blend for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    fbo = MakeFramebuffer(ctx);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Id(), 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok)
        fbo.Reset();
    return ok;
}

}  // namespace

ShadowPass::ShadowPass(const LifeHandle& ctx, int size)
    : size_(size), program_("shadow", shaders::ShadowVertex(), shaders::ShadowFragment(), ctx) {
    if (!MakeDepthMap(ctx, size_, depth_, fbo_))
        log::Warning("The shadow map could not be made; the sun casts no shadows");
    // Without the still casters' map every change draws the whole map.
    MakeDepthMap(ctx, size_, stillDepth_, stillFbo_);
}

Mat4 ShadowPass::FitLight(const FrameCamera& camera, const FrameSun& sun, int mapSize,
                          float* texelWorld) {
    // A sphere around the camera's view slice: its size does not change as the camera
    // turns, so the map's texels stay the same size.
    float farEnd = std::fmin(camera.farClip, sun.shadowDistance);
    float nearEnd = camera.nearClip;
    float tanY = std::tan(camera.fieldOfView * 0.5f * kDeg2Rad);
    float tanX = tanY * camera.aspect;
    float k = std::sqrt(1.0f + tanX * tanX + tanY * tanY);
    // Centre along the view that is equally far from the near and far corners.
    float mid = (farEnd + nearEnd) * 0.5f;
    float centreDist = std::fmin(mid * k * k, farEnd);
    Vec3 farCorner(tanX * farEnd, tanY * farEnd, farEnd);
    float radius = glm::length(farCorner - Vec3(0, 0, centreDist));
    // One texel of margin each side: snapping below moves the square by up to a texel.
    radius = std::fmax(radius, 1.0f) * (1.0f + 2.0f / float(mapSize));
    Vec3 centre = camera.position + glm::normalize(camera.forward) * centreDist;

    Vec3 dir = glm::length(sun.direction) > 1e-6f ? glm::normalize(sun.direction) : Vec3(0, -1, 0);
    Quat rot = LookRotation(dir, std::fabs(dir.y) > 0.99f ? kForward : kUp);
    Mat4 view = ViewMatrix(centre - dir * radius * 2.0f, rot);
    // Snap the centre to whole texels in light space.
    float texel = 2.0f * radius / float(mapSize);
    Vec4 origin = view * Vec4(centre, 1.0f);
    Vec2 snapped = glm::floor(Vec2(origin) / texel) * texel;
    Vec2 offset = snapped - Vec2(origin);
    Mat4 proj = glm::orthoNO(-radius + offset.x, radius + offset.x, -radius + offset.y,
                             radius + offset.y, 0.0f, radius * 4.0f);
    if (texelWorld)
        *texelWorld = texel;
    return proj * view;
}

ShadowPass::Change ShadowPass::Compare(const Mat4& lightViewProj,
                                       const std::vector<DrawItem>& casters) {
    bool other = !valid_ || !(lightViewProj == lightViewProj_) || casters.size() != drawn_.size();
    bool moved = false;
    drawn_.resize(casters.size());
    moved_.assign(casters.size(), false);
    for (std::size_t i = 0; i < casters.size(); ++i) {
        const DrawItem& item = casters[i];
        Caster c;
        if (item.mesh) {
            c.mesh = item.mesh;
            c.version = item.mesh->Version();
            c.vertices = item.mesh->positions.size();
            c.sub = item.mesh->GetSubMesh(item.subMesh);
            c.world = item.world;
        }
        const Caster& was = drawn_[i];
        if (!other && !(was == c)) {
            Caster placed = c;
            placed.world = was.world;
            // The same mesh somewhere else moved; anything else changed the map's makeup.
            if (placed == was && c.mesh) {
                moved_[i] = true;
                moved = true;
            } else {
                other = true;
            }
        }
        drawn_[i] = c;
    }
    return other ? Change::Other : (moved ? Change::Moved : Change::None);
}

RectInt ShadowPass::Footprint(const Caster& caster) const {
    if (!caster.mesh)
        return {0, 0, 0, 0};
    Bounds b = caster.mesh->LocalBounds();
    Vec2 lo(1e30f), hi(-1e30f);
    for (int k = 0; k < 8; ++k) {
        Vec3 corner = b.center + b.extents * Vec3(k & 1 ? 1.0f : -1.0f, k & 2 ? 1.0f : -1.0f,
                                                  k & 4 ? 1.0f : -1.0f);
        Vec4 clip = lightViewProj_ * caster.world * Vec4(corner, 1.0f);
        Vec2 texel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * float(size_);
        lo = glm::min(lo, texel);
        hi = glm::max(hi, texel);
    }
    // Two texels of margin for the rasteriser's rounding.
    int x0 = std::clamp(int(std::floor(lo.x)) - 2, 0, size_);
    int y0 = std::clamp(int(std::floor(lo.y)) - 2, 0, size_);
    int x1 = std::clamp(int(std::ceil(hi.x)) + 2, 0, size_);
    int y1 = std::clamp(int(std::ceil(hi.y)) + 2, 0, size_);
    return {x0, y0, x1 - x0, y1 - y0};
}

void ShadowPass::DrawCasters(const std::vector<DrawItem>& casters, Resources& resources, bool all,
                             bool moving) {
    // Both faces cast: open shapes (planes, quads) must shadow too.
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    program_.Use();
    program_.Set("uLightViewProj", lightViewProj_);
    for (std::size_t i = 0; i < casters.size(); ++i) {
        const DrawItem& item = casters[i];
        if (!all && moving_[i] != moving)
            continue;
        SubMesh sub;
        const GpuMesh* gpu = resources.Drawable(item, sub);
        if (!gpu)
            continue;
        program_.Set("uModel", item.world);
        DrawSubMesh(*gpu, sub);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
}

void ShadowPass::DrawWhole(const RenderFrame& frame, Resources& resources) {
    ++draws_;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_.Id());
    glViewport(0, 0, size_, size_);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCasters(frame.shadowCasters, resources, true, false);
    if (stillValid_) {
        glBindFramebuffer(GL_FRAMEBUFFER, stillFbo_.Id());
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawCasters(frame.shadowCasters, resources, false, false);
    }
}

void ShadowPass::DrawMoving(const RenderFrame& frame, Resources& resources,
                            const std::vector<Caster>& before) {
    ++partDraws_;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stillFbo_.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_.Id());
    glViewport(0, 0, size_, size_);
    glEnable(GL_SCISSOR_TEST);
    for (std::size_t i = 0; i < drawn_.size(); ++i) {
        if (!moved_[i])
            continue;
        for (const RectInt& r : {Footprint(before[i]), Footprint(drawn_[i])}) {
            if (r.width <= 0 || r.height <= 0)
                continue;
            // The scissor holds the copy as well as the draw to the footprint.
            glScissor(r.x, r.y, r.width, r.height);
            glBlitFramebuffer(r.x, r.y, r.x + r.width, r.y + r.height, r.x, r.y, r.x + r.width,
                              r.y + r.height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, fbo_.Id());
            DrawCasters(frame.shadowCasters, resources, false, true);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, stillFbo_.Id());
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

bool ShadowPass::Render(const RenderFrame& frame, Resources& resources) {
    if (!frame.sun.enabled || !frame.sun.shadows || frame.sun.shadowStrength <= 0.0f || !fbo_ ||
        !program_.Valid()) {
        return false;
    }
    float texelWorld = 0.0f;
    Mat4 fit = FitLight(frame.camera, frame.sun, size_, &texelWorld);
    std::vector<Caster> before = drawn_;
    Change change = Compare(fit, frame.shadowCasters);
    if (change == Change::None)
        return true;
    lightViewProj_ = fit;
    texelWorld_ = texelWorld;
    // Until the draw below is done, the map holds nothing anyone may reuse.
    valid_ = false;
    if (change == Change::Other) {
        // The makeup changed: nothing is known to move any more.
        moving_.assign(drawn_.size(), false);
        stillValid_ = false;
        DrawWhole(frame, resources);
    } else {
        bool newcomer = !stillValid_;
        for (std::size_t i = 0; i < moved_.size(); ++i) {
            if (moved_[i] && !moving_[i]) {
                moving_[i] = true;
                newcomer = true;
            }
        }
        if (newcomer && stillFbo_) {
            // A caster began to move: the still map is drawn again without it.
            stillValid_ = true;
            DrawWhole(frame, resources);
        } else if (stillValid_) {
            DrawMoving(frame, resources, before);
        } else {
            DrawWhole(frame, resources);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    valid_ = true;
    return true;
}

}  // namespace eng::gl
