#pragma once
// Switches the world between its day and night lighting (sun, ambient light, sky) and tells
// the placed items, which fade their own materials over the same time.

#include "engine/base/event.h"
#include "world/lighting/day_state.h"

namespace eng {
class Light;
}
namespace Vornhelm::Databases {
class LightDatabase;
}

namespace Utils {

class DayNightManager {
public:
    DayNightManager(const Vornhelm::Databases::LightDatabase* lightDatabase,
                    eng::Light* directionalLight);

    // Raised at the start of every change with the new state and its length in seconds.
    static eng::Event<Enums::DayState, float> OnDayStateChanged;

    void TransitionTo(Enums::DayState state, bool instant);
    // The per-step hook of the menus; nothing runs on it.
    void Update(float deltaTime);

private:
    const Vornhelm::Databases::LightDatabase* lightDatabase_;
    eng::Light* directionalLight_;
};

}  // namespace Utils
