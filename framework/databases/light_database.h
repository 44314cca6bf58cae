#pragma once
// The day and night lighting looks and how long the day, the night and the change between
// them last; read by the day and night manager.

#include "engine/core/data_assets.h"
#include "framework/databases/light_settings.h"

namespace Vornhelm::Databases {

class LightDatabase : public eng::DataAsset {
public:
    Lighting::LightSettings dayLightSettings;
    Lighting::LightSettings nightLightSettings;
    // Seconds.
    float dayDuration = 0.0f;
    float nightDuration = 0.0f;
    float transitionDuration = 0.0f;
};

}  // namespace Vornhelm::Databases
