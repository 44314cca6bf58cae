#include "engine/sdl/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/gl/gl_renderer.h"
#include "engine/input/input_system.h"

namespace eng {

namespace {

// F11, or Enter with Alt held.
bool IsFullScreenShortcut(const SDL_Keysym& key) {
    return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT) != 0);
}

// SDL stays initialised while any window of ours exists.
struct SdlVideo {
    static bool Start(std::string& error) {
        if (SDL_WasInit(SDL_INIT_VIDEO))
            return true;
        SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
            error = SDL_GetError();
            return false;
        }
        return true;
    }
};

// The part of the first display that windows may take (without panels and docks), or
// nothing when the display does not say.
Int2 UsableRoom() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return Int2(0);
    return {usable.w, usable.h};
}

SDL_Window* OpenWindow(const SdlPlatform::Options& o, bool withGl) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (withGl)
        flags |= SDL_WINDOW_OPENGL;
    if (o.hidden)
        flags |= SDL_WINDOW_HIDDEN;
    if (o.fullScreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A window larger than the screen would hang off it, the interface cut at its edge.
    const bool fit = !o.hidden && !o.fullScreen;
    const Int2 room = fit ? UsableRoom() : Int2(0);
    const Int2 size = SdlPlatform::FitWindowSize(o.size, room);
    if (size != o.size) {
        log::Info("Window {0}x{1} to fit the display's usable {2}x{3}", size.x, size.y, room.x,
                  room.y);
    }
    SDL_Window* window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window || !fit)
        return window;
    // The frame the window manager adds is known only now; the whole of it must fit too.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 &&
        (top + bottom > 0 || left + right > 0)) {
        const Int2 inner =
            SdlPlatform::FitWindowSize(o.size, {room.x - left - right, room.y - top - bottom});
        if (inner != size) {
            SDL_SetWindowSize(window, inner.x, inner.y);
            SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
    return window;
}

}  // namespace

Int2 SdlPlatform::FitWindowSize(Int2 wanted, Int2 room) {
    if (room.x <= 0 || room.y <= 0 || wanted.x <= 0 || wanted.y <= 0)
        return wanted;
    if (wanted.x <= room.x && wanted.y <= room.y)
        return wanted;
    const std::int64_t w = wanted.x;
    const std::int64_t h = wanted.y;
    // The side that runs out first sets the size; the other follows the shape, rounded down
    // so that it still fits.
    if (room.x * h <= room.y * w)
        return {room.x, static_cast<int>(room.x * h / w)};
    return {static_cast<int>(room.y * w / h), room.y};
}

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const Options& options) {
    std::string error;
    bool started = SdlVideo::Start(error);
    // No display at all: an off-screen picture can still be had through EGL.
    if (!started && options.hidden && !std::getenv("SDL_VIDEODRIVER")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        started = SdlVideo::Start(error);
    }
    if (!started) {
        log::Error("No window can be opened: {0}", error);
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_FRAMEBUFFER_SRGB_CAPABLE, 0);

    SDL_Window* window = OpenWindow(options, true);
    if (!window) {
        // Some drivers refuse GL windows outright; a plain window still shows the game runs.
        log::Warning("No OpenGL window: {0}", SDL_GetError());
        window = OpenWindow(options, false);
        if (!window) {
            log::Error("No window can be opened: {0}", SDL_GetError());
            SDL_Quit();
            return nullptr;
        }
    }
    void* context =
        (SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) ? SDL_GL_CreateContext(window) : nullptr;
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) && !context) {
        log::Error("No OpenGL 3.3 core context: {0}; the game runs without pictures",
                   SDL_GetError());
    }
    if (context)
        SDL_GL_MakeCurrent(window, context);
    auto platform =
        std::make_unique<SdlPlatform>(Key{}, window, context, options.fixedStepHz, options.hidden);
    log::Info("Window {0}x{1} ({2} pixels) on '{3}'", platform->WindowSize().x,
              platform->WindowSize().y,
              ToText(platform->ScreenSize().x) + "x" + ToText(platform->ScreenSize().y),
              SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?");
    return platform;
}

SdlPlatform::SdlPlatform(Key, SDL_Window* window, void* context, int fixedStepHz, bool offScreen)
    : window_(window), context_(context), offScreen_(offScreen) {
    if (fixedStepHz > 0)
        fixedClock_ = std::make_unique<FixedStepClock>(fixedStepHz);
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 &&
        mode.refresh_rate > 0) {
        refreshRate_ = mode.refresh_rate;
    }
    UpdateInputMetrics();
}

SdlPlatform::~SdlPlatform() {
    if (context_)
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    SDL_Quit();
}

const Clock& SdlPlatform::clock() const {
    if (fixedClock_)
        return *fixedClock_;
    return clock_;
}

void SdlPlatform::BeginFrame() {
    if (fixedClock_)
        fixedClock_->Step();
}

