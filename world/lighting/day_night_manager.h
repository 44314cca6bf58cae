#pragma once
// Switches the world between its day and night lighting (sun, ambient light, sky) and tells
// the placed items, which fade their own materials over the same time.

#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/tween/sequence.h"
#include "world/lighting/day_state.h"

namespace eng {
class Light;
class RenderSettings;
}  // namespace eng
namespace Vornhelm::Databases {
class LightDatabase;
}

namespace Utils {

class DayNightLook;

class DayNightManager {
public:
    DayNightManager(const Vornhelm::Databases::LightDatabase* lightDatabase,
                    eng::Light* directionalLight);
    // A change still under way stops where it is.
    ~DayNightManager();
    DayNightManager(const DayNightManager&) = delete;
    DayNightManager& operator=(const DayNightManager&) = delete;

    // Raised at the start of every change with the new state and its length in seconds.
    static eng::Event<Enums::DayState, float> OnDayStateChanged;

    // Turns the light to the state's angles (at once when instant, else over the database's
    // transition time), then switches the ambient light and the sky. Listeners hear the
    // change at once, always with the database's transition time.
    void TransitionTo(Enums::DayState state, bool instant);
    // The per-step hook of the menus; nothing runs on it.
    void Update(float deltaTime);

    // The state last asked for (Day until the first change), for things that appear later
    // and want to match the world.
    Enums::DayState CurrentState() const { return state_; }
    float TransitionDuration() const { return transitionDuration; }
    const eng::Sequence& TransitionSequence() const { return transitionSequence; }

    // Where the ambient light and sky are switched; the render system's when not set.
    void SetRenderSettings(eng::RenderSettings* settings) { renderSettings_ = settings; }

    // The surfaces around the items that follow every change (each added once).
    void AddLook(DayNightLook& look);
    void RemoveLook(DayNightLook& look);
    std::size_t LookCount() const { return looks_.size(); }

private:
    void Finish(Enums::DayState state);
    eng::RenderSettings* Settings() const;

    float transitionDuration = 0.0f;
    eng::Sequence transitionSequence;
    const Vornhelm::Databases::LightDatabase* lightDatabase;
    eng::Light* directionalLight;
    eng::LifeHandle lightAlive_;
    eng::RenderSettings* renderSettings_ = nullptr;
    Enums::DayState state_ = Enums::DayState::Day;
    // Kept in a list with each look's place in it, so that looks come and go in constant
    // time however many there are.
    std::vector<DayNightLook*> looks_;
};

}  // namespace Utils
