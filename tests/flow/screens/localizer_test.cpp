// The one text lookup: the selected language first, then the fallback language, then a
// visible missing-entry text; and the signal that the language changed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/localization/localization_system.h"
#include "framework/text/localizer.h"
#include "support/harness.h"
#include "support/temp_data_dir.h"

namespace screens_test {
namespace {

using Vornhelm::Localization::LocalizationSystem;

// Runs a localization system on two small language files in a temporary folder. "Only" exists in
// English alone, which gives the tests an entry that German has to borrow from the fallback.
class LocalizerTest : public ::testing::Test {
protected:
    LocalizerTest() {
        Write("en.json", R"json({"name": "English (en)", "tables": {"Game": {
            "Hello": "Hello", "Only": "Only here"}}})json");
        Write("de.json", R"json({"name": "German (de)", "tables": {"Game": {
            "Hello": "Hallo"}}})json");
        localization = std::make_unique<LocalizationSystem>(folder.path().string());
        localization->StartInitialization();
        // The load gets a frame before any test body runs, since Select needs the locales to be
        // found by name.
        harness.StepFrames(1);
    }
    // The system goes first, while the harness and the folder still exist. The test without a
    // system below also relies on none being left over.
    ~LocalizerTest() override { localization.reset(); }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder.path() / name) << text;
    }
    // The name must match the file's "name" field. Selecting the current language again also has
    // to return true. A failed assertion here ends only this helper, not the calling test.
    void Select(const char* name) {
        ASSERT_TRUE(Localizer::SelectLocale(localization->FindLocale(name)));
    }

    test::TempDataDir folder;
    test::Harness harness;
    std::unique_ptr<LocalizationSystem> localization;
};

TEST_F(LocalizerTest, TheSelectedLanguageFirstThenTheFallbackThenAMissingText) {
    Select("German (de)");
    EXPECT_EQ(Localizer::GetLocalizedText("Game", "Hello"), "Hallo");
    EXPECT_EQ(Localizer::GetLocalizedText("Game", "Only"), "Only here");
    // An entry found only in the fallback language counts as present.
    EXPECT_TRUE(Localizer::HasLocalizedText("Game", "Only"));

    std::string missing = Localizer::GetLocalizedText("Game", "Nowhere");
    EXPECT_FALSE(Localizer::HasLocalizedText("Game", "Nowhere"));
    EXPECT_NE(missing.find("Nowhere"), std::string::npos);
    // A key of another table is not the same entry.
    EXPECT_FALSE(Localizer::HasLocalizedText("Options", "Hello"));
}

TEST_F(LocalizerTest, TheLanguageChangeIsToldOnlyWhenTheLanguageReallyChanges) {
    int told = 0;
    eng::HandlerId id = Localizer::LanguageChanged.Add([&] { ++told; });
    Select("English (en)");
    // English is already in use at the start, so this count must be 0. The later total of 1 then
    // belongs to the first switch to German; the repeat and the null locale add nothing.
    int afterSame = told;
    Select("German (de)");
    Select("German (de)");
    EXPECT_FALSE(Localizer::SelectLocale(nullptr));
    // The handler holds a reference to a local variable, so it must be removed before the test
    // returns.
    Localizer::LanguageChanged.Remove(id);
    EXPECT_EQ(afterSame, 0);
    EXPECT_EQ(told, 1);
}

TEST(LocalizerWithoutSystemTest, ALookupWithoutStringTablesShowsTheMissingText) {
    ASSERT_EQ(LocalizationSystem::Current(), nullptr);
    EXPECT_EQ(Localizer::GetLocalizedText("Game", "Version"),
              Localizer::MissingEntryText("Game", "Version"));
    // The comparison above would also hold for two empty texts, so the text is checked for content
    // too.
    EXPECT_FALSE(Localizer::MissingEntryText("Game", "Version").empty());
}

}  // namespace
}  // namespace screens_test
