#pragma once
// A real GL context in a hidden window (or SDL's off-screen driver) for pictures of the
// renderer, on the picture tests' shared window. Tests using it skip when the machine can
// give neither.

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "support/gl_picture.h"

namespace test {

class GpuTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Renders the camera once into a w x h target and reads it back.
    Picture Capture(eng::Camera& camera, int w, int h);
    // Where the world point lands in a w x h capture of the camera.
    eng::Vec2 Project(const eng::Camera& camera, eng::Vec3 world, int w, int h);

    GlWindow window_;
    eng::Engine* engine_ = nullptr;
    eng::RenderSystem* render_ = nullptr;
};

}  // namespace test