std::unique_ptr<RenderBackend> SdlPlatform::MakeRenderer() {
    if (!context_)
        return nullptr;
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    return gl::GlRenderer::Create();
}

void SdlPlatform::UpdateInputMetrics() const {
    if (InputSystem* input = InputSystem::Current()) {
        input->SetWindowMetrics(WindowSize(), ScreenSize());
    }
}

bool SdlPlatform::PollEvents() {
    bool keepRunning = true;
    InputSystem* input = InputSystem::Current();
    Engine* engine = Engine::Current();
    // The input system may have come after the window (the game adds it with its scene), so
    // its window metrics are refreshed every frame: without them every pointer position
    // would be turned upside down against a zero-height window.
    UpdateInputMetrics();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        // The full-screen shortcut belongs to the window: neither its press nor the release
        // of that key reaches the game, so Alt+Enter does not also press the selected button.
        if (ev.type == SDL_KEYDOWN && !ev.key.repeat && IsFullScreenShortcut(ev.key.keysym)) {
            SetFullScreen(!FullScreen());
            shortcutKey_ = ev.key.keysym.scancode;
            continue;
        }
        if (ev.type == SDL_KEYUP && shortcutKey_ != SDL_SCANCODE_UNKNOWN &&
            ev.key.keysym.scancode == shortcutKey_) {
            shortcutKey_ = SDL_SCANCODE_UNKNOWN;
            continue;
        }
        if (input)
            input->HandleSdlEvent(ev);
        switch (ev.type) {
            case SDL_QUIT:
                keepRunning = false;
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST && engine) {
                    engine->NotifyApplicationPause(true);
                } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && engine) {
                    engine->NotifyApplicationPause(false);
                }
                break;
            case SDL_APP_LOWMEMORY:
                if (engine)
                    engine->lowMemory.Raise();
                break;
            default:
                break;
        }
    }
    return keepRunning;
}

void SdlPlatform::Present() {
    if (context_)
        SDL_GL_SwapWindow(window_);
}

bool SdlPlatform::Visible() const {
    // A window made hidden to draw pictures off screen is there to be drawn.
    if (offScreen_)
        return true;
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void SdlPlatform::LimitFrameRate(int targetFrameRate, int vSyncCount) {
    int interval = vSyncCount > 0 ? vSyncCount : 0;
    if (context_ && interval != swapInterval_) {
        if (SDL_GL_SetSwapInterval(interval) != 0 && interval > 1)
            SDL_GL_SetSwapInterval(1);
        swapInterval_ = interval;
    }
    // With vertical sync the swap paces frames; the refresh rate caps them anyway, since a
    // virtual display swaps without waiting.
    int fps = vSyncCount > 0 ? refreshRate_ / vSyncCount : targetFrameRate;
    // Nothing is drawn or swapped while the player cannot see the window, so only the
    // limiter paces the frames.
    if (!Visible() && fps > 0)
        fps = std::min(fps, kHiddenFrameRate);
    if (fps <= 0) {
        nextFrame_ = 0;
        return;
    }
    Micros period = 1'000'000 / fps;
    Micros now = clock_.Now();
    if (nextFrame_ == 0 || nextFrame_ < now - period)
        nextFrame_ = now;
    nextFrame_ += period;
    Micros wait = nextFrame_ - now;
    if (wait <= 0)
        return;
    // Sleep most of the wait, then spin the last stretch: sleeps overshoot by a millisecond
    // or two.
    if (wait > 2000)
        std::this_thread::sleep_for(std::chrono::microseconds(wait - 1500));
    while (clock_.Now() < nextFrame_)
        std::this_thread::yield();
}

Int2 SdlPlatform::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

Int2 SdlPlatform::ScreenSize() const {
    int w = 0, h = 0;
    if (context_) {
        SDL_GL_GetDrawableSize(window_, &w, &h);
    } else {
        SDL_GetWindowSize(window_, &w, &h);
    }
    return {w, h};
}

bool SdlPlatform::FullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlPlatform::SetFullScreen(bool on) {
    if (on == FullScreen())
        return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::Warning("Full screen could not be {0}: {1}", on ? "entered" : "left", SDL_GetError());
    }
    UpdateInputMetrics();
}

void SdlPlatform::SetResolution(int width, int height, bool fullScreen) {
    if (width < 1 || height < 1) {
        log::Warning("Resolution {0}x{1} refused", width, height);
        return;
    }
    SetFullScreen(fullScreen);
    if (!fullScreen)
        SDL_SetWindowSize(window_, width, height);
    UpdateInputMetrics();
}

float SdlPlatform::Dpi() const {
    float ddpi = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) != 0) {
        return 0.0f;
    }
    return ddpi;
}

Rect SdlPlatform::SafeArea() const {
    Int2 s = ScreenSize();
    return {0.0f, 0.0f, float(s.x), float(s.y)};
}

}  // namespace eng
