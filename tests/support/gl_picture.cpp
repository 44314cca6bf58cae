/*
 * Draws through a hidden window's renderer and turns the result into a Picture that can be
 * sampled, averaged and saved as PNG. Open must have succeeded before a capture, since it sets the
 * engine and the render system that captures use. Both captures draw into a new render texture and
 * end in ReadBack, which gives an empty Picture on failure; sampling, averaging and writing all
 * accept an empty one.
 */
#include "support/gl_picture.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/io/files.h"
#include "engine/io/image_codec.h"
#include "engine/render/camera.h"
#include "engine/render/overlay_2d.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/sdl/sdl_platform.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace test {

float Luma(eng::Color c) {
    // The weights add up to 1, so a grey of 0.5 stays 0.5, while pure green gives 0.7152.
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

float Luma(eng::Color32 c) {
    return Luma(c.ToColor());
}

float Distance(eng::Color a, eng::Color b) {
    // Pure red against pure blue gives 1 + 0 + 1 = 2.
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

eng::Color32 Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || Empty())
        return {};
    // Rows follow one another from the bottom: in a picture 4 wide, (1, 2) is pixel 2 * 4 + 1 = 9.
    return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
}

namespace {

// The mean of the pixels of the block inside the picture, every step-th each way.
eng::Color MeanOf(const Picture& picture, int x0, int y0, int x1, int y1, int step) {
    float r = 0, g = 0, b = 0, a = 0;
    int n = 0;
    for (int y = y0; y < y1; y += step) {
        for (int x = x0; x < x1; x += step) {
            // Pixels outside are not counted in n either, so a box over the border is not
            // darkened: around (0, 0) with r = 2, only 9 of the 25 positions count.
            if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
                continue;
            eng::Color c = picture.At(x, y).ToColor();
            r += c.r;
            g += c.g;
            b += c.b;
            a += c.a;
            ++n;
        }
    }
    // A block wholly outside, or an empty picture, would otherwise divide by zero.
    if (n == 0)
        return eng::Color::Clear();
    return {r / float(n), g / float(n), b / float(n), a / float(n)};
}

}  // namespace

eng::Color Picture::Mean(int x, int y, int r) const {
    // The end is exclusive, hence the + 1: r = 2 covers x - 2 to x + 2, 5 by 5 pixels, and r = 0
    // the single pixel.
    return MeanOf(*this, x - r, y - r, x + r + 1, y + r + 1, 1);
}

eng::Color Picture::Mean(eng::RectInt block, int step) const {
    // With a step of 0 the loops in MeanOf would never advance, so it is raised to at least 1.
    return MeanOf(*this, block.x, block.y, block.x + block.width, block.y + block.height,
                  std::max(step, 1));
}

float Picture::Luma(int x, int y, int r) const {
    // The member Luma hides the free functions of that name, so the namespace must be written out.
    return test::Luma(Mean(x, y, r));
}

bool Picture::WritePng(const std::filesystem::path& path) const {
    if (Empty())
        return false;
    std::vector<std::uint8_t> rgb;
    rgb.reserve(pixels.size() * 3);
    for (eng::Color32 c : pixels) {
        rgb.push_back(c.r);
        rgb.push_back(c.g);
        rgb.push_back(c.b);
    }
    // The rows start at the bottom and the view has to say so, or the PNG would come out upside
    // down.
    eng::PixelView view{rgb, width, height, 3, eng::ImageOrigin::BottomLeft};
    auto png = eng::EncodePng(view);
    if (!png.Ok())
        return false;
    // The error is dropped on purpose: if the folder is still missing, the write below fails and
    // returns false.
    std::error_code ec;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ec);
    return eng::fs::WriteBytes(path.string(), std::span<const std::uint8_t>(*png)).Ok();
}

std::string Picture::Save(std::string_view folder, std::string_view name) const {
    std::filesystem::path path = TestOutputDir(folder) / (std::string(name) + ".png");
    return WritePng(path) ? path.string() : std::string();
}

std::filesystem::path TestOutputDir(std::string_view folder) {
    const char* env = std::getenv("MARROWFEN_TEST_OUTPUT_DIR");
    // A variable that is set but empty counts as unset.
    std::filesystem::path dir =
        env && *env ? std::filesystem::path(env) : std::filesystem::current_path() / "test-output";
    if (!folder.empty())
        dir /= folder;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir;
}

DriverAllocationScope::DriverAllocationScope() {
#if defined(__SANITIZE_ADDRESS__)
    // Disabling is counted per thread, so scopes can nest, but each must end on the thread it
    // began on. Without the address sanitizer the scope does nothing.
    __lsan_disable();
#endif
}

DriverAllocationScope::~DriverAllocationScope() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
}

// Defined here because the header only forward-declares Engine, and unique_ptr needs the full type
// to destroy it.
GlWindow::GlWindow() = default;

GlWindow::~GlWindow() {
    // Everything the engine holds goes while the driver's allocations are still looked away
    // from.
    engine_.reset();
}

std::string GlWindow::Open(eng::Int2 size, const std::string& title) {
    eng::SdlPlatform::Options options;
    options.title = title;
    options.size = size;
    options.hidden = true;
    auto platform = eng::SdlPlatform::Create(options);
    if (!platform)
        return "no display to render on";
    // The renderer has to be made before the platform is moved into the engine. Either early
    // return leaves engine_ and render_ null.
    auto backend = platform->MakeRenderer();
    if (!backend)
        return "no OpenGL 3.3 context";
    engine_ = std::make_unique<eng::Engine>(std::move(platform));
    render_ = &engine_->AddModule<eng::RenderSystem>(std::move(backend));
    return {};
}

namespace {

// The pixel count must equal width times height, since At checks only the coordinates before
// indexing; a short read becomes an empty picture.
Picture ReadBack(eng::RenderSystem& render, const eng::RenderTexture& target, eng::Int2 size) {
    Picture picture{size.x, size.y, {}};
    if (!render.backend() ||
        !render.backend()->ReadPixels(target, {0, 0, size.x, size.y}, picture.pixels) ||
        picture.pixels.size() != std::size_t(size.x) * std::size_t(size.y))
        return {};
    return picture;
}

}  // namespace

Picture GlWindow::CaptureCamera(eng::Camera& camera, eng::Int2 size) {
    auto target = eng::RenderTexture::Create(size.x, size.y);
    // Kept so that the camera draws to its former target again after the capture.
    auto previous = camera.TargetTexture();
    camera.SetTargetTexture(target);
    camera.Render();
    camera.SetTargetTexture(previous);
    return ReadBack(*render_, *target, size);
}

Picture GlWindow::CaptureScreen(eng::Camera& camera, eng::Int2 size) {
    auto target = eng::RenderTexture::Create(size.x, size.y);
    eng::RenderFrame frame = render_->BuildFrame(camera, size);
    // Layers tied to another camera are left out; those of this camera or of none are added in the
    // order collected.
    for (const eng::Layer2D& layer : eng::Overlay2DRegistry::CollectAll(size)) {
        if (!layer.camera || layer.camera == &camera)
            frame.layers2D.push_back(layer);
    }
    render_->backend()->Render(frame, target.get());
    return ReadBack(*render_, *target, size);
}

}  // namespace test
