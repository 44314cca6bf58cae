#pragma once
// A real GL context in a hidden window (or SDL's off-screen driver) for pictures of the
// renderer. Tests using it skip when the machine can give neither.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"

namespace test {

// A read-back picture, rows bottom-up.
struct Picture {
    int width = 0, height = 0;
    std::vector<eng::Color32> pixels;

    eng::Color32 At(int x, int y) const;
    // Mean luminance (0..1) of the box of half-size r around (x, y).
    float Luma(int x, int y, int r = 2) const;
    float Luma(eng::Vec2 p, int r = 2) const { return Luma(int(p.x), int(p.y), r); }
    // Mean colour of the same box.
    eng::Color Mean(int x, int y, int r = 2) const;
    // Writes a PNG into the test output folder; returns its path.
    std::string Save(const std::string& name) const;
};

// While alive, the main thread's allocations are not leak-checked: display and GL driver
// libraries keep allocations of their own for the life of the process, some made while
// drawing, and they are not ours to free. The headless suites check our code for leaks.
class DriverAllocationScope {
public:
    DriverAllocationScope();
    ~DriverAllocationScope();
    DriverAllocationScope(const DriverAllocationScope&) = delete;
    DriverAllocationScope& operator=(const DriverAllocationScope&) = delete;
};

class GpuTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Renders the camera once into a w x h target and reads it back.
    Picture Capture(eng::Camera& camera, int w, int h);
    // Where the world point lands in a w x h capture of the camera.
    eng::Vec2 Project(const eng::Camera& camera, eng::Vec3 world, int w, int h);

    std::unique_ptr<DriverAllocationScope> driver_;
    std::unique_ptr<eng::Engine> engine_;
    eng::RenderSystem* render_ = nullptr;
};

// The folder pictures go to: $MARROWFEN_TEST_OUTPUT_DIR, else test-output/ beside the tests.
std::string TestOutputDir();

}  // namespace test
