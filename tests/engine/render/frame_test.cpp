// What a camera's frame holds, built headless: culling, shadow casters, draw order, the
// sun, ambient light and the post-processing that applies.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_volume.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "support/harness.h"

namespace {

using namespace eng;

// The harness is a member, so each test gets its own scene with one camera ten units back on the z
// axis. Tests add objects, then call Build, which makes a fresh frame every time, so a change made
// between two calls shows up in the second.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject& c = h.scene().Create("Camera");
        c.transform().SetPosition({0, 0, -10});
        camera = &c.AddComponent<Camera>();
        rs = RenderSystem::Get();
    }
    // A null material gives the box a new one of its own, while the mesh is shared by all boxes.
    // Pass a material when several boxes must share one, as the glass boxes do.
    MeshRenderer& Box(const char* name, Vec3 at, std::shared_ptr<Material> m = nullptr) {
        SceneObject& o = h.scene().Create(name);
        o.transform().SetPosition(at);
        return o.AddComponent<MeshRenderer>(mesh, m ? m : Material::Create());
    }
    RenderFrame Build() { return rs->BuildFrame(*camera, {800, 600}); }
    // Draw items are matched to renderers by exact equality of their world matrices. Two boxes at
    // the same place would be taken for each other, so objects in one test need distinct
    // positions.
    static bool Has(const std::vector<DrawItem>& items, const MeshRenderer& r) {
        return std::any_of(items.begin(), items.end(), [&](const DrawItem& i) {
            return i.world == r.transform().LocalToWorldMatrix();
        });
    }

    // Declared first, so it is built before the other members and destroyed after them. The camera
    // and render system pointers below own nothing.
    test::Harness h;
    Camera* camera = nullptr;
    RenderSystem* rs = nullptr;
    std::shared_ptr<Mesh> mesh = shapes::Box(Vec3(1.0f));
};

TEST_F(FrameTest, OnlyWhatTheCameraSeesIsDrawnButNearbyThingsStillCastShadows) {
    // Without a light the shadow caster list stays empty, and the check on the box behind the
    // camera could not pass.
    h.scene().Create("Sun").AddComponent<Light>();
    auto& front = Box("Front", {0, 0, 5});
    // The camera sits at z = -10 and looks along +z, so z = -20 is ten units behind it.
    auto& behind = Box("Behind", {0, 0, -20});
    // Placed in view and one unit aside from the front box: being disabled is then the one reason
    // for it to be missing, and its matrix still differs from the other's.
    auto& off = Box("Hidden", {1, 0, 5});
    off.SetEnabled(false);
    RenderFrame f = Build();
    EXPECT_TRUE(Has(f.opaque, front));
    EXPECT_FALSE(Has(f.opaque, behind)) << "outside the view";
    EXPECT_TRUE(Has(f.shadowCasters, behind)) << "its shadow can fall into view";
    EXPECT_FALSE(Has(f.opaque, off));
    EXPECT_FALSE(Has(f.shadowCasters, off));
    // A layer left out of the camera's mask is not drawn.
    front.gameObject().SetLayer(5);
    // Clears bit 5 and leaves the other 31 layers set, so the box vanishes because of its layer
    // and not because the whole mask is empty.
    camera->cullingMask = ~(1u << 5);
    EXPECT_FALSE(Has(Build().opaque, front));
}

