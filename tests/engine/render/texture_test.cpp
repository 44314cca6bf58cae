// Textures, sprites, readback and the 2D draw lists the interface hands to the renderer.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/overlay_2d.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "support/harness.h"

namespace {

using namespace eng;

// Checks pixels held in memory, the geometry sprites derive from a texture's size, the path from a
// camera through a render target into a readable texture, and how 2D quads become commands and
// sorted layers. Only the readback test needs a Harness, since it renders. The overlay test works
// on a registry shared by all sources, so it destroys its canvases and ends by checking that none
// is left.
TEST(TextureTest, PixelAccessIsBoundsChecked) {
    Texture t(4, 3);
    t.SetPixel(3, 2, {1, 2, 3, 4});
    EXPECT_EQ(t.GetPixel(3, 2), (Color32{1, 2, 3, 4}));
    // In a row-by-row layout x = 4 would spill into the next row if only the flat index were
    // checked, and a clamped x = -1 would overwrite pixel 0.
    t.SetPixel(4, 0, {9, 9, 9, 9});
    t.SetPixel(-1, 0, {9, 9, 9, 9});
    EXPECT_EQ(t.GetPixel(4, 0), Color32{});
    EXPECT_EQ(t.Pixels()[0], Color32{});

    int warnings = log::WarningCount();
    // A 4 x 3 texture needs 12 colours, so 5 are refused as a whole, with one warning.
    EXPECT_FALSE(t.SetPixels(std::vector<Color32>(5)));
    EXPECT_EQ(log::WarningCount(), warnings + 1);
    EXPECT_EQ(t.GetPixel(3, 2), (Color32{1, 2, 3, 4})) << "a wrong-sized buffer changes nothing";
    // A block hanging over the edge writes only what fits.
    std::vector<Color32> block(4, Color32{7, 7, 7, 7});
    // The block covers columns 3 and 4 of rows 1 and 2. Column 4 does not exist, so just (3, 1)
    // and (3, 2) change.
    t.SetPixels(3, 1, 2, 2, block);
    EXPECT_EQ(t.GetPixel(3, 1), (Color32{7, 7, 7, 7}));
    EXPECT_EQ(t.GetPixel(3, 2), (Color32{7, 7, 7, 7}));
}

TEST(TextureTest, FlipRowsTurnsBottomUpIntoTopDown) {
    Texture t(2, 3);
    // Each row carries its own number in red, so the swap of rows 0 and 2 around the fixed middle
    // row can be read back.
    for (int y = 0; y < 3; ++y)
        t.SetPixel(0, y, {std::uint8_t(y), 0, 0, 255});
    t.FlipRows();
    EXPECT_EQ(t.GetPixel(0, 0).r, 2);
    EXPECT_EQ(t.GetPixel(0, 1).r, 1);
    EXPECT_EQ(t.GetPixel(0, 2).r, 0);
    // Only a rise is required, not a step of one.
    std::uint64_t v = t.Version();
    t.Apply();
    EXPECT_GT(t.Version(), v);
}

TEST(SpriteTest, RectPivotAndWorldSize) {
    auto tex = Texture::Create(640, 512);
    auto whole = Sprite::Create(tex);
    EXPECT_EQ(whole->PixelRect(), Rect(0, 0, 640, 512));
    EXPECT_EQ(whole->Pivot(), Vec2(0.5f, 0.5f));
    // Without a given scale, 100 pixels make one world unit: 640 / 100 = 6.4.
    EXPECT_EQ(whole->WorldSize(), Vec2(6.4f, 5.12f));
    auto part = Sprite::Create(tex, Rect(320, 256, 160, 128));
    // The pixel rectangle divided by the texture's size: 320 / 640, 256 / 512, 160 / 640 and 128 /
    // 512.
    EXPECT_EQ(part->UvRect(), Rect(0.5f, 0.5f, 0.25f, 0.25f));
}

TEST(ReadbackTest, HeadlessCaptureGivesAPictureOfTheClearColour) {
    test::Harness h;
    SceneObject& o = h.scene().Create("Camera");
    auto& cam = o.AddComponent<Camera>();
    cam.backgroundColor = Color(0, 1, 0, 1);
    // A 16:9 capture: the middle 512 columns of 911.
    auto target = RenderTexture::Create(911, 512);
    EXPECT_EQ(target->DepthBits(), 16);
    cam.SetTargetTexture(target);
    cam.Render();
    cam.SetTargetTexture(nullptr);
    Texture picture(512, 512);
    // Integer division gives 399 / 2 = 199, so columns 199 to 710 are copied.
    ASSERT_TRUE(ReadPixels(*target, {(911 - 512) / 2, 0, 512, 512}, picture));
    EXPECT_EQ(picture.GetPixel(0, 0), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(picture.GetPixel(511, 511), (Color32{0, 255, 0, 255}));
    // Outside the source reads as nothing.
    Texture over(4, 4);
    // Columns 909 and 910 are the last two of 911, so x = 0 and 1 are green while 2 and 3 stay
    // empty. A partial overlap still counts as success.
    ASSERT_TRUE(ReadPixels(*target, {909, 0, 4, 4}, over));
    EXPECT_EQ(over.GetPixel(1, 0).g, 255);
    EXPECT_EQ(over.GetPixel(2, 0), Color32{});
}

TEST(DrawList2DTest, CommandsSplitOnlyWhenTheStateChanges) {
    Texture a(1, 1), b(1, 1);
    DrawList2D list;
    Rect clip(0, 0, 50, 50);
    list.SetState(&a);
    list.AddRect({0, 0, 10, 10}, {0, 0, 1, 1}, Color::White());
    list.SetState(&a);
    list.AddRect({10, 0, 10, 10}, {0, 0, 1, 1}, Color::White());
    list.SetState(&b);
    list.AddRect({20, 0, 10, 10}, {0, 0, 1, 1}, Color::White());
    // The texture is unchanged here; the clip rectangle alone forces a third command.
    list.SetState(&b, nullptr, &clip);
    list.AddRect({30, 0, 10, 10}, {0, 0, 1, 1}, Color::White());
    ASSERT_EQ(list.commands.size(), 3u);
    // Each quad takes six indices, so the two that share texture a make 12 and the next command
    // starts there.
    EXPECT_EQ(list.commands[0].indexCount, 12u);
    EXPECT_EQ(list.commands[1].firstIndex, 12u);
    EXPECT_EQ(list.commands[1].texture, &b);
    EXPECT_TRUE(list.commands[2].clip);
    EXPECT_EQ(list.commands[2].clipRect, clip);
    EXPECT_EQ(list.vertices.size(), 16u);
    // Indices point at each quad's own corners.
    EXPECT_EQ(list.indices[12], 8u);
    list.Clear();
    list.SetState(&a);
    list.AddRect({0, 0, 1, 1}, {0, 0, 1, 1}, Color::White());
    EXPECT_EQ(list.commands.size(), 1u) << "a cleared list starts a fresh command";
}

// Adds itself to the registry on construction and declares no destructor, so leaving the registry
// is up to the base class.
class FakeCanvas : public Overlay2DSource {
public:
    FakeCanvas(int layer) : layer_(layer) { Overlay2DRegistry::Add(this); }
    // Hands out a pointer to its own list, so a collected layer must not be used after its canvas
    // is gone.
    void Collect2D(Int2, std::vector<Layer2D>& out) override { out.push_back({layer_, &list_}); }

private:
    int layer_;
    DrawList2D list_;
};

TEST(Overlay2DTest, LayersComeSortedAndSourcesLeaveWhenDestroyed) {
    // Created in the opposite order to the one expected, so registration order alone would not
    // pass.
    auto overlay = std::make_unique<FakeCanvas>(kOverlayLayer);
    auto screen = std::make_unique<FakeCanvas>(kScreenSpaceLayer);
    auto layers = Overlay2DRegistry::CollectAll({100, 100});
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0].layer, kScreenSpaceLayer);
    EXPECT_EQ(layers[1].layer, kOverlayLayer);
    overlay.reset();
    EXPECT_EQ(Overlay2DRegistry::CollectAll({100, 100}).size(), 1u);
    screen.reset();
    EXPECT_TRUE(Overlay2DRegistry::Sources().empty());
}

}  // namespace
