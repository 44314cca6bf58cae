#pragma once
// What every picture of the real renderer needs, for the picture tests and the model sheet
// tool alike: a hidden window with an OpenGL 3.3 context and an engine drawing into it,
// pictures read back from the renderer, kept as PNG files, and the measures the tests compare
// them by. Free of the test framework, so a tool can draw through it too.
//
// A test opens the window in its SetUp and skips when the machine gives none:
//
//     if (std::string whyNot = window_.Open({1280, 720}); !whyNot.empty())
//         GTEST_SKIP() << whyNot;

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/rect.h"
#include "engine/render/texture.h"

namespace eng {
class Camera;
class Engine;
class RenderSystem;
}  // namespace eng

namespace test {

// Relative luminance, 0..1.
float Luma(eng::Color c);
float Luma(eng::Color32 c);
// The sum of the red, green and blue differences, 0..3; alpha is left out.
float Distance(eng::Color a, eng::Color b);

// A picture read back from the renderer, rows bottom-up (pixel (0, 0) is the lower left).
struct Picture {
    int width = 0, height = 0;
    std::vector<eng::Color32> pixels;

    // False when nothing could be read back.
    bool Empty() const { return pixels.empty(); }
    // Transparent black outside the picture.
    eng::Color32 At(int x, int y) const;
    // The mean colour of the box of half-size r around (x, y), of the part inside the picture.
    eng::Color Mean(int x, int y, int r = 2) const;
    eng::Color Mean(eng::Vec2 p, int r = 2) const { return Mean(int(p.x), int(p.y), r); }
    // The mean colour of a block, every step-th pixel each way, of the part inside the picture.
    eng::Color Mean(eng::RectInt block, int step = 1) const;
    // The mean luminance (0..1) of the box of half-size r around (x, y).
    float Luma(int x, int y, int r = 2) const;
    float Luma(eng::Vec2 p, int r = 2) const { return Luma(int(p.x), int(p.y), r); }

    // Writes an opaque PNG file (the folder is made if missing); false when it could not.
    bool WritePng(const std::filesystem::path& path) const;
    // Writes NAME.png into the folder of the test output folder; returns the file's path, or
    // an empty text when it could not be written.
    std::string Save(std::string_view folder, std::string_view name) const;
};

// Where pictures of the tests go: $MARROWFEN_TEST_OUTPUT_DIR, else test-output/ in the
// working folder, then the sub-folder. Made if missing.
std::filesystem::path TestOutputDir(std::string_view folder = {});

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

// A hidden window with an OpenGL 3.3 context, the engine on it and its render system. The
// leak checker looks away from the driver for the whole life of the object, so it outlives
// everything built on its engine.
class GlWindow {
public:
    GlWindow();
    ~GlWindow();

    // Opens the window: empty when it is open, else why not ("no display to render on", "no
    // OpenGL 3.3 context").
    std::string Open(eng::Int2 size, const std::string& title = "Marrowfen picture test");

    // Only once opened.
    eng::Engine& engine() { return *engine_; }
    eng::RenderSystem& render() { return *render_; }

    // The camera's own picture at that size: the scene, its post-processing and the
    // screen-space canvases of that camera, as it draws into a render texture.
    Picture CaptureCamera(eng::Camera& camera, eng::Int2 size);
    // What the screen shows of the camera: its picture with the interface layers that belong
    // to no camera (the overlay canvases) over it, as the frame reaches the window.
    Picture CaptureScreen(eng::Camera& camera, eng::Int2 size);

private:
    DriverAllocationScope driver_;
    std::unique_ptr<eng::Engine> engine_;
    eng::RenderSystem* render_ = nullptr;
};

}  // namespace test
