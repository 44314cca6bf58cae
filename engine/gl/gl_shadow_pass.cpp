#include "engine/gl/gl_shadow_pass.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/log.h"
#include "engine/gl/gl_resources.h"
#include "engine/gl/gl_shaders.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view_math.h"

namespace eng::gl {

ShadowPass::ShadowPass(const LifeHandle& ctx, int size)
    : size_(size), program_("shadow", shaders::ShadowVertex(), shaders::ShadowFragment(), ctx) {
    depth_ = MakeTexture(ctx);
    BindForUpload(depth_.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Hardware comparison with linear filtering gives each tap a 2x2 blend for free.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    fbo_ = MakeFramebuffer(ctx);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.Id(), 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log::Warning("The shadow map could not be made; the sun casts no shadows");
        fbo_.Reset();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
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

bool ShadowPass::Unchanged(const Mat4& lightViewProj, const std::vector<DrawItem>& casters) {
    bool same = valid_ && lightViewProj == lightViewProj_ && casters.size() == drawn_.size();
    drawn_.resize(casters.size());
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
        if (same && !(drawn_[i] == c))
            same = false;
        drawn_[i] = c;
    }
    return same;
}

bool ShadowPass::Render(const RenderFrame& frame, Resources& resources) {
    if (!frame.sun.enabled || !frame.sun.shadows || frame.sun.shadowStrength <= 0.0f || !fbo_ ||
        !program_.Valid()) {
        return false;
    }
    float texelWorld = 0.0f;
    Mat4 fit = FitLight(frame.camera, frame.sun, size_, &texelWorld);
    if (Unchanged(fit, frame.shadowCasters))
        return true;
    lightViewProj_ = fit;
    texelWorld_ = texelWorld;
    // Until the draw below is done, the map holds nothing anyone may reuse.
    valid_ = false;
    ++draws_;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_.Id());
    glViewport(0, 0, size_, size_);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both faces cast: open shapes (planes, quads) must shadow too.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    program_.Use();
    program_.Set("uLightViewProj", lightViewProj_);
    for (const DrawItem& item : frame.shadowCasters) {
        if (!item.mesh)
            continue;
        const GpuMesh* gpu = resources.Mesh(*item.mesh);
        if (!gpu)
            continue;
        SubMesh sub = item.mesh->GetSubMesh(item.subMesh);
        if (sub.indexCount == 0)
            continue;
        program_.Set("uModel", item.world);
        glBindVertexArray(gpu->vao.Id());
        glDrawElements(GL_TRIANGLES, GLsizei(sub.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(std::size_t(sub.firstIndex) * 4));
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
    valid_ = true;
    return true;
}

}  // namespace eng::gl
