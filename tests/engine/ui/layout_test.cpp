// Layout groups and fitters: where children end up.

#include <gtest/gtest.h>

#include "engine/ui/grid_layout_group.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "ui_fixture.h"

namespace eng::ui::testing {
namespace {

// Checks where layout groups and size fitters put their children, by comparing screen pixels with
// numbers worked out by hand. Each test adds a group to a rect, gives it children, calls Layout()
// and reads the outcome through Screen() and RectOf(). After a setting or size changes, Layout()
// has to run again before the next expectation. Canvas units equal pixels here because the
// fixture's canvas has scale 1, and y grows upwards.
class LayoutTest : public UiTest {
protected:
    // A 400x300 panel whose bottom-left is at screen (100, 100).
    LayoutTest() : panel(ScreenBox("Panel", {300, 250}, {400, 300})) {}
    // The zero position is only a starting value: a group on the panel overwrites it, unless the
    // child ignores layout.
    SceneObject& Child(const std::string& name, Vec2 size) {
        return Box(panel, name, {0, 0}, size);
    }
    // Screen rect of an object as (min, max).
    static std::pair<Vec2, Vec2> Screen(const SceneObject& o) {
        // Corners 0 and 2 are diagonal opposites, so they are the min and max only while the rect
        // is not rotated.
        auto c = RectOf(o)->WorldCorners();
        return {Vec2(c[0]), Vec2(c[2])};
    }
    // Runs the layout pass directly instead of stepping a frame, so no engine time passes.
    void Layout() { canvas->UpdateLayout(harness.platform().ScreenSize()); }
    SceneObject& panel;
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAndAlignment) {
    struct Case {
        const char* name;
        Alignment alignment;
        bool expand;
        float firstX, y;  // min corner of the first child
    };
    // Two children and the gap take 80 + 10 + 80 = 170. Middle centre then gives x = 100 + 230 / 2
    // = 215, and y = 255 - 25 = 230, half a child below the middle of the inner area.
    const std::vector<Case> cases = {
        {"upper left", Alignment::UpperLeft, false, 110, 400 - 10 - 50},
        // Centred between the paddings: the inner area spans y 120..390.
        {"middle centre", Alignment::MiddleCenter, false, 100 + (400 - 170) / 2.0f, 230},
        {"lower right", Alignment::LowerRight, false, 500 - 10 - 170, 100 + 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& row = ScreenBox(std::string("Row ") + c.name, {300, 250}, {400, 300});
        auto& g = row.AddComponent<HorizontalLayoutGroup>();
        // The order is left, right, top, bottom: the upper left case subtracts the third value
        // from the top edge, the lower right case adds the fourth to the bottom edge.
        g.padding = {10, 10, 10, 20};
        g.spacing = 10;
        g.childAlignment = c.alignment;
        g.childForceExpandWidth = g.childForceExpandHeight = c.expand;
        SceneObject& first = Box(row, "first", {0, 0}, {80, 50});
        SceneObject& second = Box(row, "second", {0, 0}, {80, 50});
        Layout();
        EXPECT_EQ(Screen(first).first, Vec2(c.firstX, c.y));
        EXPECT_EQ(Screen(second).first, Vec2(c.firstX + 90, c.y));
        EXPECT_EQ(RectOf(second)->Size(), Vec2(80, 50));
    }
}

TEST_F(LayoutTest, ControlledSizesShareTheSpaceByMinPreferredAndFlexible) {
    auto& g = panel.AddComponent<HorizontalLayoutGroup>();
    g.childControlWidth = g.childControlHeight = true;
    g.childForceExpandWidth = false;
    g.childForceExpandHeight = true;
    SceneObject& fixed = Child("fixed", {10, 10});
    auto& fe = fixed.AddComponent<LayoutElement>();
    fe.preferredWidth = 100;
    SceneObject& stretchy = Child("stretchy", {10, 10});
    auto& se = stretchy.AddComponent<LayoutElement>();
    se.minWidth = 50;
    se.flexibleWidth = 1;
    SceneObject& ignored = Child("ignored", {30, 30});
    // An ignored child takes no share of the width, and the group must leave its position and size
    // alone.
    ignored.AddComponent<LayoutElement>().ignoreLayout = true;
    RectOf(ignored)->SetAnchoredPosition({7, 7});
    Layout();
    EXPECT_EQ(RectOf(fixed)->Size(), Vec2(100, 300));
    EXPECT_EQ(RectOf(stretchy)->Size(), Vec2(300, 300));  // the rest of the 400
    // The fixed child takes its preferred 100 first, so this one starts at 100 + 100.
    EXPECT_EQ(Screen(stretchy).first.x, 200.0f);
    EXPECT_EQ(RectOf(ignored)->AnchoredPosition(), Vec2(7, 7));
    EXPECT_EQ(RectOf(ignored)->Size(), Vec2(30, 30));

    // Too little room: children shrink from preferred towards min.
    RectOf(panel)->SetSizeDelta({125, 300});
    // The minimums add up to 50 and the preferred widths to 150, so 125 lies 0.75 of the way
    // between them. The fixed child gets 0.75 of 100, while the stretchy one has nothing above its
    // minimum to give up.
    Layout();
    EXPECT_NEAR(RectOf(fixed)->Size().x, 75.0f, 1e-3f);
    EXPECT_NEAR(RectOf(stretchy)->Size().x, 50.0f, 1e-3f);
}

TEST_F(LayoutTest, VerticalListWithFitterGrowsWithItsItemsAndWrappedText) {
    SceneObject& list = ScreenBox("List", {300, 800}, {300, 0});
    // With the pivot on the top edge, the anchored position pins the top at y = 800 and added
    // height goes downwards. The list still has height 0, so the switch does not shift it.
    RectOf(list)->SetPivot({0.5f, 1.0f});
    auto& g = list.AddComponent<VerticalLayoutGroup>();
    g.spacing = 5;
    g.childControlWidth = g.childControlHeight = true;
    g.childForceExpandHeight = false;
    auto& fit = list.AddComponent<ContentSizeFitter>();
    fit.verticalFit = ContentSizeFitter::Fit::PreferredSize;
    for (int i = 0; i < 3; ++i) {
        SceneObject& row = Box(list, "row" + std::to_string(i), {0, 0}, {0, 0});
        row.AddComponent<LayoutElement>().preferredHeight = 40;
    }
    SceneObject& text = Box(list, "text", {0, 0}, {0, 0});
    auto& label = text.AddComponent<Label>();
    label.SetFontSize(30);
    label.SetText("a long line of village news that must wrap within the list width");
    // The height of wrapped text depends on its width, so this single pass has to settle widths
    // before heights and the fitted list size.
    Layout();
    float textHeight = RectOf(text)->Size().y;
    EXPECT_GT(textHeight, 60.0f);  // wrapped onto more than one line at 300 wide
    EXPECT_EQ(RectOf(text)->Size().x, 300.0f);
    EXPECT_NEAR(RectOf(list)->Size().y, 3 * 40 + 3 * 5 + textHeight, 1e-3f);
    // The top stays where it was; rows run downwards.
    EXPECT_EQ(Screen(list).second.y, 800.0f);
    EXPECT_EQ(Screen(*list.Child(1)).second.y, 800.0f - 45.0f);
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    auto& g = panel.AddComponent<GridLayoutGroup>();
    g.cellSize = {100, 50};
    g.spacing = {10, 5};
    g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g.constraintCount = 3;
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&Child("cell" + std::to_string(i), {1, 1}));
    Layout();
    // Top-left of the panel is (100, 400).
    EXPECT_EQ(Screen(*cells[0]).first, Vec2(100, 350));
    // Columns step by 100 + 10 and rows by 50 + 5, so cell 2 starts at 100 + 220 and cell 3 opens
    // the second row at 400 - 55 - 50 = 295.
    EXPECT_EQ(Screen(*cells[2]).first, Vec2(320, 350));
    EXPECT_EQ(Screen(*cells[3]).first, Vec2(100, 295));
    EXPECT_EQ(RectOf(*cells[4])->Size(), Vec2(100, 50));

    g.startCorner = GridLayoutGroup::Corner::UpperRight;
    Layout();
    // The order is mirrored within the 320 wide block of cells, which still starts at x = 100; it
    // does not move to the panel's right edge.
    EXPECT_EQ(Screen(*cells[0]).first, Vec2(320, 350));

    g.startCorner = GridLayoutGroup::Corner::UpperLeft;
    g.startAxis = GridLayoutGroup::StartAxis::Vertical;
    g.constraint = GridLayoutGroup::Constraint::FixedRowCount;
    g.constraintCount = 2;
    Layout();
    // Cells now run down a column of two before moving right, so cell 1 sits below cell 0 and cell
    // 2 heads the next column.
    EXPECT_EQ(Screen(*cells[1]).first, Vec2(100, 295));
    EXPECT_EQ(Screen(*cells[2]).first, Vec2(210, 350));
}

}  // namespace
}  // namespace eng::ui::testing
