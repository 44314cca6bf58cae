#include "world/lighting/day_night_manager.h"

namespace Utils {

namespace {
// The event is never empty: it starts with one handler that does nothing.
bool StartWithEmptyHandler() {
    DayNightManager::OnDayStateChanged.Add([](Enums::DayState, float) {});
    return true;
}
}  // namespace

eng::Event<Enums::DayState, float> DayNightManager::OnDayStateChanged;
[[maybe_unused]] static const bool kDayStateHandlerAdded = StartWithEmptyHandler();

DayNightManager::DayNightManager(const Vornhelm::Databases::LightDatabase* lightDatabase,
                                 eng::Light* directionalLight)
    : lightDatabase_(lightDatabase), directionalLight_(directionalLight) {}

// The light turn, the ambient switch and the sky change arrive with the lighting presets.
void DayNightManager::TransitionTo(Enums::DayState state, bool instant) {
    (void)state;
    (void)instant;
}

void DayNightManager::Update(float deltaTime) {
    (void)deltaTime;
}

}  // namespace Utils
