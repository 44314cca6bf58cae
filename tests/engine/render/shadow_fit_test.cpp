// The sun's shadow square must hold every point the camera sees within the shadow distance,
// however the camera turns, or shadows pop in and out at the picture's edges.
#include <gtest/gtest.h>

#include "engine/gl/gl_shadow_pass.h"
#include "engine/render/view_math.h"

namespace {

using namespace eng;

TEST(ShadowFitTest, TheLightSquareHoldsTheWholeShadowedView) {
    struct Case {
        Vec3 eye, forward, sunDir;
    };
    const Case cases[] = {
        {{0, 20, -30}, {0, -0.5f, 1}, {-0.6f, -0.7f, 0.4f}},
        {{10, 5, 10}, {-1, -0.1f, 0}, {0, -1, 0}},
        {{-40, 60, 0}, {0.7f, -0.7f, 0.1f}, {0.2f, -0.3f, -0.9f}},
    };
    for (const Case& c : cases) {
        FrameCamera cam;
        cam.position = c.eye;
        cam.forward = glm::normalize(c.forward);
        Quat rot = LookRotation(cam.forward);
        cam.view = ViewMatrix(c.eye, rot);
        cam.fieldOfView = 40.0f;
        cam.aspect = 16.0f / 9.0f;
        cam.nearClip = 0.5f;
        cam.farClip = 500.0f;
        cam.projection = PerspectiveMatrix(cam.fieldOfView, cam.aspect, cam.nearClip, cam.farClip);
        FrameSun sun;
        sun.direction = glm::normalize(c.sunDir);
        sun.shadowDistance = 60.0f;
        Mat4 light = gl::ShadowPass::FitLight(cam, sun, 2048);
        // Corners of the view cut off at the shadow distance.
        Mat4 inv = glm::inverse(cam.projection * cam.view);
        float farNdc = (cam.projection * Vec4(0, 0, -sun.shadowDistance, 1)).z /
                       (cam.projection * Vec4(0, 0, -sun.shadowDistance, 1)).w;
        for (float x : {-1.0f, 1.0f}) {
            for (float y : {-1.0f, 1.0f}) {
                for (float z : {-1.0f, farNdc}) {
                    Vec4 w = inv * Vec4(x, y, z, 1);
                    Vec4 l = light * (w / w.w);
                    Vec3 p = Vec3(l) / l.w;
                    EXPECT_LE(std::fabs(p.x), 1.0f);
                    EXPECT_LE(std::fabs(p.y), 1.0f);
                    EXPECT_GT(p.z, -1.0f);
                    EXPECT_LT(p.z, 1.0f);
                }
            }
        }
    }
}

}  // namespace
