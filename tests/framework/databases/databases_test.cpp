// The asset databases: colour text, template lists and previews, gamepad glyphs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_snapshot.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "framework/databases/game_resource_database.h"
#include "framework/databases/glyphs_database.h"
#include "support/harness.h"

namespace {

using Vornhelm::Databases::GameResourceDatabase;
using Vornhelm::Databases::GlyphsDatabase;
using Vornhelm::Databases::TemplateOf;
using Vornhelm::Databases::Enums::GameControllerType;

// Checks colour parsing, template previews and copies, lookup by index, fallback fonts and the
// choice of gamepad glyphs. The colour and pad family cases are tables that feed parameterized
// tests, one row to a test. The template tests share a fixture that registers two templates by
// name before the test body runs, so that a TemplateOf made later can find them. The font and
// glyph tests build their database objects in place, without a harness.
struct ColorCase {
    const char* text;
    eng::Color expected;
};

class HexColors : public testing::TestWithParam<ColorCase> {};

TEST_P(HexColors, ParseAsHtmlColoursWithBlackForNonsense) {
    eng::Color c = GameResourceDatabase::HexToColor(GetParam().text);
    eng::Color e = GetParam().expected;
    // The channels are compared within a millionth, so rounding in the step from bytes to floats
    // does not fail a case.
    EXPECT_NEAR(c.r, e.r, 1e-6f);
    EXPECT_NEAR(c.g, e.g, 1e-6f);
    EXPECT_NEAR(c.b, e.b, 1e-6f);
    EXPECT_NEAR(c.a, e.a, 1e-6f);
}

// Short forms double each digit: #f80 becomes ff, 88, 00, that is 255, 136, 0, and the fourth
// digit of #f808 gives an alpha of 136. Five digits, a digit outside hex, a missing # and empty
// text all give black.
INSTANTIATE_TEST_SUITE_P(
    Texts, HexColors,
    testing::Values(ColorCase{"#ff8000", eng::Color::Bytes(255, 128, 0)},
                    ColorCase{"#FF800080", eng::Color::Bytes(255, 128, 0, 128)},
                    ColorCase{"#f80", eng::Color::Bytes(255, 136, 0)},
                    ColorCase{"#f808", eng::Color::Bytes(255, 136, 0, 136)},
                    ColorCase{"red", eng::Color(1, 0, 0)},
                    ColorCase{"Teal", eng::Color::Bytes(0, 128, 128)},
                    ColorCase{"#12345", eng::Color::Black()},
                    ColorCase{"#gg0000", eng::Color::Black()},
                    ColorCase{"ff0000", eng::Color::Black()}, ColorCase{"", eng::Color::Black()}));

// A component a template can carry, with a field to read back.
class Marker : public eng::Component {
public:
    // Starts at 0, so a 7 read back can come only from the template's own setup function.
    int value = 0;
};

class TemplateLists : public testing::Test {
protected:
    TemplateLists() {
        // The setup function receives the root object and fills it. Test/Plain is registered with
        // an empty one, which separates a template that exists without a Marker from a name that
        // was not registered.
        harness.engine().templates().Register(
            "Test/Seven", [](eng::SceneObject& root) { root.AddComponent<Marker>().value = 7; });
        harness.engine().templates().Register("Test/Plain", [](eng::SceneObject&) {});
    }
    test::Harness harness;
};

TEST_F(TemplateLists, APreviewReadsTheTemplatesFieldsWithoutPlacingAnything) {
    TemplateOf<Marker> seven("Test/Seven");
    const Marker* preview = seven.Peek();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->value, 7);
    EXPECT_FALSE(preview->gameObject().ActiveInHierarchy());
    // The second call returns the same object, so the preview is kept and not built again.
    EXPECT_EQ(seven.Peek(), preview);
    // Three ways to get null: a template without the component, an unknown name and a reference
    // with no name.
    EXPECT_EQ(TemplateOf<Marker>("Test/Plain").Peek(), nullptr);
    EXPECT_EQ(TemplateOf<Marker>("Test/Missing").Peek(), nullptr);
    EXPECT_EQ(TemplateOf<Marker>().Peek(), nullptr);
}

TEST_F(TemplateLists, ACopyComesWithItsComponentOrNotAtAll) {
    eng::SceneObject& parent = harness.scene().Create("Parent");
    Marker* made = TemplateOf<Marker>("Test/Seven").Instantiate(&parent);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().Parent(), &parent);
    EXPECT_TRUE(made->gameObject().ActiveInHierarchy());
    EXPECT_EQ(TemplateOf<Marker>("Test/Plain").Instantiate(&parent), nullptr);
    // The frame gives a deferred removal time to finish. Afterwards the parent holds just the
    // Test/Seven copy, so the failed call leaves no empty object behind.
    harness.StepFrames(1);
    EXPECT_EQ(parent.ChildCount(), 1);
}

