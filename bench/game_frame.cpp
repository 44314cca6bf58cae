// The real game's frame, as the player's machine draws it: the game scene in a 1280x720
// window with the window backend's renderer, driven to each screen (main menu with its
// depth of field, new-game screen, a running 4x4 Endless game, a grown 7x7 game at night
// with a merge effect and the reward cards) and stepped for a fixed number of frames, with
// the default rendering options and with the post-processing the options can switch off
// switched off. The game's clock moves 1/60 s a frame, so every run and every build draws
// the same frames.
//
// Time is the wall time of a whole frame (update, render, swap); CPU is the main thread's,
// ownCpuMs the part of it outside the driver's drawing calls and the swap (what the main
// thread would spend with a GPU), allCpuMs every thread's. The other counters are what
// reached OpenGL per frame: draw calls, full-screen passes (and the megapixels they shade),
// shadow-map renders, triangles and program changes.
//
//   bench_game_frame [--frames=N] [benchmark flags]
// Needs a display (Xvfb will do; set DISPLAY).

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/engine_module.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/sdl/window_backend.h"
#include "flow/scene/game_runtime.h"
#include "tests/support/screen_tour.h"
#include "tests/support/temp_data_dir.h"

namespace {

// ---- What reaches OpenGL: libepoxy calls GL through function pointers, so the benchmark
// puts counting ones in front of the driver's.

struct GlCounts {
    std::int64_t draws = 0;
    std::int64_t triangles = 0;
    std::int64_t passes = 0;
    std::int64_t passPixels = 0;
    std::int64_t shadowMaps = 0;
    std::int64_t programs = 0;
};

GlCounts gCounts;
// The main thread's CPU time inside the driver's heavy entry points and the swap: with a
// GPU that work would not be the main thread's.
double gDriverSeconds = 0.0;
GLuint gDrawFbo = 0;
GLint gViewport[4] = {0, 0, 0, 0};
std::set<GLuint> gDepthOnly;

decltype(epoxy_glDrawElements) gDrawElements = nullptr;
decltype(epoxy_glDrawArrays) gDrawArrays = nullptr;
decltype(epoxy_glClear) gClear = nullptr;
decltype(epoxy_glBindFramebuffer) gBindFramebuffer = nullptr;
decltype(epoxy_glDrawBuffer) gDrawBuffer = nullptr;
decltype(epoxy_glViewport) gSetViewport = nullptr;
decltype(epoxy_glUseProgram) gUseProgram = nullptr;
decltype(epoxy_glBlitFramebuffer) gBlitFramebuffer = nullptr;
decltype(epoxy_glTexImage2D) gTexImage2D = nullptr;
decltype(epoxy_glTexSubImage2D) gTexSubImage2D = nullptr;
decltype(epoxy_glBufferData) gBufferData = nullptr;
decltype(epoxy_glReadPixels) gReadPixels = nullptr;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Adds the main thread's CPU time spent in a driver call to gDriverSeconds.
struct InDriver {
    double start = ThreadCpuSeconds();
    ~InDriver() { gDriverSeconds += ThreadCpuSeconds() - start; }
};

std::int64_t Triangles(GLenum mode, GLsizei count) {
    return mode == GL_TRIANGLES ? count / 3 : 0;
}

void CountDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    ++gCounts.draws;
    gCounts.triangles += Triangles(mode, count);
    InDriver timed;
    gDrawElements(mode, count, type, indices);
}

void CountDrawArrays(GLenum mode, GLint first, GLsizei count) {
    ++gCounts.draws;
    gCounts.triangles += Triangles(mode, count);
    // One triangle over the whole viewport, from no vertex data: a full-screen pass.
    if (mode == GL_TRIANGLES && first == 0 && count == 3) {
        ++gCounts.passes;
        gCounts.passPixels += std::int64_t(gViewport[2]) * gViewport[3];
    }
    InDriver timed;
    gDrawArrays(mode, first, count);
}

void CountClear(GLbitfield mask) {
    if (gDepthOnly.count(gDrawFbo) && (mask & GL_DEPTH_BUFFER_BIT))
        ++gCounts.shadowMaps;
    InDriver timed;
    gClear(mask);
}

