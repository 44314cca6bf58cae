#pragma once
// One camera's picture described as plain data: what the scene side gathers from the
// components each frame and the GL backend draws. Keeping this flat means the backend
// knows nothing of scene objects, and tests can check what would be drawn without a GPU.

#include <vector>

#include "engine/base/math.h"
#include "engine/render/overlay_2d.h"
#include "engine/render/post_processing.h"
#include "engine/render/rect.h"

namespace eng {

class Mesh;
class Material;
class Texture;

struct DrawItem {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    Mat4 world{1.0f};
    // Texture rect and tint, for sprites.
    Rect uvRect{0, 0, 1, 1};
    Color tint = Color::White();
    bool castShadows = true;
    bool receiveShadows = true;
    // Distance along the camera's view, for back-to-front sorting.
    float depth = 0.0f;
};

enum class ClearMode { Sky, SolidColor, DepthOnly, Nothing };

struct FrameCamera {
    Mat4 view{1.0f};  // world to GL eye space (z already flipped)
    Mat4 projection{1.0f};
    Vec3 position{0.0f};
    Vec3 forward{0, 0, 1};
    float nearClip = 0.3f, farClip = 1000.0f;
    float fieldOfView = 60.0f, aspect = 1.0f;
    ClearMode clear = ClearMode::Sky;
    Color background = Color::Black();
    // Normalised viewport rect within the target.
    Rect viewport{0, 0, 1, 1};
};

struct FrameSun {
    bool enabled = false;
    // The direction the light travels (the sun object's forward).
    Vec3 direction{0, -1, 0};
    Color color = Color::White();
    float intensity = 1.0f;
    bool shadows = true;
    float shadowStrength = 0.8f;
    float shadowDistance = 80.0f;
    // Penumbra width in shadow-map texels.
    float shadowSoftness = 2.0f;
};

struct FrameAmbient {
    Color sky = Color(0.55f, 0.62f, 0.75f);
    Color horizon = Color(0.45f, 0.45f, 0.45f);
    Color ground = Color(0.25f, 0.22f, 0.2f);
    float intensity = 1.0f;
};

enum class SkyKind { Gradient, Material, None };

struct FrameSky {
    SkyKind kind = SkyKind::Gradient;
    Color top = Color(0.33f, 0.55f, 0.85f);
    Color horizon = Color(0.85f, 0.88f, 0.9f);
    Color bottom = Color(0.45f, 0.43f, 0.4f);
    // How quickly the top colour takes over above the horizon (higher: thinner horizon band).
    float exponent = 1.5f;
    // Draws a soft sun disc in the sun's direction.
    bool sunDisc = true;
    float sunSize = 0.04f;
    // With SkyKind::Material: a material of a registered sky shader.
    const Material* material = nullptr;
};

struct FrameFog {
    bool enabled = false;
    Color color = Color(0.8f, 0.85f, 0.9f);
    float start = 50.0f, end = 300.0f;
};

struct ParticleQuad {
    Vec3 position;
    float size;
    Color color;
    float rotation;  // radians about the view axis
};

struct ParticleBatch {
    const Material* material = nullptr;  // its texture shapes each particle; none = soft dot
    std::vector<ParticleQuad> quads;
    float depth = 0.0f;
};

struct RenderFrame {
    Int2 targetSize{0, 0};
    FrameCamera camera;
    FrameSun sun;
    FrameAmbient ambient;
    FrameSky sky;
    FrameFog fog;
    std::vector<DrawItem> opaque;       // front to back
    std::vector<DrawItem> transparent;  // back to front, after particles with depth
    std::vector<DrawItem> shadowCasters;
    std::vector<ParticleBatch> particles;
    PostSettings post;
    // Interface layers drawn on top, after post-processing.
    std::vector<Layer2D> layers2D;
    float time = 0.0f;  // seconds, for animated effects (film grain)
};

}  // namespace eng
