// The renderer keeps the sun's shadow map and the sky from one frame to the next while
// nothing they show changes. These checks move, turn, reshape, add and remove a shadow
// caster, turn the sun and move the camera, and see that each change draws the map anew,
// puts the shadow where the caster now is, and that a map kept from before gives exactly
// the picture a new one would. A caster that keeps moving has only its own part of the
// map drawn again, and that map too gives the picture a whole one would.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/gl/gl_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ray.h"
#include "engine/render/showcase.h"
#include "gpu_fixture.h"

namespace {

using namespace eng;
using test::Picture;

constexpr int kW = 480, kH = 270;

class CachedPassesScreenshot : public test::GpuTest {
protected:
    void SetUp() override {
        test::GpuTest::SetUp();
        if (IsSkipped())
            return;
        gl_ = dynamic_cast<gl::GlRenderer*>(render_->backend());
        ASSERT_NE(gl_, nullptr);
        show_ = BuildShowcase(engine_->scene());
        sun_ = render_->Sun();
        ASSERT_NE(sun_, nullptr);
        // A crate on open ground beside the pillar, its own mesh so it can be reshaped.
        crateMesh_ = std::make_shared<Mesh>(*shapes::Box({1.6f, 4.0f, 1.6f}));
        crate_ = &engine_->scene().Create("Crate");
        crate_->AddComponent<MeshRenderer>(crateMesh_, Material::Create());
        // Open meadow in the lower right of the picture, clear of the village.
        Ray ray = show_.camera->ViewportPointToRay(Vec2(0.78f, 0.22f));
        float along = -ray.origin.y / ray.direction.y;
        crateAt_ = ray.origin + ray.direction * along + Vec3(0.0f, 2.0f, 0.0f);
        crate_->transform().SetPosition(crateAt_);
    }

    Picture Frame() { return Capture(*show_.camera, kW, kH); }

    // The middle of the crate's shadow on the ground when it stands at `at`.
    Vec3 ShadowOf(Vec3 at) const {
        Vec3 d = sun_->Direction();
        return Vec3(at.x, 0.0f, at.z) + Vec3(d.x, 0.0f, d.z) / -d.y * 2.5f;
    }
    float LumaAt(const Picture& p, Vec3 world) {
        return p.Luma(Project(*show_.camera, world, kW, kH), 2);
    }

