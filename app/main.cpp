// Marrowfen: picks the backend, builds the game scene and runs the frame loop.
//   marrowfen                        opens the game window
//   marrowfen --headless --frames N  runs N frames with no window and exits
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/headless_platform.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/sdl/window_backend.h"
#include "flow/scene/game_runtime.h"

namespace {

struct Options {
    bool headless = false;
    std::optional<std::int64_t> frames;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            std::string_view text = argv[++i];
            std::int64_t n = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
            if (error != std::errc() || end != text.data() + text.size() || n < 0) {
                eng::log::Error("--frames needs a whole number of frames, not \"{0}\"", text);
                return std::nullopt;
            }
            options.frames = n;
        } else {
            eng::log::Error("Unknown argument \"{0}\"", arg);
            return std::nullopt;
        }
    }
    if (options.frames && !options.headless) {
        eng::log::Error("--frames runs only with --headless");
        return std::nullopt;
    }
    return options;
}

// Where the game's data files are: MARROWFEN_ASSET_DIR when set, else the source tree's.
std::string AssetFolder() {
    if (const char* folder = std::getenv("MARROWFEN_ASSET_DIR"); folder && *folder)
        return folder;
    return MARROWFEN_ASSET_DIR;
}

// The backend seam: the window platform plugs in here once it exists.
std::unique_ptr<eng::Platform> MakePlatform(const Options& options) {
    if (options.headless)
        return std::make_unique<eng::HeadlessPlatform>();
    return eng::SdlPlatform::Create({});
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        eng::log::Error("Usage: marrowfen [--headless [--frames N]]");
        return 2;
    }
    std::unique_ptr<eng::Platform> platform = MakePlatform(*options);
    if (!platform) {
        eng::log::Error("No window could be opened; try --headless");
        return 1;
    }
    eng::log::Info("Marrowfen starting{0}", options->headless ? " (headless)" : "");
    eng::Engine engine(std::move(platform));
    // Window backend: the OpenGL renderer and the sound device for the SDL window.
    eng::AttachWindowBackend(engine);
    Game::GameRuntime game(engine, {AssetFolder()});
    if (options->frames) {
        for (std::int64_t i = 0; i < *options->frames && !engine.QuitRequested(); ++i) {
            engine.Step();
        }
    } else {
        engine.Run();
    }
    eng::log::Info("Marrowfen stopped after {0} frames", engine.clock().FrameCount());
    return 0;
}