TEST_F(FrameTest, TransparentThingsDrawBackToFrontAfterOpaqueOnes) {
    auto glass = Material::Create();
    glass->SetBlend(BlendMode::Transparent);
    // Created near, far, mid, so neither creation order nor its reverse gives the expected result.
    // From the camera at z = -10 their distances are 10, 30 and 20, which must come out as 30, 20,
    // 10.
    auto& near = Box("Near", {0, 0, 0}, glass);
    auto& far = Box("Far", {0, 0, 20}, glass);
    auto& mid = Box("Mid", {0, 0, 10}, glass);
    // The far solid box is created first for the same reason: distances 40 and 11 must come out as
    // 11, 40.
    auto& solidFar = Box("SolidFar", {0, 0, 30});
    auto& solidNear = Box("SolidNear", {0, 0, 1});
    RenderFrame f = Build();
    // An ASSERT, because the lines after it index the list and must not run on a shorter one.
    ASSERT_EQ(f.transparent.size(), 3u);
    EXPECT_EQ(f.transparent[0].world, far.transform().LocalToWorldMatrix());
    EXPECT_EQ(f.transparent[1].world, mid.transform().LocalToWorldMatrix());
    EXPECT_EQ(f.transparent[2].world, near.transform().LocalToWorldMatrix());
    ASSERT_EQ(f.opaque.size(), 2u);
    EXPECT_EQ(f.opaque[0].world, solidNear.transform().LocalToWorldMatrix()) << "front to back";
    EXPECT_EQ(f.opaque[1].world, solidFar.transform().LocalToWorldMatrix());
    EXPECT_TRUE(f.shadowCasters.empty()) << "no sun, no shadow map";
}

TEST_F(FrameTest, TheSunIsTheChosenLightOrTheFirstOne) {
    SceneObject& a = h.scene().Create("A");
    a.transform().SetEulerAngles({90, 0, 0});
    auto& first = a.AddComponent<Light>();
    SceneObject& b = h.scene().Create("B");
    // A pitch of 30 degrees tips the forward axis down by sin 30, which is the -0.5 expected for
    // the direction's y.
    b.transform().SetEulerAngles({30, 0, 0});
    auto& chosen = b.AddComponent<Light>();
    chosen.color = Color(1, 0.5f, 0.25f);
    // No sun is set in the settings yet, so the light that was added first is picked.
    EXPECT_EQ(rs->Sun(), &first);
    rs->settings().sun = &chosen;
    RenderFrame f = Build();
    EXPECT_TRUE(f.sun.enabled);
    EXPECT_EQ(f.sun.color, chosen.color);
    EXPECT_NEAR(f.sun.direction.y, -0.5f, 1e-4f) << "shines along its forward";
    // The settings still point at this light, but a disabled one does not count and the choice
    // falls back to the first.
    chosen.SetEnabled(false);
    EXPECT_EQ(rs->Sun(), &first);
    // One light is now disabled and the other sits on an inactive object, which leaves no sun at
    // all.
    first.gameObject().SetActive(false);
    EXPECT_FALSE(Build().sun.enabled);
}

TEST_F(FrameTest, AmbientFromTheSkyChangesOnlyWhenTheEnvironmentIsRefreshed) {
    RenderSettings& s = rs->settings();
    // Before the mode is switched to Skybox, the ambient sky colour is taken straight from this
    // setting.
    s.ambientSkyColor = Color(1, 0, 0);
    EXPECT_EQ(Build().ambient.sky, Color(1, 0, 0));
    s.skybox = RenderSettings::MakeSkyMaterial(Color(0, 0, 1), Color(0, 1, 0), Color(0, 0, 0));
    s.ambientMode = AmbientMode::Skybox;
    // The first frame after the switch already uses the blue sky without an explicit refresh. The
    // result is kept to show that the next sky does not alter it.
    FrameAmbient day = Build().ambient;
    EXPECT_GT(day.sky.b, day.sky.r) << "taken from the blue sky";
    EXPECT_EQ(Build().sky.top, Color(0, 0, 1));
    // A new sky shows at once, but lights things only after the refresh.
    s.skybox = RenderSettings::MakeSkyMaterial(Color(1, 1, 0), Color(1, 1, 0), Color(0, 0, 0));
    EXPECT_EQ(Build().sky.top, Color(1, 1, 0));
    EXPECT_EQ(Build().ambient.sky, day.sky);
    s.UpdateEnvironment();
    // The new sky's first two colours are the same yellow, so an exact match holds however the two
    // are weighed against each other.
    EXPECT_EQ(Build().ambient.sky, Color(1, 1, 0));
}

