#pragma once
// The desktop platform: one resizable, high-DPI aware SDL window with an OpenGL 3.3 core
// context, a real clock, SDL's event queue fed to the input system, vertical sync and a
// frame-rate limiter. Alt+Enter and F11 toggle full screen. While the window is hidden or
// minimised nothing is drawn, and a window the player hid runs kHiddenFrameRate frames a
// second at most; one made hidden to draw pictures off screen draws every frame.

#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/platform.h"
#include "engine/render/screen.h"

struct SDL_Window;

namespace eng {

class RenderBackend;

class SdlPlatform final : public Platform, public DisplayInfo {
public:
    struct Options {
        std::string title = "Marrowfen";
        Int2 size{1280, 720};
        bool fullScreen = false;
        // A window nobody sees, for rendering pictures off screen.
        bool hidden = false;
        // Above 0: the game's clock moves exactly 1/fixedStepHz a frame however long the
        // frame took, so every run draws the same frames (picture checks, benchmarks). The
        // frame-rate limiter still follows the machine's clock.
        int fixedStepHz = 0;
    };

    // nullptr, with one log line saying why, when SDL has no video device or no window
    // can be opened. Without a display it tries SDL's off-screen driver when `hidden`.
    // A window (not full screen) larger than the display's usable area opens at the
    // largest size of the same shape that fits.
    static std::unique_ptr<SdlPlatform> Create(const Options& options);

    // The wanted size, or, when it does not fit into `room`, the largest size of its shape
    // (width over height) that does. A room without a positive width and height fits
    // anything.
    static Int2 FitWindowSize(Int2 wanted, Int2 room);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // A renderer for this window's context; nullptr (logged) without GL 3.3.
    std::unique_ptr<RenderBackend> MakeRenderer();
    bool HasGl() const { return context_ != nullptr; }

    // Platform
    const Clock& clock() const override;
    void BeginFrame() override;
    bool PollEvents() override;
    void Present() override;
    bool Visible() const override;
    void LimitFrameRate(int targetFrameRate, int vSyncCount) override;
    Int2 ScreenSize() const override;
    bool FullScreen() const override;
    void SetResolution(int width, int height, bool fullScreen) override;
    bool Headless() const override { return false; }

    // DisplayInfo
    float Dpi() const override;
    Rect SafeArea() const override;
    void SetFullScreen(bool on) override;

    // Window size in screen coordinates (smaller than ScreenSize on high-DPI displays).
    Int2 WindowSize() const;
    SDL_Window* Window() const { return window_; }
    // The swap interval last applied (0 off, 1 every refresh).
    int SwapInterval() const { return swapInterval_; }

    // Frames a second while the player cannot see the window: enough for the game to go on
    // (a save finishing, music), little enough to leave the machine alone.
    static constexpr int kHiddenFrameRate = 10;

    struct Key {
        explicit Key() = default;
    };
    SdlPlatform(Key, SDL_Window* window, void* context, int fixedStepHz, bool offScreen);

private:
    void UpdateInputMetrics() const;

    SDL_Window* window_;
    void* context_;
    RealClock clock_;
    std::unique_ptr<FixedStepClock> fixedClock_;
    int swapInterval_ = -1;
    // Made hidden on purpose, to draw pictures off screen: it draws and runs at full speed.
    bool offScreen_ = false;
    Micros nextFrame_ = 0;
    int refreshRate_ = 60;
    // The scancode of the full-screen shortcut's key until it is released (0: none), whose
    // release is kept from the game as its press was.
    int shortcutKey_ = 0;
};

}  // namespace eng
