// Materials: named properties, the has-property query, copies, and renderers' own copies.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/material_tweens.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader_catalog.h"
#include "engine/tween/tween_engine.h"
#include "support/harness.h"

namespace {

using namespace eng;

TEST(MaterialTest, PropertiesComeFromTheShaderAndFromSetters) {
    // Registered before the material is made, so the material can start with the declared default
    // of 0.25.
    ShaderCatalog::Register({"Test/DayNight", {{"_DayNight", false, 0.25f, {}}}, "", false});
    Material item("Test/DayNight");
    Material plain(Material::kLit);
    EXPECT_TRUE(item.HasProperty("_DayNight"));
    EXPECT_FLOAT_EQ(item.GetFloat("_DayNight"), 0.25f) << "starts at the shader's default";
    EXPECT_FALSE(plain.HasProperty("_DayNight"));
    // Reading a float the material lacks gives 0 instead of failing, so HasProperty is what tells
    // a missing property from one set to 0.
    EXPECT_FLOAT_EQ(plain.GetFloat("_DayNight"), 0.0f);
    // Colour and emission are properties of every material.
    EXPECT_TRUE(plain.HasProperty("_Color"));
    plain.SetColor("_Color", Color(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(plain.GetColor(), Color(0.1f, 0.2f, 0.3f));
    plain.SetEmission(Color(2, 1, 0));
    EXPECT_EQ(plain.GetColor("_EmissionColor"), Color(2, 1, 0));
    // Cached ids and names reach the same value.
    static const PropertyId progress = Material::PropertyToId("_TransitionProgress");
    plain.SetFloat(progress, 0.75f);
    EXPECT_TRUE(plain.HasProperty("_TransitionProgress"));
    EXPECT_FLOAT_EQ(plain.GetFloat("_TransitionProgress"), 0.75f);
    EXPECT_EQ(Material::PropertyName(progress), "_TransitionProgress");
}

TEST(MaterialTest, CloneIsIndependent) {
    auto a = Material::Create();
    a->SetFloat("_Fade", 1.0f);
    a->SetColor(Color(1, 0, 0));
    auto b = a->Clone();
    // The copy is changed after cloning, so a value shared between the two would show up in the
    // original.
    b->SetFloat("_Fade", 0.0f);
    b->SetColor(Color(0, 1, 0));
    EXPECT_FLOAT_EQ(a->GetFloat("_Fade"), 1.0f);
    EXPECT_EQ(a->GetColor(), Color(1, 0, 0));
    EXPECT_EQ(b->Shader(), a->Shader());
}

TEST(MaterialTest, RenderersOwnCopiesLeaveOthersAlone) {
    test::Harness h;
    auto shared = Material::Create();
    auto second = Material::Create();
    auto mesh = shapes::Box(Vec3(1.0f));
    auto& a = h.scene().Create("A").AddComponent<MeshRenderer>(mesh, shared);
    auto& b = h.scene().Create("B").AddComponent<MeshRenderer>(mesh, shared);
    // Each renderer was built with a single material; this gives both the same two slots, so
    // copying has to work for more than the first.
    a.SetSharedMaterials({shared, second});
    b.SetSharedMaterials({shared, second});

    // Asking for Materials gives this renderer copies in place of the shared ones. Nothing asks
    // the other renderer, so its slots still hold the originals.
    const auto& own = a.Materials();
    ASSERT_EQ(own.size(), 2u);
    // These compare pointers, not contents: a copy with equal values still counts as different.
    EXPECT_NE(own[0], shared);
    EXPECT_NE(own[1], second);
    own[0]->SetFloat("_DayNight", 1.0f);
    own[1]->SetColor(Color(0, 0, 1));
    // Asking again gives the same copies, in slot order.
    EXPECT_EQ(a.Materials()[0], own[0]);
    EXPECT_EQ(a.GetMaterial(), own[0].get());
    // The value was written to the copy alone, so the shared material still reads as unset, which
    // is 0.
    EXPECT_FLOAT_EQ(shared->GetFloat("_DayNight"), 0.0f);
    EXPECT_EQ(second->GetColor(), Color::White());
    EXPECT_EQ(b.SharedMaterials()[0], shared);
}

}  // namespace

namespace {

using namespace eng;

TEST(MaterialTweenTest, NamedFloatsAndColoursFadeAndDieWithTheMaterial) {
    test::Harness h;
    auto m = Material::Create();
    m->SetFloat("_DayNight", 0.0f);
    // Both tweens are linear over half a second, so at 0.25 s the float has gone from 0 to 0.5 and
    // the alpha from 1 to 0.5.
    tween::Float(*m, "_DayNight", 1.0f, 0.5f).SetEase(Ease::Linear);
    tween::Fade(*m, 0.0f, 0.5f).SetEase(Ease::Linear);
    h.AdvanceSeconds(0.25);
    EXPECT_NEAR(m->GetFloat("_DayNight"), 0.5f, 0.04f);
    EXPECT_NEAR(m->GetColor().a, 0.5f, 0.04f);
    // The total is now 0.55 s, past the end, so the values must sit exactly on their targets.
    h.AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(m->GetFloat("_DayNight"), 1.0f);
    EXPECT_FLOAT_EQ(m->GetColor().a, 0.0f);

    // A tween whose material is dropped stops quietly.
    auto gone = Material::Create();
    // The tween gets a reference and does not keep the material alive, so the reset below destroys
    // it. Frames must then be stepped before the tween is seen to have ended.
    Tween t = tween::ColorTo(*gone, Color(1, 0, 0), 1.0f);
    gone.reset();
    h.StepFrames(2);
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
