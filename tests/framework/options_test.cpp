// The options registry: its table of defaults and keys, change actions and events only on a
// real change, saving with and without flushing, the reset, the key two options share and
// the tutorial flag.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "framework/options/global_options.h"
#include "options_fixture.h"
#include "support/harness.h"

namespace {

using Vornhelm::Options::GlobalOptions;
using Vornhelm::Options::Enums::OptionsType;

// Drives the static options registry and looks for each change in three places: the value read
// back, the preferences store in memory or on disk, and the events collected by the fixture's
// handler. Values load on first use, so tests that need stored values write them to the store and
// relaunch. A setter's last argument decides whether a change also goes into the store; it reaches
// the disk only with a later flush. The registry outlives a test, so teardown removes the handler
// and unloads the options.
class OptionsTest : public ::testing::Test {
protected:
    OptionsTest() {
        handler_ = GlobalOptions::GlobalOptionUpdated.Add(
            [this](OptionsType type) { events.push_back(type); });
    }
    // The handler captures this, so it has to go while the events list still exists; the
    // destructor body runs before the members are destroyed.
    ~OptionsTest() override { GlobalOptions::GlobalOptionUpdated.Remove(handler_); }

    test::Harness h;
    // Declared after the harness and so destroyed before it: the options are unloaded while the
    // engine still stands.
    test::OptionsStore prefs;
    std::vector<OptionsType> events;

private:
    eng::HandlerId handler_;
};

// One expected option. The type held by the variant also decides which kind the registry must
// report and which getter the test calls.
struct Row {
    OptionsType type;
    const char* key;
    std::variant<bool, float, std::string> value;
};

// The text is wrapped in std::string because, under older variant rules, a bare literal could
// select the bool alternative.
const std::vector<Row> kTable = {
    {OptionsType::Vibrations, "HasVibration", true},
    {OptionsType::TutorialTips, "HasTutorialTips", true},
    {OptionsType::ClickCards, "HasClickCards", false},
    {OptionsType::ScreenShake, "HasScreenShake", true},
    {OptionsType::BatterySaver, "HasBatterySaver", false},
    {OptionsType::EffectsVolume, "EffectsVolume", 0.7f},
    {OptionsType::MusicVolume, "MusicVolume", 0.7f},
    {OptionsType::MuteAllAudio, "HasMuteAllAudio", false},
    {OptionsType::CrtEffect, "HasCRT", false},
    {OptionsType::Blur, "HasBlur", true},
    {OptionsType::Bloom, "HasBloom", true},
    {OptionsType::FilmGrain, "HasFilmGrain", false},
    {OptionsType::HighContrast, "HasHighContrast", false},
    {OptionsType::Desaturation, "HasDesaturation", false},
    {OptionsType::LargeFont, "HasLargeFont", false},
    {OptionsType::UISize, "HasLargeFont", 0.7f},
    {OptionsType::Localization, "Localization", std::string("English (en)")},
    {OptionsType::DayNight, "DayNight", false},
};

TEST_F(OptionsTest, FirstLaunchGivesTheTableOfDefaultsUnderTheirKeys) {
    for (const Row& row : kTable) {
        SCOPED_TRACE(row.key);
        const GlobalOptions::OptionDef* def = GlobalOptions::Find(row.type);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->key, row.key);
        if (auto* b = std::get_if<bool>(&row.value)) {
            EXPECT_EQ(def->kind, GlobalOptions::OptionKind::Bool);
            EXPECT_EQ(GlobalOptions::GetBool(row.type), *b);
        } else if (auto* f = std::get_if<float>(&row.value)) {
            EXPECT_EQ(def->kind, GlobalOptions::OptionKind::Float);
            EXPECT_FLOAT_EQ(GlobalOptions::GetFloat(row.type), *f);
        } else {
            EXPECT_EQ(def->kind, GlobalOptions::OptionKind::String);
            EXPECT_EQ(GlobalOptions::GetString(row.type), std::get<std::string>(row.value));
        }
    }
    // Defaults only names the event that a reset raises; it has no key or value of its own.
    EXPECT_EQ(GlobalOptions::Find(OptionsType::Defaults), nullptr);
    // Loading writes nothing and tells nobody.
    EXPECT_FALSE(prefs.store().HasUnsavedChanges());
    EXPECT_TRUE(events.empty());
}

TEST_F(OptionsTest, StoredValuesAreReadBackAndOnlyOneCountsAsTrue) {
    prefs.store().SetInt("HasVibration", 0);
    prefs.store().SetInt("HasClickCards", 1);
    // Bloom defaults to true, so reading false shows that 2 counts as false and is not replaced by
    // the default.
    prefs.store().SetInt("HasBloom", 2);
    prefs.store().SetFloat("MusicVolume", 0.25f);
    prefs.store().SetString("Localization", "Deutsch (de)");
    // Saves the file, unloads the registry and opens a new store on the same path, so the getters
    // below load afresh.
    prefs.Relaunch();

    EXPECT_FALSE(GlobalOptions::GetBool(OptionsType::Vibrations));
    EXPECT_TRUE(GlobalOptions::GetBool(OptionsType::ClickCards));
    EXPECT_FALSE(GlobalOptions::GetBool(OptionsType::Bloom));
    EXPECT_FLOAT_EQ(GlobalOptions::GetFloat(OptionsType::MusicVolume), 0.25f);
    EXPECT_EQ(GlobalOptions::GetString(OptionsType::Localization), "Deutsch (de)");
}

