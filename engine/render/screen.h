#pragma once
// The screen as the game sees it: size in pixels, safe area (on the desktop: the whole
// window), orientation (from the window's shape), dots per inch and full-screen state.
// Reads the running engine's platform; a platform that knows more about its display
// implements DisplayInfo.

#include "engine/base/math.h"
#include "engine/render/rect.h"

namespace eng {

enum class ScreenOrientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    // Never reported by the screen; games use it as "not known yet".
    AutoRotation,
};

class DisplayInfo {
public:
    virtual ~DisplayInfo() = default;
    // 0 when the system does not say.
    virtual float Dpi() const = 0;
    virtual Rect SafeArea() const = 0;
    virtual void SetFullScreen(bool on) = 0;
};

class Screen {
public:
    static int Width();
    static int Height();
    static Int2 Size();
    // Pixels, origin bottom-left.
    static Rect SafeArea();
    // Landscape when wider than tall, else portrait.
    static ScreenOrientation Orientation();
    // 0 when unknown (headless).
    static float Dpi();
    static bool FullScreen();
    static void SetFullScreen(bool on);
    static void SetResolution(int width, int height, bool fullScreen);
};

}  // namespace eng
