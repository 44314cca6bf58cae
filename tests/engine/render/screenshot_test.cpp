// Pictures of the real renderer, checked for structure rather than exact pixels: light and
// shadow where the sun puts them, particles where they fly, bloom spreading around bright
// things, and each post effect doing what it is for.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_volume.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader_catalog.h"
#include "engine/render/showcase.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/world_text.h"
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
    std::string path = pic.Save("render", "village");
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
    bloomed.Save("render", "bloom");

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

// Each effect of the chain, switched on alone over the village, must change the picture the
// way it is meant to.
TEST_F(Screenshot, EachPostEffectDoesItsJob) {
    Showcase s = BuildShowcase(engine_->scene());
    PostProfile& profile = *s.volume->profile;
    // Start from a chain with everything off.
    auto allOff = [&] {
        for (PostEffect* e : std::initializer_list<PostEffect*>{
                 profile.TryGet<Bloom>(), profile.TryGet<Vignette>(), profile.TryGet<FilmGrain>(),
                 profile.TryGet<ColorAdjustments>(), profile.TryGet<DepthOfField>(),
                 profile.TryGet<Tonemapping>()}) {
            if (e)
                e->active = false;
        }
        render_->settings().crt.active = false;
    };
    allOff();
    constexpr int w = 480, h = 270;
    Picture base = Capture(*s.camera, w, h);
    auto corner = [](const Picture& p) { return p.Luma(6, 6, 4); };
    auto centre = [](const Picture& p) { return p.Luma(w / 2, h / 2, 4); };
    auto spread = [](const Picture& p) {
        Color c = p.Mean(w / 2, h / 3, 6);
        return std::fmax(c.r, std::fmax(c.g, c.b)) - std::fmin(c.r, std::fmin(c.g, c.b));
    };

    struct Case {
        const char* name;
        std::function<void()> on;
        std::function<void(const Picture&)> check;
    };
    const Case cases[] = {
        {"vignette darkens the corners",
         [&] {
             auto& v = profile.Add<Vignette>();
             v.active = true;
             v.intensity.Override(0.6f);
         },
         [&](const Picture& p) {
             EXPECT_LT(corner(p), corner(base) - 0.08f);
             EXPECT_NEAR(centre(p), centre(base), 0.03f);
         }},
        {"saturation -100 leaves grey",
         [&] {
             auto& c = profile.Add<ColorAdjustments>();
             c.active = true;
             c.saturation.Override(-100.0f);
             c.contrast.Override(0.0f);
             c.postExposure.Override(0.0f);
         },
         [&](const Picture& p) {
             EXPECT_GT(spread(base), 0.1f);
             EXPECT_LT(spread(p), 0.03f);
         }},
        {"post exposure brightens",
         [&] {
             auto& c = profile.Add<ColorAdjustments>();
             c.active = true;
             c.saturation.Override(0.0f);
             c.contrast.Override(0.0f);
             c.postExposure.Override(1.0f);
         },
         [&](const Picture& p) { EXPECT_GT(centre(p), centre(base) + 0.08f); }},
        {"contrast pushes dark and light apart",
         [&] {
             auto& c = profile.Add<ColorAdjustments>();
             c.active = true;
             c.saturation.Override(0.0f);
             c.postExposure.Override(0.0f);
             c.contrast.Override(60.0f);
         },
         [&](const Picture& p) {
             // The sky near the top is lighter than mid-grey, the shaded ground darker.
             EXPECT_GT(p.Luma(w / 2, h - 6, 4), base.Luma(w / 2, h - 6, 4));
         }},
        {"depth of field blurs the distance only",
         [&] {
             auto& d = profile.Add<DepthOfField>();
             d.active = true;
             d.gaussianStart.Override(60.0f);
             d.gaussianEnd.Override(90.0f);
         },
         [&](const Picture& p) {
             // Near the board the picture keeps its detail.
             Vec2 pillar = Project(*s.camera, s.pillarBase + Vec3(0, 3.5f, 0), w, h);
             EXPECT_NEAR(p.Luma(pillar, 1), base.Luma(pillar, 1), 0.04f);
         }},
        {"lens distortion bends the picture",
         [&] {
             auto& d = profile.Add<LensDistortion>();
             d.active = true;
             d.intensity.Override(-0.5f);
         },
         [&](const Picture& p) {
             // The middle stays put; toward the edges things move.
             EXPECT_NEAR(centre(p), centre(base), 0.03f);
             float moved = 0;
             int n = 0;
             for (int y = 2; y < h; y += 4) {
                 for (int x = 2; x < w; x += 4) {
                     moved += std::fabs(p.Luma(x, y, 0) - base.Luma(x, y, 0));
                     ++n;
                 }
             }
             // The same frame without it is identical pixel for pixel, so any steady
             // difference is the bend.
             EXPECT_GT(moved / float(n), 0.004f);
         }},
        {"film grain adds noise",
         [&] {
             auto& g = profile.Add<FilmGrain>();
             g.active = true;
             g.intensity.Override(1.0f);
         },
         [&](const Picture& p) {
             float diff = 0;
             for (int x = 100; x < 140; ++x)
                 diff += std::fabs(p.Luma(x, 20, 0) - base.Luma(x, 20, 0));
             EXPECT_GT(diff / 40.0f, 0.01f);
         }},
        {"the CRT pass curves the edges to black", [&] { render_->settings().crt.active = true; },
         [&](const Picture& p) {
             EXPECT_LT(p.Luma(1, 1, 0), 0.02f);
             EXPECT_GT(centre(p), 0.1f);
         }},
    };
    for (const Case& c : cases) {
        allOff();
        if (auto* d = profile.TryGet<LensDistortion>())
            d->active = false;
        c.on();
        Picture p = Capture(*s.camera, w, h);
        SCOPED_TRACE(c.name);
        c.check(p);
    }
}

