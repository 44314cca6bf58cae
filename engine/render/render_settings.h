#pragma once
// Scene-wide lighting: the sun, ambient light (three colours, or taken from the sky when
// the environment is refreshed), the sky itself (gradient or a sky material), distance fog
// and the CRT pass switch. One set per render system.

#include <memory>

#include "engine/base/math.h"
#include "engine/render/post_processing.h"
#include "engine/render/render_frame.h"

namespace eng {

class Light;
class Material;

enum class AmbientMode {
    // Sky, horizon and ground colours blended by surface direction.
    Trilight,
    // Colours taken from the sky at the last UpdateEnvironment().
    Skybox,
};

class RenderSettings {
public:
    AmbientMode ambientMode = AmbientMode::Trilight;
    Color ambientSkyColor = Color(0.62f, 0.70f, 0.82f);
    Color ambientEquatorColor = Color(0.55f, 0.55f, 0.55f);
    Color ambientGroundColor = Color(0.33f, 0.30f, 0.27f);
    float ambientIntensity = 1.0f;

    // The sky shown behind everything: a material of the Sky shader with colour properties
    // "_SkyColor", "_HorizonColor", "_GroundColor" and float "_Exponent"; none draws the
    // default gradient below.
    std::shared_ptr<Material> skybox;
    FrameSky defaultSky;

    // The sun; when null (or disabled) the first enabled directional light is used.
    Light* sun = nullptr;

    bool fog = false;
    Color fogColor = Color(0.78f, 0.84f, 0.9f);
    float fogStartDistance = 60.0f;
    float fogEndDistance = 400.0f;

    CrtSettings crt;

    // Recomputes the ambient colours used in Skybox mode from the current sky.
    void UpdateEnvironment();

    // Sky of the frame from the skybox material (or the default gradient).
    FrameSky ResolveSky() const;
    FrameAmbient ResolveAmbient();

    // A sky material with the given colours.
    static std::shared_ptr<Material> MakeSkyMaterial(Color top, Color horizon, Color bottom,
                                                     float exponent = 1.5f);

private:
    bool environmentKnown_ = false;
    FrameAmbient fromSky_;
};

}  // namespace eng