void TrackBindFramebuffer(GLenum target, GLuint fbo) {
    if (target == GL_FRAMEBUFFER || target == GL_DRAW_FRAMEBUFFER)
        gDrawFbo = fbo;
    InDriver timed;
    gBindFramebuffer(target, fbo);
}

// A framebuffer that draws no colour holds a depth map: the sun's shadow map.
void TrackDrawBuffer(GLenum buffer) {
    if (buffer == GL_NONE && gDrawFbo != 0)
        gDepthOnly.insert(gDrawFbo);
    gDrawBuffer(buffer);
}

void TrackViewport(GLint x, GLint y, GLsizei w, GLsizei h) {
    gViewport[0] = x;
    gViewport[1] = y;
    gViewport[2] = w;
    gViewport[3] = h;
    gSetViewport(x, y, w, h);
}

void CountUseProgram(GLuint program) {
    ++gCounts.programs;
    gUseProgram(program);
}

void TimeBlit(GLint sx0, GLint sy0, GLint sx1, GLint sy1, GLint dx0, GLint dy0, GLint dx1,
              GLint dy1, GLbitfield mask, GLenum filter) {
    InDriver timed;
    gBlitFramebuffer(sx0, sy0, sx1, sy1, dx0, dy0, dx1, dy1, mask, filter);
}
void TimeTexImage(GLenum target, GLint level, GLint internal, GLsizei w, GLsizei h, GLint border,
                  GLenum format, GLenum type, const void* pixels) {
    InDriver timed;
    gTexImage2D(target, level, internal, w, h, border, format, type, pixels);
}
void TimeTexSubImage(GLenum target, GLint level, GLint x, GLint y, GLsizei w, GLsizei h,
                     GLenum format, GLenum type, const void* pixels) {
    InDriver timed;
    gTexSubImage2D(target, level, x, y, w, h, format, type, pixels);
}
void TimeBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
    InDriver timed;
    gBufferData(target, size, data, usage);
}
void TimeReadPixels(GLint x, GLint y, GLsizei w, GLsizei h, GLenum format, GLenum type,
                    void* pixels) {
    InDriver timed;
    gReadPixels(x, y, w, h, format, type, pixels);
}

// The last module: its Render comes after every other module's, just before the swap,
// whose CPU time it adds to the driver's at the end of the frame.
class SwapTimer final : public eng::EngineModule {
public:
    void Render() override { start_ = ThreadCpuSeconds(); }
    void EndOfFrame() override {
        if (start_ > 0.0)
            gDriverSeconds += ThreadCpuSeconds() - start_;
        start_ = 0.0;
    }

private:
    double start_ = 0.0;
};

template <typename F>
bool Hook(F& pointer, F& real, F counting, const char* name) {
    real = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
    if (!real)
        return false;
    pointer = counting;
    return true;
}