    gl::GlRenderer* gl_ = nullptr;
    Showcase show_;
    Light* sun_ = nullptr;
    std::shared_ptr<Mesh> crateMesh_;
    SceneObject* crate_ = nullptr;
    Vec3 crateAt_{0.0f};
};

TEST_F(CachedPassesScreenshot, AStillSceneKeepsItsShadowMapAndSky) {
    Picture first = Frame();
    std::int64_t maps = gl_->ShadowMapDraws(), skies = gl_->SkyDraws();
    EXPECT_GE(maps, 1);
    EXPECT_GE(skies, 1);
    for (int i = 0; i < 3; ++i) {
        Picture again = Frame();
        EXPECT_EQ(again.pixels, first.pixels);
    }
    EXPECT_EQ(gl_->ShadowMapDraws(), maps) << "nothing moved: the map is kept";
    EXPECT_EQ(gl_->SkyDraws(), skies);
}

TEST_F(CachedPassesScreenshot, EveryChangeOfWhatCastsDrawsTheMapAgain) {
    Picture first = Frame();
    Transform& crate = crate_->transform();
    Transform& sun = sun_->transform();
    Transform& camera = show_.camera->transform();
    const Quat crateTurn = crate.Rotation(), sunTurn = sun.Rotation();
    const Vec3 crateEuler = crate.EulerAngles(), sunEuler = sun.EulerAngles();
    const Vec3 cameraAt = camera.Position();
    const std::vector<Vec3> box = crateMesh_->positions;
    struct Change {
        const char* what;
        std::function<void()> make;
        std::function<void()> undo;
    };
    const Change changes[] = {
        {"a caster moves", [&] { crate.SetPosition(crateAt_ + Vec3(3.0f, 0, 0)); },
         [&] { crate.SetPosition(crateAt_); }},
        {"a caster turns", [&] { crate.SetEulerAngles(crateEuler + Vec3(0, 35.0f, 20.0f)); },
         [&] { crate.SetRotation(crateTurn); }},
        {"a caster grows", [&] { crate.SetLocalScale(Vec3(1.0f, 1.6f, 1.0f)); },
         [&] { crate.SetLocalScale(Vec3(1.0f)); }},
        {"a caster's mesh changes",
         [&] {
             for (Vec3& p : crateMesh_->positions)
                 p.x *= 2.0f;
             crateMesh_->Apply();
         },
         [&] {
             crateMesh_->positions = box;
             crateMesh_->Apply();
         }},
        {"a caster goes", [&] { crate_->SetActive(false); }, [&] { crate_->SetActive(true); }},
        {"the sun turns", [&] { sun.SetEulerAngles(sunEuler + Vec3(6.0f, 10.0f, 0)); },
         [&] { sun.SetRotation(sunTurn); }},
        {"the camera moves", [&] { camera.SetPosition(cameraAt + Vec3(2.0f, 0, 1.0f)); },
         [&] { camera.SetPosition(cameraAt); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        std::int64_t before = gl_->ShadowMapDraws();
        change.make();
        Picture changed = Frame();
        EXPECT_EQ(gl_->ShadowMapDraws(), before + 1);
        EXPECT_NE(changed.pixels, first.pixels);
        change.undo();
        Picture back = Frame();
        EXPECT_EQ(gl_->ShadowMapDraws(), before + 2);
        EXPECT_EQ(back.pixels, first.pixels) << "drawn anew, the map gives the first picture";
    }
}

TEST_F(CachedPassesScreenshot, TheShadowFollowsAMovingCaster) {
    Vec3 moved = crateAt_ + Vec3(0.0f, 0.0f, 6.0f);
    Picture before = Frame();
    float shadeBefore = LumaAt(before, ShadowOf(crateAt_));
    float groundBefore = LumaAt(before, ShadowOf(moved));
    ASSERT_LT(shadeBefore, groundBefore * 0.85f) << "the crate casts a shadow";
    // Moved a little every frame, as turning sails or a bobbing marker would be.
    std::int64_t parts = gl_->ShadowMapPartDraws();
    for (int step = 1; step <= 6; ++step) {
        crate_->transform().SetPosition(crateAt_ + (moved - crateAt_) * (float(step) / 6.0f));
        Frame();
    }
    EXPECT_GE(gl_->ShadowMapPartDraws(), parts + 5)
        << "once it is known to move, only the crate's part of the map is drawn again";
    Picture after = Frame();
    EXPECT_LT(LumaAt(after, ShadowOf(moved)), groundBefore * 0.85f)
        << "the shadow is where the crate now stands";
    EXPECT_GT(LumaAt(after, ShadowOf(crateAt_)), shadeBefore * 1.15f)
        << "and no longer where it stood";

    // The crate gone and back: the map is drawn whole, with the crate where it now stands.
    crate_->SetActive(false);
    Frame();
    crate_->SetActive(true);
    std::int64_t partsBefore = gl_->ShadowMapPartDraws();
    Picture whole = Frame();
    EXPECT_EQ(gl_->ShadowMapPartDraws(), partsBefore);
    EXPECT_EQ(whole.pixels, after.pixels) << "the map drawn in parts is the whole map";
}

TEST_F(CachedPassesScreenshot, TheSkyIsDrawnAgainWhenTheViewOrItsColoursChange) {
    Picture first = Frame();
    Transform& camera = show_.camera->transform();
    const Quat turn = camera.Rotation();
    std::int64_t skies = gl_->SkyDraws();
    camera.SetEulerAngles(camera.EulerAngles() + Vec3(-4.0f, 3.0f, 0));
    Frame();
    EXPECT_EQ(gl_->SkyDraws(), skies + 1) << "the view turned";
    camera.SetRotation(turn);
    EXPECT_EQ(Frame().pixels, first.pixels);
    EXPECT_EQ(gl_->SkyDraws(), skies + 2);

    FrameSky& sky = render_->settings().defaultSky;
    const Color top = sky.top;
    sky.top = Color(0.9f, 0.3f, 0.2f);
    Frame();
    EXPECT_EQ(gl_->SkyDraws(), skies + 3) << "the sky's colours changed";
    sky.top = top;
    EXPECT_EQ(Frame().pixels, first.pixels);
}

}  // namespace
