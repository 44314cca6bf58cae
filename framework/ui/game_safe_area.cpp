/*
 * Turns a pixel rectangle, the screen's own or a simulated device's, into anchors for the panel.
 * Awake finds the panel and fits it once; every Update then polls the safe area, screen size and
 * orientation, and fits again only when one of them differs from the values last applied.
 */
#include "framework/ui/game_safe_area.h"

#include <string>

#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/application/base_application.h"

namespace Vornhelm::UI {

GameSafeArea::SimulatedArea GameSafeArea::Simulated(SimDevice device) {
    switch (device) {
        case SimDevice::NotchPhone:
            return {{0.0f, 0.038f, 1.0f, 0.908f}, {0.054f, 0.067f, 0.892f, 0.933f}};
        case SimDevice::PunchHolePhone:
            return {{0.0f, 0.02f, 1.0f, 0.935f}, {0.045f, 0.04f, 0.91f, 0.96f}};
        case SimDevice::TallPhone:
            return {{0.0f, 0.044f, 1.0f, 0.895f}, {0.06f, 0.08f, 0.88f, 0.92f}};
        case SimDevice::Tablet:
            return {{0.0f, 0.016f, 1.0f, 0.968f}, {0.0f, 0.022f, 1.0f, 0.978f}};
        case SimDevice::None:
            break;
    }
    // None, and any value outside the enum, gets the full screen in both orientations.
    return {{0.0f, 0.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}};
}

void GameSafeArea::Awake() {
    panel_ = eng::ui::RectOf(gameObject());
    if (!panel_) {
        BaseApplication::LogError("Cannot apply safe area - no RectTransform found on " +
                                  gameObject().Name());
        // The whole object goes, not just this component.
        gameObject().scene().Destroy(gameObject());
        return;
    }
    Refresh();
}

void GameSafeArea::Update() {
    Refresh();
}

eng::Rect GameSafeArea::GetSafeArea() const {
    if (Sim == SimDevice::None)
        return eng::Screen::SafeArea();
    float w = float(eng::Screen::Width());
    float h = float(eng::Screen::Height());
    SimulatedArea area = Simulated(Sim);
    // A square screen takes the landscape entry. NotchPhone on a 1000 by 2000 screen takes
    // portrait and gives x 0, y 76, width 1000, height 1816.
    const eng::Rect& n = w < h ? area.portrait : area.landscape;
    return {n.x * w, n.y * h, n.width * w, n.height * h};
}

void GameSafeArea::Refresh() {
    // Refresh is public, so it can be called while there is no panel, for instance before Awake.
    if (!panel_)
        return;
    eng::Rect safeArea = GetSafeArea();
    eng::Int2 screen = eng::Screen::Size();
    eng::ScreenOrientation orientation = eng::Screen::Orientation();
    if (safeArea == lastSafeArea_ && screen == lastScreenSize_ && orientation == lastOrientation_)
        return;
    lastScreenSize_ = screen;
    lastOrientation_ = orientation;
    ApplySafeArea(safeArea);
}

void GameSafeArea::ApplySafeArea(eng::Rect r) {
    // Stored before the Conform flags alter r, because Refresh compares it with the unaltered
    // rectangle; storing the altered one could make every frame look like a change.
    lastSafeArea_ = r;
    float w = float(eng::Screen::Width());
    float h = float(eng::Screen::Height());
    // An axis that does not conform spans the whole screen, which gives anchors 0 and 1 on it.
    if (!ConformX) {
        r.x = 0.0f;
        r.width = w;
    }
    if (!ConformY) {
        r.y = 0.0f;
        r.height = h;
    }
    if (w > 0.0f && h > 0.0f) {
        // Pixels become screen fractions: y 76 and height 1816 on a 2000 pixel high screen give
        // anchors 0.038 and 0.946.
        eng::Vec2 min{r.x / w, r.y / h};
        eng::Vec2 max{(r.x + r.width) / w, (r.y + r.height) / h};
        // A negative or undefined corner would fold the panel; the old anchors are kept then.
        if (min.x >= 0.0f && min.y >= 0.0f && max.x >= 0.0f && max.y >= 0.0f)
            panel_->SetAnchors(min, max);
    }
    if (Logging) {
        eng::log::Info(
            "New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, "
            "h={6}",
            gameObject().Name(), r.x, r.y, r.width, r.height, int(w), int(h));
    }
}

}  // namespace Vornhelm::UI
