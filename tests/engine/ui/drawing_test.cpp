// What canvases hand the renderer: quads in canvas units, in hierarchy order, faded by
// groups, clipped by masks; images sliced and filled; labels with their per-character quads.

#include <gtest/gtest.h>

#include "engine/text/font_library.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "ui_fixture.h"

namespace eng::ui::testing {
namespace {

// Builds small canvases and checks what comes out, either as the canvas's draw list or as the mesh
// a single image fills. Objects are placed and set up first, laid out where the test depends on
// it, and only then is the geometry read. The two Area helpers sum triangles, so a test can state
// how much is covered without fixing how the shape is cut. Overlapping triangles count twice, so a
// matching sum also speaks against pieces drawn over each other.
class DrawingTest : public UiTest {
protected:
    // Area covered by the triangles of one command (canvas units).
    static float Area(const DrawList2D& list, const DrawCommand2D& cmd) {
        float area = 0.0f;
        // Each command owns a range of the shared index array, read three indices at a time. The
        // indices point straight into the list's vertices with no offset per command.
        for (std::uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; i += 3) {
            Vec2 a = list.vertices[list.indices[i]].pos, b = list.vertices[list.indices[i + 1]].pos,
                 c = list.vertices[list.indices[i + 2]].pos;
            // Half the cross product of two edges. The absolute value makes the winding
            // irrelevant, so triangles facing opposite ways do not cancel out.
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }
    static float Area(const UiMesh& m) {
        float area = 0.0f;
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            Vec2 a = m.vertices[m.indices[i]].pos, b = m.vertices[m.indices[i + 1]].pos,
                 c = m.vertices[m.indices[i + 2]].pos;
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }
};

TEST_F(DrawingTest, ListIsInCanvasUnitsInHierarchyOrderWithGroupAlpha) {
    auto& scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler.referenceResolution = {960, 540};
    // A 960x540 reference on a 1920x1080 screen gives a scale of 2. The list keeps the canvas's
    // own units, which is why its size is 960x540.
    canvas->UpdateLayout({1920, 1080});
    SceneObject& back = Box(*canvasObject, "Back", {0, 0}, {100, 50});
    WithImage(back).SetColor(Color(1, 0, 0, 1));
    SceneObject& front = Box(*canvasObject, "Front", {0, 0}, {10, 10});
    WithImage(front).SetColor(Color(0, 0, 1, 0.5f));
    front.AddComponent<CanvasGroup>().alpha = 0.5f;
    canvas->UpdateLayout({1920, 1080});

    const DrawList2D& list = canvas->BuildDrawList();
    EXPECT_EQ(list.size, Vec2(960, 540));
    // Two quads of four vertices each. Back was made first and takes 0 to 3; Front takes 4 to 7.
    ASSERT_EQ(list.vertices.size(), 8u);
    EXPECT_EQ(list.vertices[0].pos, Vec2(430, 245));  // centred 100x50 in canvas units
    EXPECT_EQ(list.vertices[0].color, Color(1, 0, 0, 1));
    // The colour's alpha of 0.5 times the group's 0.5 gives 0.25; the other channels stay as they
    // are.
    EXPECT_EQ(list.vertices[4].color, Color(0, 0, 1, 0.25f));

    // A group at zero hides its subtree; an inactive object draws nothing.
    front.GetComponent<CanvasGroup>()->alpha = 0.0f;
    back.SetActive(false);
    EXPECT_TRUE(canvas->BuildDrawList().Empty());
}

TEST_F(DrawingTest, MaskClipsChildrenAndInverseMaskCutsAHole) {
    SceneObject& viewport = ScreenBox("Viewport", {200, 200}, {100, 100});
    viewport.AddComponent<Mask>().showMaskGraphic = false;
    WithImage(viewport);
    SceneObject& content = Box(viewport, "Content", {0, 0}, {500, 500});
    WithImage(content);
    const DrawList2D& list = canvas->BuildDrawList();
    ASSERT_EQ(list.commands.size(), 1u);  // the mask's own graphic is hidden
    EXPECT_TRUE(list.commands[0].clip);
    // The viewport is centred on (200, 200) and 100 wide, so the clip starts at 150. The content
    // is 500 wide and would reach far beyond it without the mask.
    EXPECT_EQ(list.commands[0].clipRect, Rect(150, 150, 100, 100));

    SceneObject& dim = ScreenBox("Dim", {960, 540}, {1920, 1080});
    WithImage(dim).SetColor(Color(0, 0, 0, 0.6f));
    dim.AddComponent<InverseMask>().SetHole(RectOf(viewport));
    const DrawList2D& dimmed = canvas->BuildDrawList();
    ASSERT_EQ(dimmed.commands.size(), 2u);
    // The second command is the dim layer, drawn after the content. It covers the full screen less
    // the 100x100 hole: 2073600 - 10000 = 2063600.
    EXPECT_NEAR(Area(dimmed, dimmed.commands[1]), 1920.0f * 1080.0f - 100.0f * 100.0f, 1.0f);
}

TEST_F(DrawingTest, ImagesSliceAndFill) {
    auto texture = Texture::Create(64, 64);
    auto sprite = Sprite::Create(texture, Rect(0, 0, 64, 64), {0.5f, 0.5f}, 100.0f,
                                 SpriteBorder{16, 16, 16, 16});
    SceneObject& o = ScreenBox("Panel", {500, 500}, {200, 100});
    Image& image = WithImage(o);
    image.SetSprite(sprite);
    UiMesh mesh;

    image.type = Image::Type::Sliced;
    image.Populate(mesh);
    // Nine pieces with four vertices each. Neighbouring pieces share none, since the count would
    // otherwise be smaller.
    ASSERT_EQ(mesh.vertices.size(), 9u * 4u);
    // The bottom-left corner piece keeps its 16 pixels and its quarter of the texture.
    EXPECT_EQ(mesh.vertices[2].pos, Vec2(-100 + 16, -50 + 16));
    // The border is 16 of the texture's 64 pixels, and 16 / 64 = 0.25.
    EXPECT_EQ(mesh.vertices[2].uv, Vec2(0.25f, 0.25f));
    // The nine pieces together cover the rect exactly once, with no gap or overlap changing the
    // sum.
    EXPECT_NEAR(Area(mesh), 200.0f * 100.0f, 1e-2f);

    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        float area;  // fraction of the rect
    };
    const std::vector<Case> cases = {
        {Image::FillMethod::Horizontal, 0, 0.25f, 0.25f},
        {Image::FillMethod::Vertical, 1, 0.5f, 0.5f},
        {Image::FillMethod::Radial360, 2, 0.5f, 0.5f},
        {Image::FillMethod::Radial360, 0, 0.125f, 0.125f},
        {Image::FillMethod::Radial360, 0, 1.0f, 1.0f},
        {Image::FillMethod::Radial180, 0, 0.5f, 0.5f},
        {Image::FillMethod::Radial90, 0, 1.0f, 1.0f},
        {Image::FillMethod::Horizontal, 0, 0.0f, 0.0f},
    };
    image.type = Image::Type::Filled;
    // A 100x100 rect has an area of 10000, so a fraction of 0.125 means 1250 square units.
    RectOf(o)->SetSizeDelta({100, 100});
    for (const auto& c : cases) {
        // Packs the case into one number for the failure message. The amounts are multiples of
        // 1/8, so amount * 8 is whole: origin 2 with amount 0.5 ends in 24.
        SCOPED_TRACE(int(c.method) * 100 + c.origin * 10 + int(c.amount * 8));
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.SetFillAmount(c.amount);
        // Emptied first so that the area measured belongs to this case alone.
        mesh.Clear();
        image.Populate(mesh);
        EXPECT_NEAR(Area(mesh), c.area * 100.0f * 100.0f, 1.0f);
        // Texture coordinates follow positions, so the picture is cut, not squeezed.
        for (const auto& v : mesh.vertices) {
            // The rect runs from -50 to 50 around its centre and the sprite covers the whole
            // texture, so a vertex at x = 0 must have u = 0.5 however much is filled.
            EXPECT_NEAR(v.uv.x, (v.pos.x + 50.0f) / 100.0f, 1e-4f);
            EXPECT_NEAR(v.uv.y, (v.pos.y + 50.0f) / 100.0f, 1e-4f);
        }
    }
}

TEST_F(DrawingTest, LabelQuadsCarryPerCharacterDataThatEffectsMayMove) {
    // The text needs the body font. Stopping here gives a clear failure instead of a null access
    // further down.
    ASSERT_NE(FontLibrary::Instance().Body(), nullptr);
    SceneObject& o = ScreenBox("Title", {500, 500}, {600, 100});
    auto& label = o.AddComponent<Label>();
    label.SetText("Moss Hollow");
    label.SetFontSize(40);
    label.SetAlignment(TextAlign::Center, TextVAlign::Middle);
    canvas->UpdateLayout(harness.platform().ScreenSize());

    // Kept as a reference, so the vertex edits below go into the label's own layout and not into a
    // copy.
    TextLayout& info = label.ForceMeshUpdate();
    EXPECT_EQ(info.CharacterCount(), 11);
    EXPECT_EQ(info.LineCount(), 1);
    // Index 4 is the space. It counts as a character but has no quad, so 11 characters give 10
    // quads.
    EXPECT_FALSE(info.chars[4].visible);
    // Reading the flag also clears it, so the second call in a row returns false.
    EXPECT_TRUE(label.HavePropertiesChanged());
    EXPECT_FALSE(label.HavePropertiesChanged());

    // Drawn quads come from the layout's vertices, including an effect's edits.
    const Vertex2D first = info.vertices[0];
    for (int k = 0; k < 4; ++k)
        info.vertices[k].pos.y += 7.0f;
    const DrawList2D& list = canvas->BuildDrawList();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_TRUE(list.commands[0].alphaOnly);
    EXPECT_EQ(list.commands[0].texture, FontLibrary::Instance().Body()->Atlas().GetTexture().get());
    EXPECT_EQ(list.vertices.size(), 10u * 4u);
    // Layout positions are relative to the label's centre at (500, 500). The 7 is the shift made
    // above.
    Vec2 expected = Vec2(500, 500) + first.pos + Vec2(0, 7);
    EXPECT_NEAR(list.vertices[0].pos.x, expected.x, 1e-3f);
    EXPECT_NEAR(list.vertices[0].pos.y, expected.y, 1e-3f);

    // Changing the text rebuilds the layout (and drops the edits).
    label.SetText("Moss");
    EXPECT_TRUE(label.HavePropertiesChanged());
    EXPECT_EQ(label.TextInfo().CharacterCount(), 4);
    // Four letters with four vertices each; the old ten quads are gone.
    EXPECT_EQ(canvas->BuildDrawList().vertices.size(), 16u);
}

TEST_F(DrawingTest, LabelGlyphsMatchTheScreenScale) {
    auto& scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler.referenceResolution = {960, 540};
    canvas->UpdateLayout({1920, 1080});
    SceneObject& o = Box(*canvasObject, "Big", {0, 0}, {400, 100});
    auto& label = o.AddComponent<Label>();
    label.SetText("H");
    label.SetFontSize(20);
    canvas->UpdateLayout({1920, 1080});
    const TextLayout& info = label.TextInfo();
    ASSERT_TRUE(info.chars[0].visible);
    // The glyph's texels cover its quad one to one at the canvas scale of 2.
    Vec2 quad = (info.chars[0].max - info.chars[0].min) * 2.0f;
    // Vertices 0 and 2 are opposite corners, so their difference in texture coordinates, times the
    // texture's size, is the glyph's size in texels.
    Vec2 texels = (info.vertices[2].uv - info.vertices[0].uv) * info.texture->Size();
    EXPECT_NEAR(quad.x, texels.x, 1e-3f);
    EXPECT_NEAR(quad.y, texels.y, 1e-3f);
}

}  // namespace
}  // namespace eng::ui::testing
