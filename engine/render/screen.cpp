/*
 * Answers screen questions by asking the current engine's platform on every call, so nothing is
 * cached here. Extra display details come from the platform's optional DisplayInfo side, with a
 * fallback when that or the engine is absent.
 */
#include "engine/render/screen.h"

#include "engine/core/engine.h"

namespace eng {

namespace {
// Used when no engine runs (tools, bare unit tests).
constexpr Int2 kNoEngineSize{1280, 720};

// Null both without an engine and when the platform does not implement DisplayInfo.
const DisplayInfo* Display() {
    Engine* e = Engine::Current();
    return e ? dynamic_cast<const DisplayInfo*>(&e->platform()) : nullptr;
}
}  // namespace

Int2 Screen::Size() {
    Engine* e = Engine::Current();
    return e ? e->platform().ScreenSize() : kNoEngineSize;
}

int Screen::Width() {
    return Size().x;
}
int Screen::Height() {
    return Size().y;
}

Rect Screen::SafeArea() {
    if (const DisplayInfo* d = Display())
        return d->SafeArea();
    Int2 s = Size();
    return {0.0f, 0.0f, float(s.x), float(s.y)};
}

ScreenOrientation Screen::Orientation() {
    Int2 s = Size();
    // A square window, say 800 by 800, counts as portrait.
    return s.x > s.y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

float Screen::Dpi() {
    const DisplayInfo* d = Display();
    return d ? d->Dpi() : 0.0f;
}

bool Screen::FullScreen() {
    Engine* e = Engine::Current();
    return e && e->platform().FullScreen();
}

void Screen::SetFullScreen(bool on) {
    Engine* e = Engine::Current();
    if (!e)
        return;
    if (auto* d = dynamic_cast<DisplayInfo*>(&e->platform())) {
        d->SetFullScreen(on);
    } else {
        // SetResolution takes the mode together with a size, so the current size is passed back.
        Int2 s = Size();
        e->platform().SetResolution(s.x, s.y, on);
    }
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (Engine* e = Engine::Current())
        e->platform().SetResolution(width, height, fullScreen);
}

}  // namespace eng