// With the window's context current, before the renderer makes its objects.
bool InstallCounters() {
    return Hook(epoxy_glDrawElements, gDrawElements, &CountDrawElements, "glDrawElements") &&
           Hook(epoxy_glDrawArrays, gDrawArrays, &CountDrawArrays, "glDrawArrays") &&
           Hook(epoxy_glClear, gClear, &CountClear, "glClear") &&
           Hook(epoxy_glBindFramebuffer, gBindFramebuffer, &TrackBindFramebuffer,
                "glBindFramebuffer") &&
           Hook(epoxy_glDrawBuffer, gDrawBuffer, &TrackDrawBuffer, "glDrawBuffer") &&
           Hook(epoxy_glViewport, gSetViewport, &TrackViewport, "glViewport") &&
           Hook(epoxy_glUseProgram, gUseProgram, &CountUseProgram, "glUseProgram") &&
           Hook(epoxy_glBlitFramebuffer, gBlitFramebuffer, &TimeBlit, "glBlitFramebuffer") &&
           Hook(epoxy_glTexImage2D, gTexImage2D, &TimeTexImage, "glTexImage2D") &&
           Hook(epoxy_glTexSubImage2D, gTexSubImage2D, &TimeTexSubImage, "glTexSubImage2D") &&
           Hook(epoxy_glBufferData, gBufferData, &TimeBufferData, "glBufferData") &&
           Hook(epoxy_glReadPixels, gReadPixels, &TimeReadPixels, "glReadPixels");
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// ---- The game and its screens.

struct Session {
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<Game::GameRuntime> runtime;
    std::unique_ptr<test::ScreenTour> tour;
    std::string error;
};

Session* gGame = nullptr;
int gFrames = 120;

void Frame(benchmark::State& state, test::TourStop stop) {
    if (!gGame->error.empty()) {
        state.SkipWithError(gGame->error.c_str());
        return;
    }
    test::ScreenTour& tour = *gGame->tour;
    if (std::string error = tour.GoTo(stop); !error.empty()) {
        gGame->error = error;
        state.SkipWithError(error.c_str());
        return;
    }
    tour.Frames(5);
    gCounts = {};
    double processStart = ProcessCpuSeconds();
    double ownSeconds = 0.0;
    for (auto _ : state) {
        double driverBefore = gDriverSeconds, cpuBefore = ThreadCpuSeconds();
        auto start = std::chrono::steady_clock::now();
        tour.Frame();
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        ownSeconds += (ThreadCpuSeconds() - cpuBefore) - (gDriverSeconds - driverBefore);
        state.SetIterationTime(took.count());
    }
    double process = ProcessCpuSeconds() - processStart;
    auto perFrame = [](double v) {
        return benchmark::Counter(v, benchmark::Counter::kAvgIterations);
    };
    // Every thread's CPU time, the driver's rasteriser threads with it: the work a frame
    // costs, which a busy machine stretches less than the wall time.
    state.counters["allCpuMs"] = perFrame(process * 1e3);
    // The main thread's CPU time outside the driver's drawing and the swap: what it would
    // spend with a GPU doing the drawing.
    state.counters["ownCpuMs"] = perFrame(ownSeconds * 1e3);
    state.counters["draws"] = perFrame(double(gCounts.draws));
    state.counters["passes"] = perFrame(double(gCounts.passes));
    state.counters["passMpx"] = perFrame(double(gCounts.passPixels) / 1e6);
    state.counters["shadows"] = perFrame(double(gCounts.shadowMaps));
    state.counters["tris"] = perFrame(double(gCounts.triangles));
    state.counters["programs"] = perFrame(double(gCounts.programs));
}

// --frames=N, taken out of the arguments before the benchmark library reads them.
void TakeOwnFlags(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--frames=", 9) == 0) {
            gFrames = std::max(1, std::atoi(argv[i] + 9));
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
}

}  // namespace

int main(int argc, char** argv) {
    TakeOwnFlags(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    test::TempDataDir data;
    eng::SdlPlatform::Options options;
    options.size = {1280, 720};
    options.fixedStepHz = 60;
    auto platform = eng::SdlPlatform::Create(options);
    if (!platform || !platform->HasGl()) {
        std::fprintf(stderr, "bench_game_frame needs a display with OpenGL 3.3 (set DISPLAY)\n");
        return 1;
    }
    if (!InstallCounters()) {
        std::fprintf(stderr, "bench_game_frame could not reach the GL entry points\n");
        return 1;
    }
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    benchmark::AddCustomContext("renderer", renderer ? renderer : "?");
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) == 3) {
        char text[64];
        std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
        benchmark::AddCustomContext("load average", text);
    }

    Session game;
    game.engine = std::make_unique<eng::Engine>(std::move(platform));
    game.engine->random().Seed(20240611);
    eng::AttachWindowBackend(*game.engine);
    game.runtime = std::make_unique<Game::GameRuntime>(
        *game.engine, Game::GameSceneSettings{MARROWFEN_ASSET_DIR});
    game.tour = std::make_unique<test::ScreenTour>(*game.engine, *game.runtime);
    game.error = game.tour->Launch();
    gGame = &game;

    for (test::TourScreen screen : {test::TourScreen::MainMenu, test::TourScreen::NewGame,
                                    test::TourScreen::Endless, test::TourScreen::NightGrown}) {
        for (bool postOff : {false, true}) {
            test::TourStop stop{screen, postOff};
            benchmark::RegisterBenchmark(("GameFrame/" + test::StopName(stop)).c_str(),
                                         [stop](benchmark::State& s) { Frame(s, stop); })
                ->Iterations(gFrames)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gGame = nullptr;
    game.tour.reset();
    game.runtime.reset();
    game.engine.reset();
    return 0;
}
