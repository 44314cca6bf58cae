// World-space text: a centred mesh of glyph quads on the object's renderer.

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/font.h"
#include "engine/ui/world_text.h"
#include "support/harness.h"

namespace eng::ui {
namespace {

TEST(WorldText, BuildsACentredGlyphMeshWithTheAtlas) {
    test::Harness harness;
    SceneObject& o = harness.scene().Create("Tier");
    auto& text = o.AddComponent<WorldText>();
    text.SetText("12");
    text.SetSize(0.5f);
    const TextLayout& layout = text.Rebuild();
    const Mesh& mesh = *text.GetMesh();
    ASSERT_EQ(layout.CharacterCount(), 2);
    ASSERT_EQ(mesh.positions.size(), 8u);
    EXPECT_EQ(mesh.indices.size(), 12u);
    EXPECT_TRUE(mesh.Valid());
    // Centred on the object: the block's middle is at the origin.
    EXPECT_NEAR((layout.boundsMin.x + layout.boundsMax.x) * 0.5f, 0.0f, 0.05f);
    EXPECT_LT(layout.boundsMin.y, 0.0f);
    EXPECT_GT(layout.boundsMax.y, 0.0f);
    EXPECT_LT(layout.boundsMax.x - layout.boundsMin.x, 1.0f);

    MeshRenderer* renderer = text.GetRenderer();
    ASSERT_EQ(renderer, o.GetComponent<MeshRenderer>());
    auto material = renderer->SharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->Shader(), Material::kText);
    EXPECT_EQ(material->MainTexture().get(), layout.texture);

    // Fading rebuilds the colours at the end of the frame.
    text.SetAlpha(0.25f);
    harness.StepFrames(1);
    EXPECT_FLOAT_EQ(text.GetMesh()->colors[0].a, 0.25f);
    text.SetText("");
    EXPECT_TRUE(text.Rebuild().vertices.empty());
    EXPECT_TRUE(text.GetMesh()->positions.empty());
}

}  // namespace
}  // namespace eng::ui