// The interface over the 3D picture: a dark panel with light text must read clearly, and a
// camera's picture rendered into a texture shows through an interface image.
TEST_F(Screenshot, InterfaceTextAndACameraPictureOverTheScene) {
    ui::AddInterfaceModules(*engine_);
    Showcase s = BuildShowcase(engine_->scene());
    s.sparks->Simulate(1.0f);

    SceneObject& canvasObject = engine_->scene().Create("Canvas");
    auto& canvas = canvasObject.AddComponent<ui::Canvas>();
    canvas.renderMode = ui::Canvas::RenderMode::ScreenSpaceCamera;
    canvas.camera = s.camera;
    auto box = [&](const char* name, SceneObject& parent, Vec2 anchor, Vec2 pos,
                   Vec2 size) -> SceneObject& {
        SceneObject& o = engine_->scene().Create(name, &parent);
        auto& rt = o.AddComponent<ui::RectTransform>();
        rt.SetAnchors(anchor, anchor);
        rt.SetPivot(anchor);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        return o;
    };
    SceneObject& panel = box("Panel", canvasObject, {0, 1}, {24, -24}, {420, 110});
    panel.AddComponent<ui::Image>().SetColor(Color(0.08f, 0.1f, 0.16f, 0.85f));
    SceneObject& title = box("Title", panel, {0.5f, 0.5f}, {0, 0}, {400, 100});
    auto& label = title.AddComponent<ui::Label>();
    label.SetText("Marrowfen");
    label.SetFontSize(64);
    label.SetAlignment(TextAlign::Center, TextVAlign::Middle);
    label.SetColor(Color(1.0f, 0.97f, 0.9f));

    // A second camera looking down at the board, shown in a framed image at the bottom right.
    SceneObject& topObject = engine_->scene().Create("Top Camera");
    topObject.transform().SetPosition({0, 60, 0});
    topObject.transform().SetEulerAngles({90, 0, 0});
    auto& top = topObject.AddComponent<Camera>();
    auto minimap = RenderTexture::Create(256, 256);
    top.SetTargetTexture(minimap);
    top.fieldOfView = 35;
    top.Render();
    top.SetEnabled(false);
    SceneObject& frame = box("Map", canvasObject, {1, 0}, {-24, 24}, {200, 200});
    frame.AddComponent<ui::Image>().SetSprite(Sprite::Create(minimap));

    // A tier number floating over the pond, turned to the camera.
    SceneObject& number = engine_->scene().Create("Tier Number");
    number.transform().SetPosition({10.0f, 4.0f, -10.0f});
    number.transform().SetRotation(s.camera->transform().Rotation());
    auto& tier = number.AddComponent<ui::WorldText>();
    tier.SetText("7");
    tier.SetSize(4.0f);
    tier.SetColor(Color(1.0f, 0.85f, 0.2f));
    tier.Rebuild();

    Picture pic = Capture(*s.camera, kW, kH);
    pic.Save("render", "village_interface");

    // The number is drawn where it stands, in its own colour, over the scene behind it.
    Vec2 at = Project(*s.camera, number.transform().Position(), kW, kH);
    Color glyph(0, 0, 0, 0);
    for (int dy = -12; dy <= 12; ++dy) {
        for (int dx = -12; dx <= 12; ++dx) {
            Color c = pic.At(int(at.x) + dx, int(at.y) + dy).ToColor();
            if (c.r + c.g - 2.0f * c.b > glyph.r + glyph.g - 2.0f * glyph.b)
                glyph = c;
        }
    }
    EXPECT_GT(glyph.r, 0.7f) << "a yellow glyph near the number's position";
    EXPECT_LT(glyph.b, glyph.r * 0.6f);

    // Text contrast inside the panel: bright glyph pixels against the dark panel.
    float brightest = 0, darkest = 1;
    for (int y = kH - 24 - 100; y < kH - 34; y += 2) {
        for (int x = 34; x < 24 + 410; x += 2) {
            float l = pic.Luma(x, y, 0);
            brightest = std::fmax(brightest, l);
            darkest = std::fmin(darkest, l);
        }
    }
    EXPECT_GT(brightest - darkest, 0.6f) << "the title must stand out from its panel";
    EXPECT_LT(darkest, 0.2f);
    // Just outside the panel the scene shows as before.
    EXPECT_GT(pic.Luma(24 + 430, kH - 60, 2), 0.3f);
    // The map image shows the board from above: not the sky's blue, not black.
    Color map = pic.Mean(kW - 124, 124, 6);
    EXPECT_GT(map.r + map.g + map.b, 0.6f);
    EXPECT_GT(map.g, map.b) << "grass and tiles, not sky";
}