TEST_F(OptionsTest, ARealChangeRunsTheActionOnceAndRaisesTheEvent) {
    // Vertical sync is switched on first, so the 0 found below must come from the battery saver.
    h.engine().SetVSyncCount(1);
    GlobalOptions::SetBool(OptionsType::BatterySaver, true, false);
    EXPECT_EQ(h.engine().TargetFrameRate(), 30);
    EXPECT_EQ(h.engine().VSyncCount(), 0);
    EXPECT_EQ(events, std::vector<OptionsType>{OptionsType::BatterySaver});

    // The same value again: no action, no write, no event.
    h.engine().SetTargetFrameRate(99);
    // The 99 is a marker: a second run of the action would put 30 back. The first call did not
    // save, so the missing key shows that this one stopped before writing, although it asks for
    // saving.
    GlobalOptions::SetBool(OptionsType::BatterySaver, true, true);
    EXPECT_EQ(h.engine().TargetFrameRate(), 99);
    EXPECT_FALSE(prefs.store().HasKey("HasBatterySaver"));
    EXPECT_EQ(events.size(), 1u);

    GlobalOptions::SetBool(OptionsType::BatterySaver, false, false);
    // Switching off sets a fixed 60; it does not bring back the 99 from before.
    EXPECT_EQ(h.engine().TargetFrameRate(), 60);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(OptionsTest, AFloatWithinTheToleranceIsNoChange) {
    GlobalOptions::SetFloat(OptionsType::MusicVolume, 0.7f + 1e-8f, true);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(prefs.store().HasKey("MusicVolume"));

    GlobalOptions::SetFloat(OptionsType::MusicVolume, 0.71f, true);
    EXPECT_EQ(events, std::vector<OptionsType>{OptionsType::MusicVolume});
    // The fallback of -1 differs from the expected value, so a missing key cannot pass for a
    // stored one.
    EXPECT_FLOAT_EQ(prefs.store().GetFloat("MusicVolume", -1.0f), 0.71f);
}

TEST_F(OptionsTest, TextsCompareExactly) {
    // Differs from the default only in the case of its first letter, which is enough to count as a
    // change.
    GlobalOptions::SetString(OptionsType::Localization, "english (en)", false);
    EXPECT_EQ(events.size(), 1u);
    GlobalOptions::SetString(OptionsType::Localization, "english (en)", false);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(OptionsTest, AnOptionOfAnotherKindIsLeftAlone) {
    // Each setter here meets an option of another kind, or Defaults, which has no definition. All
    // four ask for saving, so the store without unsaved changes at the end shows that they are
    // refused before any write.
    GlobalOptions::SetFloat(OptionsType::Bloom, 0.0f, true);
    GlobalOptions::SetBool(OptionsType::EffectsVolume, false, true);
    GlobalOptions::SetString(OptionsType::Vibrations, "no", true);
    GlobalOptions::SetBool(OptionsType::Defaults, true, true);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(GlobalOptions::GetBool(OptionsType::Bloom));
    EXPECT_FLOAT_EQ(GlobalOptions::GetFloat(OptionsType::EffectsVolume), 0.7f);
    EXPECT_FALSE(GlobalOptions::GetBool(OptionsType::Defaults));
    // A getter of the wrong kind does not convert: Vibrations is true, yet reads as 0 here.
    EXPECT_EQ(GlobalOptions::GetFloat(OptionsType::Vibrations), 0.0f);
    EXPECT_EQ(GlobalOptions::GetString(OptionsType::Bloom), "");
    EXPECT_FALSE(prefs.store().HasUnsavedChanges());
}

TEST_F(OptionsTest, ASaveOfOneOptionWaitsForTheFlushAndSaveWritesEveryRow) {
    GlobalOptions::SetBool(OptionsType::ClickCards, true, true);
    EXPECT_EQ(prefs.store().GetInt("HasClickCards", -1), 1);
    // ReadBack opens a second store on the file, so it sees the disk and not the value waiting in
    // memory.
    EXPECT_FALSE(prefs.ReadBack()->HasKey("HasClickCards"));

    GlobalOptions::Save();
    auto disk = prefs.ReadBack();
    EXPECT_EQ(disk->GetInt("HasClickCards", -1), 1);
    // Only one option was changed, but Save writes the untouched defaults too.
    for (const Row& row : kTable)
        EXPECT_TRUE(disk->HasKey(row.key)) << row.key;
}

TEST_F(OptionsTest, InterfaceSizeLivesUnderTheLargeFontKey) {
    GlobalOptions::Save();
    // After a full save the shared key holds the size as a float, not the large-font flag as an
    // int.
    EXPECT_EQ(prefs.store().KindOf("HasLargeFont"), eng::Preferences::Kind::Float);
    EXPECT_FLOAT_EQ(prefs.store().GetFloat("HasLargeFont", -1.0f), 0.7f);

    // Players' sizes are found there.
    prefs.store().SetFloat("HasLargeFont", 0.35f);
    prefs.Relaunch();
    EXPECT_FLOAT_EQ(GlobalOptions::GetFloat(OptionsType::UISize), 0.35f);
    // The store gives the fallback for a read of the other kind.
    EXPECT_FALSE(GlobalOptions::GetBool(OptionsType::LargeFont));

    // A saved large-font change takes the key over until the next full save.
    GlobalOptions::SetBool(OptionsType::LargeFont, true, true);
    // The store now has only the flag's int. The size of 0.35 survives in the registry's memory,
    // and the full save below puts it back.
    EXPECT_EQ(prefs.store().KindOf("HasLargeFont"), eng::Preferences::Kind::Int);
    GlobalOptions::Save();
    EXPECT_FLOAT_EQ(prefs.ReadBack()->GetFloat("HasLargeFont", -1.0f), 0.35f);
}

TEST_F(OptionsTest, ResetRestoresDefaultsReappliesAndRaisesOnce) {
    GlobalOptions::SetBool(OptionsType::BatterySaver, true, false);
    GlobalOptions::SetFloat(OptionsType::EffectsVolume, 0.1f, false);
    GlobalOptions::SetString(OptionsType::Localization, "Deutsch (de)", false);
    // Forgets the three events of the setup, so that only those of the reset are counted.
    events.clear();
    bool frameRateBeforeEvent = false;
    // Samples the frame rate at the moment of the event. The battery saver had set 30, so 60 means
    // the actions ran before the listeners were told.
    eng::HandlerId check = GlobalOptions::GlobalOptionUpdated.Add(
        [&](OptionsType) { frameRateBeforeEvent = h.engine().TargetFrameRate() == 60; });

    GlobalOptions::ResetToDefaults(false);
    // The lambda refers to locals of this test, so it must not stay registered after them.
    GlobalOptions::GlobalOptionUpdated.Remove(check);

    // One Defaults event stands for all three changed options, so a listener that watches a single
    // type has to react to Defaults as well.
    EXPECT_EQ(events, std::vector<OptionsType>{OptionsType::Defaults});
    EXPECT_TRUE(frameRateBeforeEvent);
    EXPECT_FALSE(GlobalOptions::GetBool(OptionsType::BatterySaver));
    EXPECT_FLOAT_EQ(GlobalOptions::GetFloat(OptionsType::EffectsVolume), 0.7f);
    EXPECT_EQ(GlobalOptions::GetString(OptionsType::Localization), "English (en)");
    EXPECT_FALSE(prefs.store().HasUnsavedChanges());
}

TEST_F(OptionsTest, ResetWithSavingWritesEveryRowToDisk) {
    // Puts 0.2 on disk first, so the 0.7 found there later must come from the reset.
    GlobalOptions::SetFloat(OptionsType::MusicVolume, 0.2f, true);
    GlobalOptions::Save();
    // No Save follows: with true the reset flushes by itself, unlike a single setter.
    GlobalOptions::ResetToDefaults(true);
    auto disk = prefs.ReadBack();
    EXPECT_FLOAT_EQ(disk->GetFloat("MusicVolume", -1.0f), 0.7f);
    EXPECT_EQ(disk->GetString("Localization"), "English (en)");
}

TEST_F(OptionsTest, TheTutorialIsDoneOnlyWhenItsFlagIsOne) {
    struct Case {
        int stored;
        bool done;
    };
    for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        // Written straight to the store without a relaunch: the flag is read from there on each
        // call and is not kept in the registry.
        prefs.store().SetInt("tutorial", c.stored);
        EXPECT_EQ(GlobalOptions::GetTutorial(), c.done) << c.stored;
    }
    prefs.store().DeleteKey("tutorial");
    EXPECT_FALSE(GlobalOptions::GetTutorial());

    GlobalOptions::SetTutorial(true);
    // Found on disk without a call to Save, so setting the flag flushes at once.
    EXPECT_EQ(prefs.ReadBack()->GetInt("tutorial", 0), 1);
}

TEST(OptionsWithoutStoreTest, SettingsStillWorkForTheRun) {
    eng::Preferences::SetCurrent(nullptr);
    GlobalOptions::Unload();
    // Click cards default to false, so the true read below comes from this call, kept in memory
    // although there is no store to save to.
    GlobalOptions::SetBool(OptionsType::ClickCards, true, true);
    GlobalOptions::Save();
    EXPECT_TRUE(GlobalOptions::GetBool(OptionsType::ClickCards));
    EXPECT_FALSE(GlobalOptions::GetTutorial());
    // Drops the changed value, which would otherwise stay in the static registry for whatever runs
    // next in this process.
    GlobalOptions::Unload();
}

}  // namespace
