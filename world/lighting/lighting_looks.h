#pragma once
// The world's two lighting looks: a warm afternoon sun under a pale blue sky with soft
// three-colour ambient light, and a cool, low moon under a deep blue night sky whose own
// colours light the scene.

namespace eng {
class Light;
class RenderSettings;
}  // namespace eng
namespace Vornhelm::Databases {
class LightDatabase;
}

namespace Lighting {

// Seconds the sun takes to turn, and the items to fade, between day and night.
inline constexpr float kTransitionSeconds = 2.0f;

// Fills what the database lacks: the day and night settings (each only when it has no sky
// yet) and a transition time when it has none.
void FillLightDatabase(Vornhelm::Databases::LightDatabase& database);

// The scene as it loads, by day: the sun's colour, strength, shadows and angles, the three
// ambient colours the day uses and the day sky. Night is only ever reached through the day
// and night manager.
void ApplyDayScene(eng::RenderSettings& settings, eng::Light& sun,
                   const Vornhelm::Databases::LightDatabase& database);

}  // namespace Lighting