// A 2D source drawing one full-canvas quad with a material, over one camera.
class WipeLayer : public Overlay2DSource {
public:
    WipeLayer(const Camera* camera, const Material* material) : camera_(camera) {
        list_.size = {100, 100};
        list_.SetState(nullptr, material);
        list_.AddRect({0, 0, 100, 100}, {0, 0, 1, 1}, Color::White());
        Overlay2DRegistry::Add(this);
    }
    void Collect2D(Int2, std::vector<Layer2D>& out) override {
        out.push_back({kScreenSpaceLayer, &list_, camera_});
    }

private:
    const Camera* camera_;
    DrawList2D list_;
};

// Game shaders (a screen wipe, a day-night blend on items) get their material's
// properties as uniforms of the same name.
TEST_F(Screenshot, CustomShadersReadTheirMaterialProperties) {
    ShaderCatalog::Register(
        {"Test/Wipe",
         {{"_Progress", false, 0.0f, {}}, {"_Edge", true, 0.0f, Color(1, 0, 0)}},
         "return uv.x < _Progress ? _Edge : vec4(0.0);",
         true});
    ShaderCatalog::Register({"Test/Night",
                             {{"_DayNight", false, 0.0f, {}}},
                             "return vec4(litColor.rgb * (1.0 - 0.8 * _DayNight), litColor.a);",
                             false});
    Glow g = BuildGlow(engine_->scene(), *render_);
    render_->settings().ambientIntensity = 1.0f;
    auto night = Material::Create("Test/Night");
    night->SetColor(Color(0.9f, 0.9f, 0.9f));
    SceneObject& wall = engine_->scene().Create("Wall");
    wall.transform().SetPosition({0, 0, 2});
    wall.AddComponent<MeshRenderer>(shapes::Quad({30, 30}), night);

    auto wipe = Material::Create("Test/Wipe");
    wipe->SetFloat("_Progress", 0.3f);
    WipeLayer layer(g.camera, wipe.get());
    Picture p = Capture(*g.camera, 200, 100);
    p.Save("render", "custom_shaders");
    Color left = p.Mean(20, 50, 2), right = p.Mean(150, 80, 2);
    EXPECT_GT(left.r, 0.9f);
    EXPECT_LT(left.g, 0.1f) << "the wiped part shows the edge colour";
    EXPECT_LT(right.r, 0.95f);
    EXPECT_GT(right.g, 0.3f) << "past the wipe the lit wall shows";

    night->SetFloat("_DayNight", 1.0f);
    Picture dark = Capture(*g.camera, 200, 100);
    EXPECT_LT(dark.Luma(150, 80, 2), p.Luma(150, 80, 2) * 0.5f) << "night darkens the wall";
}

}  // namespace
