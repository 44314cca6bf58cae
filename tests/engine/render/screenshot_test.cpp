// Pictures of the real renderer, checked for structure rather than exact pixels: light and
// shadow where the sun puts them, particles where they fly, bloom spreading around bright
// things, and each post effect doing what it is for.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_volume.h"
#include "engine/render/showcase.h"
#include "gpu_fixture.h"

namespace {

using namespace eng;
using test::Picture;

constexpr int kW = 960, kH = 540;

class Screenshot : public test::GpuTest {};

TEST_F(Screenshot, LitVillageHasShadowsSkyAndParticles) {
    Showcase s = BuildShowcase(engine_->scene());
    s.sparks->Simulate(1.5f);
    s.smoke->Simulate(2.5f);
    Picture pic = Capture(*s.camera, kW, kH);
    std::string path = pic.Save("village");
    RecordProperty("screenshot", path);

    Light* sun = render_->Sun();
    ASSERT_NE(sun, nullptr);
    Vec3 d = sun->Direction();
    ASSERT_LT(d.y, 0.0f);
    // The pillar's shadow on the tile it stands on, and a lit spot as far away to the side.
    float top = 7.0f;
    Vec3 along = Vec3(d.x, 0, d.z) / -d.y * top;
    Vec3 side = glm::normalize(Vec3(-d.z, 0, d.x)) * glm::length(along) * 0.4f;
    Vec3 shadowSpot = s.pillarBase + along * 0.4f;
    Vec3 litSpot = s.pillarBase + side;
    float shadowed = pic.Luma(Project(*s.camera, shadowSpot, kW, kH), 3);
    float lit = pic.Luma(Project(*s.camera, litSpot, kW, kH), 3);
    EXPECT_GT(lit, shadowed * 1.3f) << "ground in the pillar's shadow should be darker";

    // Of the pillar's faces the camera sees, the one toward the sun is brighter.
    Vec3 mid = s.pillarBase + Vec3(0, 3.5f, 0);
    Vec3 faceA = mid + Vec3(0, 0, -0.6f), faceB = mid + Vec3(-0.6f, 0, 0);
    bool aLit = glm::dot(Vec3(0, 0, -1), -d) > glm::dot(Vec3(-1, 0, 0), -d);
    float a = pic.Luma(Project(*s.camera, faceA, kW, kH), 2);
    float b = pic.Luma(Project(*s.camera, faceB, kW, kH), 2);
    EXPECT_GT(aLit ? a : b, (aLit ? b : a) * 1.2f) << "the sunlit face should be brighter";

    // Sky at the top of the picture: blue above, paler toward the horizon.
    Color high = pic.Mean(kW / 2, kH - 4, 3);
    EXPECT_GT(high.b, high.r);

    // The lantern's sparks brighten the air above it.
    Vec2 sparks = Project(*s.camera, s.lanternPosition + Vec3(0, 1.8f, 0), kW, kH);
    float withSparks = pic.Luma(sparks, 6);
    s.sparks->Clear();
    Picture without = Capture(*s.camera, kW, kH);
    EXPECT_GT(withSparks, without.Luma(sparks, 6) + 0.02f);
}

// A dark room with one glowing ball, for effects that depend on bright spots.
struct Glow {
    Camera* camera = nullptr;
    PostVolume* volume = nullptr;
    Vec3 ball{0.0f};
};

Glow BuildGlow(Scene& scene, RenderSystem& rs) {
    Glow g;
    rs.settings().ambientIntensity = 0.0f;
    SceneObject& ball = scene.Create("Ball");
    auto mat = Material::Create();
    mat->SetColor(Color::Black());
    mat->SetEmission(Color(4.0f, 3.6f, 3.0f));
    ball.AddComponent<MeshRenderer>(shapes::Sphere(0.5f, 2), mat);
    SceneObject& cam = scene.Create("Camera");
    cam.transform().SetPosition({0, 0, -10});
    auto& camera = cam.AddComponent<Camera>();
    camera.clearFlags = ClearMode::SolidColor;
    camera.backgroundColor = Color(0.05f, 0.05f, 0.08f);
    g.camera = &camera;
    g.volume = &scene.Create("Post").AddComponent<PostVolume>();
    return g;
}

TEST_F(Screenshot, BloomSpreadsLightAroundABrightSpot) {
    Glow g = BuildGlow(engine_->scene(), *render_);
    Picture plain = Capture(*g.camera, 480, 270);
    auto& bloom = g.volume->profile->Add<Bloom>();
    bloom.intensity.Override(1.2f);
    Picture bloomed = Capture(*g.camera, 480, 270);
    bloomed.Save("bloom");

    Vec2 c = Project(*g.camera, g.ball, 480, 270);
    // Ball radius on screen, then a ring at twice that.
    float r = glm::length(Project(*g.camera, g.ball + Vec3(0.5f, 0, 0), 480, 270) - c);
    Vec2 ring = c + Vec2(r * 2.0f, 0.0f);
    EXPECT_GT(plain.Luma(c, 1), 0.8f) << "the ball itself is bright";
    EXPECT_LT(plain.Luma(ring, 1), 0.1f) << "without bloom the dark around it stays dark";
    EXPECT_GT(bloomed.Luma(ring, 1), plain.Luma(ring, 1) + 0.05f);
    // The glow fades with distance.
    Vec2 far = c + Vec2(r * 5.0f, 0.0f);
    EXPECT_LT(bloomed.Luma(far, 1), bloomed.Luma(ring, 1));
    // Turning the override off turns the glow off.
    bloom.active = false;
    Picture off = Capture(*g.camera, 480, 270);
    EXPECT_NEAR(off.Luma(ring, 1), plain.Luma(ring, 1), 0.02f);
}

}  // namespace
