// The surfaces around the items follow day and night: their "_DayNight" materials fade with
// the items' timing, a surface switched on later takes the current look at once, and things
// that fade their own copies (the items) are left alone.

#include "world/lighting/day_night_look.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"
#include "framework/databases/light_database.h"
#include "support/harness.h"
#include "world/art/village_material.h"
#include "world/lighting/day_night_manager.h"

namespace {

using Utils::DayNightLook;
using Utils::DayNightManager;
using Utils::Enums::DayState;

class DayNightLookTest : public ::testing::Test {
protected:
    DayNightLookTest() {
        database.transitionDuration = 2.0f;
        manager = std::make_shared<DayNightManager>(&database, nullptr);
        manager->SetRenderSettings(&settings);
    }

    // A surface with a renderer below it, following the manager.
    DayNightLook& Surface(std::shared_ptr<eng::Material> material, bool active = true) {
        eng::SceneObject& root = h.scene().Create("Surface");
        root.SetActive(false);
        eng::SceneObject& part = h.scene().Create("Part", &root);
        part.AddComponent<eng::MeshRenderer>(nullptr, std::move(material));
        auto& look = root.AddComponent<DayNightLook>();
        look.Follow(manager);
        root.SetActive(active);
        return look;
    }
    static float Night(const std::shared_ptr<eng::Material>& m) {
        return m->GetFloat(Vornhelm::Art::kDayNightProperty);
    }

    test::Harness h;
    Vornhelm::Databases::LightDatabase database;
    eng::RenderSettings settings;
    std::shared_ptr<DayNightManager> manager;
};

TEST_F(DayNightLookTest, ASurfaceFadesToNightOverTheTransitionAndBack) {
    auto grass = Vornhelm::Art::MakeBodyMaterial();
    Surface(grass);
    manager->TransitionTo(DayState::Night, true);
    h.AdvanceSeconds(1.0);
    EXPECT_GT(Night(grass), 0.1f);
    EXPECT_LT(Night(grass), 1.0f);
    h.AdvanceSeconds(1.1);
    EXPECT_FLOAT_EQ(Night(grass), 1.0f);
    manager->TransitionTo(DayState::Day, true);
    h.AdvanceSeconds(2.1);
    EXPECT_FLOAT_EQ(Night(grass), 0.0f);
}

TEST_F(DayNightLookTest, ASurfaceSwitchedOnAtNightLooksLikeNightAtOnce) {
    manager->TransitionTo(DayState::Night, true);
    h.AdvanceSeconds(2.1);
    auto grass = Vornhelm::Art::MakeBodyMaterial();
    DayNightLook& look = Surface(grass);
    EXPECT_FLOAT_EQ(Night(grass), 1.0f);
    EXPECT_FLOAT_EQ(look.Value(), 1.0f);
}

TEST_F(DayNightLookTest, ItemsOwnCopiesAndOtherMaterialsAreLeftAlone) {
    auto grass = Vornhelm::Art::MakeBodyMaterial();
    DayNightLook& look = Surface(grass);
    // Below the same surface: something that fades its own copies, and a plain material.
    eng::SceneObject& item = h.scene().Create("Item", &look.gameObject());
    auto& itemRenderer =
        item.AddComponent<eng::MeshRenderer>(nullptr, Vornhelm::Art::MakeBodyMaterial());
    std::shared_ptr<eng::Material> itemCopy = itemRenderer.Materials()[0];
    eng::SceneObject& plain = h.scene().Create("Plain", &look.gameObject());
    auto unlit = eng::Material::Create(eng::Material::kUnlit);
    plain.AddComponent<eng::MeshRenderer>(nullptr, unlit);

    manager->TransitionTo(DayState::Night, true);
    h.AdvanceSeconds(2.1);
    EXPECT_FLOAT_EQ(Night(grass), 1.0f);
    EXPECT_FLOAT_EQ(Night(itemCopy), 0.0f);
    EXPECT_FALSE(unlit->HasProperty(Vornhelm::Art::kDayNightProperty));
}

// Unlit pictures below a look (a quest marker's badge) take the tint a lit white surface
// has, fading with the materials and back to white by day.
TEST_F(DayNightLookTest, PicturesBelowALookTakeTheNightTint) {
    auto grass = Vornhelm::Art::MakeBodyMaterial();
    DayNightLook& look = Surface(grass);
    eng::SceneObject& badge = h.scene().Create("Badge", &look.gameObject());
    auto& picture = badge.AddComponent<eng::SpriteRenderer>();
    manager->TransitionTo(DayState::Night, true);
    h.AdvanceSeconds(1.0);
    EXPECT_LT(picture.color.b, 1.0f);
    EXPECT_GT(picture.color.b, Vornhelm::Art::NightTint(eng::Color::White(), 1.0f).b);
    h.AdvanceSeconds(1.1);
    EXPECT_EQ(picture.color, Vornhelm::Art::NightTint(eng::Color::White(), 1.0f));
    manager->TransitionTo(DayState::Day, true);
    h.AdvanceSeconds(2.1);
    EXPECT_EQ(picture.color, eng::Color::White());
}

// Looks leave the manager's list in any order; the ones left go on following.
TEST_F(DayNightLookTest, LooksThatGoLeaveTheOthersFollowing) {
    std::vector<std::shared_ptr<eng::Material>> materials;
    std::vector<DayNightLook*> looks;
    for (int i = 0; i < 5; ++i) {
        materials.push_back(Vornhelm::Art::MakeBodyMaterial());
        looks.push_back(&Surface(materials.back()));
    }
    looks[1]->gameObject().SetActive(false);
    h.scene().Destroy(looks[3]->gameObject());
    h.StepFrames(1);
    EXPECT_EQ(manager->LookCount(), 3u);
    manager->TransitionTo(DayState::Night, true);
    h.AdvanceSeconds(2.1);
    for (int i : {0, 2, 4})
        EXPECT_FLOAT_EQ(Night(materials[static_cast<std::size_t>(i)]), 1.0f) << i;
    EXPECT_FLOAT_EQ(Night(materials[1]), 0.0f);

    // Back on, the hidden one catches up at once.
    looks[1]->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(Night(materials[1]), 1.0f);
}

TEST_F(DayNightLookTest, ALookOutlivingItsManagerStaysAsItIs) {
    auto grass = Vornhelm::Art::MakeBodyMaterial();
    DayNightLook& look = Surface(grass);
    manager.reset();
    look.gameObject().SetActive(false);
    look.gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(Night(grass), 0.0f);
}

}  // namespace