TEST_F(TemplateLists, VillageTemplatesAreFoundByPosition) {
    GameResourceDatabase database;
    database.tierItems.resize(3);
    // The addresses are compared, so the result must point into tierItems itself and not at a
    // copy. With three entries the valid indexes are 0 to 2; 3 and -1 test both edges.
    EXPECT_EQ(database.GetTierByIndex(2), &database.tierItems[2]);
    EXPECT_EQ(database.GetTierByIndex(3), nullptr);
    EXPECT_EQ(database.GetTierByIndex(-1), nullptr);
}

TEST(ResourceDatabaseLoad, FallbackFontsNeedBothScripts) {
    using Fonts = std::vector<std::shared_ptr<eng::Font>>;
    // With one script font missing the clear font keeps the table it was authored with.
    GameResourceDatabase only;
    only.clearFont = std::make_shared<eng::Font>("Clear");
    const Fonts authored{std::make_shared<eng::Font>("Symbols")};
    only.clearFont->SetFallbackFonts(authored);
    only.clearFontAsia = std::make_shared<eng::Font>("Asia");
    only.OnLoad();
    EXPECT_TRUE(only.fallbackClearFonts.empty());
    EXPECT_EQ(only.clearFont->FallbackFonts(), authored);

    // With both, the two become the clear font's whole table, Asian first; loading again
    // gives the same table, not a longer one.
    GameResourceDatabase both;
    both.clearFont = std::make_shared<eng::Font>("Clear");
    both.clearFont->SetFallbackFonts(authored);
    both.clearFontAsia = std::make_shared<eng::Font>("Asia");
    both.clearFontKorean = std::make_shared<eng::Font>("Korean");
    both.OnLoad();
    both.OnLoad();
    // The vectors hold shared pointers, which compare by address, so the same font objects must
    // appear in this order.
    const Fonts scripts{both.clearFontAsia, both.clearFontKorean};
    EXPECT_EQ(both.fallbackClearFonts, scripts);
    EXPECT_EQ(both.clearFont->FallbackFonts(), scripts);
    EXPECT_TRUE(both.clearFont->Faces().empty());
}

struct FamilyCase {
    eng::GamepadFamily family;
    GameControllerType expected;
};

class GamepadFamilies : public testing::TestWithParam<FamilyCase> {};

TEST_P(GamepadFamilies, PickTheirLayouts) {
    eng::GamepadState pad;
    pad.family = GetParam().family;
    EXPECT_EQ(GlyphsDatabase::ControllerType(&pad), GetParam().expected);
}

// Pads of the family Other use the Steam layout, which the glyph test below relies on.
INSTANTIATE_TEST_SUITE_P(
    Families, GamepadFamilies,
    testing::Values(FamilyCase{eng::GamepadFamily::XInput, GameControllerType::Xbox},
                    FamilyCase{eng::GamepadFamily::DualShock, GameControllerType::Playstation},
                    FamilyCase{eng::GamepadFamily::Other, GameControllerType::Steam}));

TEST(Glyphs, TheFirstMatchingGlyphOfTheFamilyWinsAndNoPadGivesNone) {
    // Each call makes a new sprite, so comparing pointers tells equal-looking glyphs apart.
    auto sprite = [] { return eng::Sprite::Create(eng::Texture::Solid({255, 255, 255, 255})); };
    auto xboxSouth = sprite(), steamSouth = sprite(), steamSouthLater = sprite();
    GlyphsDatabase glyphs;
    // The first Steam layout has no South, so the search must go on to the second one, where two
    // South entries compete and the earlier one wins.
    glyphs.layouts = {
        {GameControllerType::Xbox, {{eng::GamepadButton::South, xboxSouth}}},
        {GameControllerType::Steam, {{eng::GamepadButton::East, sprite()}}},
        {GameControllerType::Steam,
         {{eng::GamepadButton::South, steamSouth}, {eng::GamepadButton::South, steamSouthLater}}},
    };
    eng::GamepadState pad;
    pad.family = eng::GamepadFamily::XInput;
    EXPECT_EQ(glyphs.GetGlyphForController(&pad, eng::GamepadButton::South), xboxSouth);
    EXPECT_EQ(glyphs.GetGlyphForController(&pad, eng::GamepadButton::North), nullptr);
    pad.family = eng::GamepadFamily::Other;
    EXPECT_EQ(glyphs.GetGlyphForController(&pad, eng::GamepadButton::South), steamSouth);
    EXPECT_EQ(glyphs.GetGlyphForController(nullptr, eng::GamepadButton::South), nullptr);
}

}  // namespace
