#pragma once
// Colours of a whole day for a continuously running time of day: gradients over the day
// from midnight (0) through noon (0.5) to midnight (1). Only the light's colour is read.

#include "engine/core/data_assets.h"
#include "engine/render/gradient.h"

class LightingPreset : public eng::DataAsset {
public:
    eng::Gradient AmbientColor;
    eng::Gradient DirectionalColor;
    eng::Gradient FogColor;
};
