#pragma once
// Gives the world around the items (tiles, cliffs, quest markers, the sea, the menu island)
// the same day and night look the items give themselves: every material below its object
// that has the float "_DayNight" runs to 1 at night and back to 0 by day, over the same time
// as the items, and the unlit pictures below it (sprites) take the same night tint. A
// surface switched on later takes the current look at once, so the templates of things
// made during play (tiles, border pieces, markers) carry one each.

#include <memory>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "world/lighting/day_state.h"

namespace eng {
class Material;
class SpriteRenderer;
}  // namespace eng

namespace Utils {

class DayNightManager;

// The state the world shows now: the application's day and night manager's; Day without one.
Enums::DayState CurrentDayState();
// The "_DayNight" value of a state's look: 0 by day, 1 at night.
float DayNightValue(Enums::DayState state);

class DayNightLook : public eng::Component {
public:
    // Follows this manager instead of the application's.
    void Follow(const std::shared_ptr<DayNightManager>& manager);

    // Runs every such material to the state's value over the seconds (0: at once).
    void FadeTo(Enums::DayState state, float seconds);
    // 0 for the day look, 1 for the night look, in between while fading.
    float Value() const { return value_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DayNightManager;

    void Apply(float value);
    // The shared materials below the object with the float. Renderers that took copies of
    // their own belong to things that fade themselves (the items) and are left to them.
    std::vector<std::shared_ptr<eng::Material>> Collect() const;
    void CollectSprites();
    void Register();
    void Unregister();

    std::weak_ptr<DayNightManager> manager_;
    bool followSet_ = false;
    eng::Tween fade_;
    std::vector<std::weak_ptr<eng::Material>> fading_;
    struct Sprite {
        eng::SpriteRenderer* renderer = nullptr;
        eng::LifeHandle alive;
    };
    std::vector<Sprite> sprites_;
    float value_ = 0.0f;
    // Place in the manager's list of looks, -1 when not in it.
    int slot_ = -1;
};

}  // namespace Utils
