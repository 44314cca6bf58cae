/*
 * Opens the window before each test, renders a camera into a picture on request and turns world
 * points into pixel positions in such a picture.
 */
#include "gpu_fixture.h"

namespace test {

void GpuTest::SetUp() {
    // An empty string means the window opened; otherwise the skip leaves both pointers null.
    if (std::string whyNot = window_.Open({320, 180}); !whyNot.empty())
        GTEST_SKIP() << whyNot;
    engine_ = &window_.engine();
    render_ = &window_.render();
}

Picture GpuTest::Capture(eng::Camera& camera, int w, int h) {
    Picture picture = window_.CaptureCamera(camera, {w, h});
    EXPECT_FALSE(picture.Empty()) << "the picture could not be read back";
    return picture;
}

eng::Vec2 GpuTest::Project(const eng::Camera& camera, eng::Vec3 world, int w, int h) {
    eng::Vec3 v = camera.WorldToViewportPoint(world);
    return {v.x * float(w), v.y * float(h)};
}

}  // namespace test
