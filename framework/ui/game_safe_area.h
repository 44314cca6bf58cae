#pragma once
// Keeps a panel inside the screen's safe area (clear of notches, rounded corners and system
// bars) by setting its anchors to the safe rectangle, again whenever the safe area, the
// screen size or the orientation changes. A desktop build can stand in for a phone with
// one of the simulated devices.

#include <cstdint>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/render/rect.h"
#include "engine/render/screen.h"

namespace eng::ui {
class RectTransform;
}

namespace Vornhelm::UI {

class GameSafeArea : public eng::Component {
public:
    // Phones whose safe areas a desktop build can try the layout against.
    enum class SimDevice : std::int32_t {
        None = 0,
        // A notch at the top in portrait (at the left in landscape) and a home bar.
        NotchPhone = 1,
        // A punch-hole camera and a slim gesture bar.
        PunchHolePhone = 2,
        // A tall phone with a deep notch and large rounded corners.
        TallPhone = 3,
        // A tablet with only a home bar.
        Tablet = 4,
    };

    // The safe rectangle of a simulated device, normalised to the screen (0..1), in portrait
    // and in landscape.
    struct SimulatedArea {
        eng::Rect portrait;
        eng::Rect landscape;
    };
    static SimulatedArea Simulated(SimDevice device);

    // ---- template data
    bool ConformX = true;
    bool ConformY = true;
    bool Logging = false;
    SimDevice Sim = SimDevice::None;

    eng::ui::RectTransform* Panel() const { return panel_; }
    const eng::Rect& LastSafeArea() const { return lastSafeArea_; }
    eng::Int2 LastScreenSize() const { return lastScreenSize_; }
    eng::ScreenOrientation LastOrientation() const { return lastOrientation_; }

    // Fits the panel again when anything it depends on changed.
    void Refresh();
    // The rectangle to fit, in pixels: the screen's, or the simulated device's.
    eng::Rect GetSafeArea() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void ApplySafeArea(eng::Rect r);

    eng::ui::RectTransform* panel_ = nullptr;
    eng::Rect lastSafeArea_{0.0f, 0.0f, 0.0f, 0.0f};
    eng::Int2 lastScreenSize_{0, 0};
    // Not a real orientation, so the first check always fits.
    eng::ScreenOrientation lastOrientation_ = eng::ScreenOrientation::AutoRotation;
};

}  // namespace Vornhelm::UI