TEST_F(FrameTest, PostProcessingComesFromTheActiveVolume) {
    EXPECT_FALSE(Build().post.AnyEffect()) << "nothing without a volume";
    auto& low = h.scene().Create("Low").AddComponent<PostVolume>();
    auto& high = h.scene().Create("High").AddComponent<PostVolume>();
    high.priority = 1;
    // Vignette goes into one profile and bloom into the other, so the effects that are on tell
    // which volume was used, and that the two are not merged.
    low.profile->Add<Vignette>();
    auto& bloom = high.profile->Add<Bloom>();
    bloom.intensity.Override(0.9f);
    PostSettings p = Build().post;
    EXPECT_TRUE(p.bloom);
    EXPECT_FLOAT_EQ(p.bloomIntensity, 0.9f);
    EXPECT_FALSE(p.vignette) << "the higher-priority volume wins";
    EXPECT_FALSE(p.depthOfField) << "an effect the profile lacks stays off";
    bloom.active = false;
    EXPECT_FALSE(Build().post.bloom);
    // With this object inactive the lower-priority volume takes over, and it stays in charge for
    // the rest of the test. That is why depth of field is added to its profile.
    high.gameObject().SetActive(false);
    EXPECT_TRUE(Build().post.vignette);
    // Depth of field reaches the frame with its run-time range; the CRT pass is separate.
    auto& dof = low.profile->Add<DepthOfField>();
    dof.gaussianStart.Override(120.0f);
    dof.gaussianEnd.Override(170.0f);
    // The CRT switch lives in the render settings, not in a volume's profile, yet it arrives in
    // the same post settings.
    rs->settings().crt.active = true;
    p = Build().post;
    EXPECT_TRUE(p.depthOfField);
    EXPECT_FLOAT_EQ(p.dofStart, 120.0f);
    EXPECT_FLOAT_EQ(p.dofEnd, 170.0f);
    EXPECT_TRUE(p.crt.active);
    EXPECT_TRUE(low.profile->Has<DepthOfField>());
    low.profile->Remove<DepthOfField>();
    EXPECT_EQ(low.profile->TryGet<DepthOfField>(), nullptr);
}

TEST_F(FrameTest, SpritesShowTheirRectAndCanFaceTheCamera) {
    auto tex = Texture::Create(200, 100);
    // The rect is the right half of a 200 x 100 texture: u starts at 100/200 = 0.5 and spans 0.5,
    // v spans 100/100 = 1. The pivot is the middle of the bottom edge.
    auto sprite = Sprite::Create(tex, Rect(100, 0, 100, 100), Vec2(0.5f, 0.0f));
    SceneObject& o = h.scene().Create("Icon");
    o.transform().SetPosition({0, 0, 5});
    // A quarter turn puts the quad edge-on to the camera, so the billboard check below cannot pass
    // by leaving the object's own rotation in place.
    o.transform().SetEulerAngles({0, 90, 0});
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.SetSprite(sprite);
    sr.color = Color(1, 0, 0, 0.5f);
    RenderFrame f = Build();
    ASSERT_EQ(f.transparent.size(), 1u);
    const DrawItem& d = f.transparent[0];
    EXPECT_EQ(d.uvRect, Rect(0.5f, 0.0f, 0.5f, 1.0f));
    EXPECT_EQ(d.tint, sr.color);
    EXPECT_EQ(d.material->MainTexture(), tex);
    // One unit wide and tall (100 pixels per unit), standing on its pivot.
    Vec3 centre = Vec3(d.world * Vec4(0, 0, 0, 1));
    // The object stands at y = 0 with its pivot on the bottom edge, so the middle of a quad one
    // unit tall lies at 0.5.
    EXPECT_NEAR(centre.y, 0.5f, 1e-4f);
    // Billboards turn to the camera: the quad's facing (-z) points back at it.
    sr.billboard = true;
    f = Build();
    // With w = 0 the matrix turns and scales the vector but does not move it, and normalizing
    // removes the scale.
    Vec3 facing = glm::normalize(Vec3(f.transparent[0].world * Vec4(0, 0, -1, 0)));
    EXPECT_NEAR(facing.z, -1.0f, 1e-4f);
}

}  // namespace
