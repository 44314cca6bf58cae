#include "gpu_fixture.h"

#include <filesystem>

#include "engine/core/transform.h"
#include "engine/render/render_texture.h"
#include "engine/sdl/sdl_platform.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace test {

using namespace eng;

std::string TestOutputDir() {
    const char* env = std::getenv("MARROWFEN_TEST_OUTPUT_DIR");
    std::filesystem::path dir =
        env && *env ? std::filesystem::path(env) : std::filesystem::current_path() / "test-output";
    dir /= "render";
    std::filesystem::create_directories(dir);
    return dir.string();
}

Color32 Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return {};
    return pixels[std::size_t(y) * width + x];
}

Color Picture::Mean(int x, int y, int r) const {
    Color sum(0, 0, 0, 0);
    int n = 0;
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            Color c = At(x + dx, y + dy).ToColor();
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
            ++n;
        }
    }
    return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

float Picture::Luma(int x, int y, int r) const {
    Color c = Mean(x, y, r);
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

std::string Picture::Save(const std::string& name) const {
    std::string path = TestOutputDir() + "/" + name + ".png";
    stbi_flip_vertically_on_write(1);
    stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4);
    return path;
}

DriverAllocationScope::DriverAllocationScope() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
}

DriverAllocationScope::~DriverAllocationScope() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
}

void GpuTest::SetUp() {
    driver_ = std::make_unique<DriverAllocationScope>();
    SdlPlatform::Options options;
    options.title = "Marrowfen render test";
    options.size = {320, 180};
    options.hidden = true;
    auto platform = SdlPlatform::Create(options);
    if (!platform)
        GTEST_SKIP() << "no display to render on";
    auto backend = platform->MakeRenderer();
    if (!backend)
        GTEST_SKIP() << "no OpenGL 3.3 context";
    engine_ = std::make_unique<Engine>(std::move(platform));
    render_ = &engine_->AddModule<RenderSystem>(std::move(backend));
}

void GpuTest::TearDown() {
    engine_.reset();
    driver_.reset();
}

Picture GpuTest::Capture(Camera& camera, int w, int h) {
    auto target = RenderTexture::Create(w, h);
    auto previous = camera.TargetTexture();
    camera.SetTargetTexture(target);
    camera.Render();
    camera.SetTargetTexture(previous);
    Texture readback(w, h);
    ReadPixels(*target, {0, 0, w, h}, readback);
    Picture p;
    p.width = w;
    p.height = h;
    p.pixels.assign(readback.Pixels().begin(), readback.Pixels().end());
    return p;
}

Vec2 GpuTest::Project(const Camera& camera, Vec3 world, int w, int h) {
    Vec3 v = camera.WorldToViewportPoint(world);
    return {v.x * float(w), v.y * float(h)};
}

}  // namespace test
