/*
 * Exercises a store of ints, floats and strings kept as JSON, mostly by closing one store and
 * opening another on the same path, so that what is checked comes from disk and not from memory.
 * The fixture's folder becomes the data folder before a test body runs, which is why a
 * default-constructed store lands in it. Later tests plant damaged or odd content before opening a
 * store, since loading happens on construction, and compare the warning count with one taken
 * beforehand. The last test covers the shared pointer to the current store.
 */
#include "engine/io/preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "temp_data_folder.h"

namespace {

using eng::Preferences;

// GoogleTest builds a new fixture object for each test, so no test sees a preferences file left by
// another.
class PreferencesTest : public testing::Test {
protected:
    std::string FilePath() const { return folder_.File("preferences.json"); }
    // Writes the bytes as given, so a test can plant invalid UTF-8 or its own byte order mark. A
    // failed ASSERT_TRUE returns from this helper only; the calling test carries on.
    void WriteFile(const std::string& content) {
        ASSERT_TRUE(eng::fs::WriteBytes(FilePath(), content));
    }
    std::string ReadFile() const { return eng::fs::ReadText(FilePath()).ValueOr("<none>"); }

    // Outlives the stores, which are locals of the test bodies, so a store that writes on closing
    // still finds its folder.
    eng::test::TempDataFolder folder_;
};

TEST_F(PreferencesTest, LivesInTheDataFolder) {
    EXPECT_EQ(Preferences::DefaultPath(), FilePath());
    Preferences prefs;
    EXPECT_EQ(prefs.Path(), FilePath());
}

TEST_F(PreferencesTest, EveryKindRoundTripsThroughTheFile) {
    {
        Preferences prefs;
        prefs.SetInt("HasVibration", 1);
        prefs.SetInt("tutorial", -7);
        // 2147483647 has no exact float form (the nearest is 2147483648), so an int that passed
        // through a float on its way would show up here.
        prefs.SetInt("big", std::numeric_limits<int>::max());
        prefs.SetInt("small", std::numeric_limits<int>::min());
        prefs.SetFloat("EffectsVolume", 0.7f);
        // Needs eight significant digits: six would give 33.3333, which parses to a different
        // float.
        prefs.SetFloat("MusicVolume", 33.333336f);
        prefs.SetFloat("tiny", 1e-7f);
        // Just under the largest float, about 3.4028e38.
        prefs.SetFloat("huge", 3.4e38f);
        prefs.SetFloat("whole", 100.0f);
        prefs.SetFloat("negativeZero", -0.0f);
        prefs.SetString("Localization", "English (en)");
        // The quotes, the newline and the backslash must be escaped in JSON; the last two bytes
        // are one UTF-8 character and must come back unchanged.
        prefs.SetString("quoted", "a \"b\"\n\\ \xC3\xA4");
        prefs.SetString("empty", "");
        ASSERT_TRUE(prefs.Save());
    }
    Preferences back;
    EXPECT_EQ(back.GetInt("HasVibration"), 1);
    EXPECT_EQ(back.GetInt("tutorial"), -7);
    EXPECT_EQ(back.GetInt("big"), std::numeric_limits<int>::max());
    EXPECT_EQ(back.GetInt("small"), std::numeric_limits<int>::min());
    // Exactly the same floats, not merely close ones.
    EXPECT_EQ(back.GetFloat("EffectsVolume"), 0.7f);
    EXPECT_EQ(back.GetFloat("MusicVolume"), 33.333336f);
    EXPECT_EQ(back.GetFloat("tiny"), 1e-7f);
    EXPECT_EQ(back.GetFloat("huge"), 3.4e38f);
    EXPECT_EQ(back.GetFloat("whole"), 100.0f);
    EXPECT_EQ(back.KindOf("whole"), Preferences::Kind::Float);  // not read back as an int
    // -0.0f == 0.0f holds, so only the sign bit tells them apart. The positive fallback makes a
    // lost key fail too.
    EXPECT_TRUE(std::signbit(back.GetFloat("negativeZero", 1.0f)));
    EXPECT_EQ(back.GetString("Localization"), "English (en)");
    EXPECT_EQ(back.GetString("quoted"), "a \"b\"\n\\ \xC3\xA4");
    EXPECT_TRUE(back.HasKey("empty"));
    // The fallback differs from the stored value, so an empty string cannot be mistaken for a
    // missing key.
    EXPECT_EQ(back.GetString("empty", "fallback"), "");

    // Short, readable numbers in the file.
    EXPECT_NE(ReadFile().find("0.7"), std::string::npos) << ReadFile();
    // 0.7f widened to double is 0.69999998..., so printing it as a double would put these digits
    // in the file.
    EXPECT_EQ(ReadFile().find("0.699999"), std::string::npos) << ReadFile();
}

TEST_F(PreferencesTest, MissingKeysGiveTheFallback) {
    Preferences prefs;
    EXPECT_FALSE(prefs.HasKey("HasVibration"));
    EXPECT_EQ(prefs.GetInt("HasVibration", 1), 1);
    EXPECT_EQ(prefs.GetFloat("EffectsVolume", 0.7f), 0.7f);
    EXPECT_EQ(prefs.GetString("Localization", "English (en)"), "English (en)");
    EXPECT_EQ(prefs.GetInt("x"), 0);
    EXPECT_EQ(prefs.GetFloat("x"), 0.0f);
    EXPECT_EQ(prefs.GetString("x"), "");
}

// One key written as an int and then as a float (and back): the last write decides the kind,
// and a read of the other kind gives the fallback rather than a converted number.
TEST_F(PreferencesTest, AReadOfTheOtherKindGivesTheFallback) {
    Preferences prefs;
    prefs.SetInt("HasLargeFont", 1);
    EXPECT_TRUE(prefs.HasKey("HasLargeFont"));
    EXPECT_EQ(prefs.GetInt("HasLargeFont", 0), 1);
    EXPECT_EQ(prefs.GetFloat("HasLargeFont", 0.7f), 0.7f);
    EXPECT_EQ(prefs.GetString("HasLargeFont", "s"), "s");

    prefs.SetFloat("HasLargeFont", 0.85f);
    EXPECT_EQ(prefs.KindOf("HasLargeFont"), Preferences::Kind::Float);
    EXPECT_EQ(prefs.GetFloat("HasLargeFont", 0.7f), 0.85f);
    EXPECT_EQ(prefs.GetInt("HasLargeFont", 0), 0);

    prefs.SetString("HasLargeFont", "1");
    // The text "1" is not parsed into a number, hence fallbacks that differ from 1.
    EXPECT_EQ(prefs.GetInt("HasLargeFont", 5), 5);
    EXPECT_EQ(prefs.GetFloat("HasLargeFont", 0.5f), 0.5f);

    // The same holds after a trip through the file.
    prefs.SetFloat("HasLargeFont", 1.0f);
    ASSERT_TRUE(prefs.Save());
    Preferences back;
    // 1.0f is the hard case: with its fraction dropped in the file it would load as an int, and
    // this read would give 0.7.
    EXPECT_EQ(back.GetFloat("HasLargeFont", 0.7f), 1.0f);
    EXPECT_EQ(back.GetInt("HasLargeFont", 0), 0);
}

TEST_F(PreferencesTest, DeletesReachTheFileAtSave) {
    {
        Preferences prefs;
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.SetString("c", "3");
        ASSERT_TRUE(prefs.Save());
    }
    {
        Preferences prefs;
        prefs.DeleteKey("a");
        // Deleting an unknown key does no harm, and the save below still succeeds.
        prefs.DeleteKey("not there");
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(prefs.GetInt("a", -1), -1);
        ASSERT_TRUE(prefs.Save());
    }
    {
        // A third store sees only the file, so the missing "a" proves that the delete was saved,
        // and "b" that the rest survived.
        Preferences prefs;
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(prefs.GetInt("b"), 2);
        prefs.DeleteAll();
        EXPECT_FALSE(prefs.HasKey("b"));
        EXPECT_FALSE(prefs.HasKey("c"));
        ASSERT_TRUE(prefs.Save());
    }
    Preferences prefs;
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_FALSE(prefs.HasKey("c"));
}

TEST_F(PreferencesTest, UnsavedChangesAreWrittenWhenTheStoreCloses) {
    {
        // No Save() in this block: the store's destructor has to write the value.
        Preferences prefs;
        prefs.SetInt("tutorial", 1);
        EXPECT_TRUE(prefs.HasUnsavedChanges());
        EXPECT_FALSE(eng::fs::FileExists(FilePath()));  // a set alone does not write
    }
    Preferences back;
    EXPECT_EQ(back.GetInt("tutorial"), 1);
    // Loading values from the file does not count as a change.
    EXPECT_FALSE(back.HasUnsavedChanges());

    // Setting what is already stored is no change.
    back.SetInt("tutorial", 1);
    EXPECT_FALSE(back.HasUnsavedChanges());
}

// JSON has no form for NaN or infinity. A refused set leaves the earlier value alone, here 0.5,
// and creates no key where there was none.
TEST_F(PreferencesTest, NonFiniteFloatsAreRefused) {
    Preferences prefs;
    prefs.SetFloat("MusicVolume", 0.5f);
    prefs.SetFloat("MusicVolume", std::numeric_limits<float>::quiet_NaN());
    prefs.SetFloat("MusicVolume", std::numeric_limits<float>::infinity());
    prefs.SetFloat("EffectsVolume", -std::numeric_limits<float>::infinity());
    EXPECT_EQ(prefs.GetFloat("MusicVolume"), 0.5f);
    EXPECT_FALSE(prefs.HasKey("EffectsVolume"));
}

TEST_F(PreferencesTest, ASaveThatFailsKeepsTheValuesAndTriesAgain) {
    // The parent of this path is made as a plain file, so the store can neither create the folder
    // nor write into it.
    const std::string blocked = folder_.File("blocked/preferences.json");
    ASSERT_TRUE(eng::fs::WriteText(folder_.File("blocked"), "a file where the folder goes"));
    {
        Preferences prefs(blocked);
        prefs.SetInt("tutorial", 1);
        EXPECT_FALSE(prefs.Save());
        // The values stay marked as unsaved after the failure, so a later save still has something
        // to write.
        EXPECT_TRUE(prefs.HasUnsavedChanges());
        EXPECT_EQ(prefs.GetInt("tutorial"), 1);

        ASSERT_TRUE(eng::fs::Delete(folder_.File("blocked")));
        EXPECT_TRUE(prefs.Save());  // makes its folder this time
    }
    Preferences back(blocked);
    EXPECT_EQ(back.GetInt("tutorial"), 1);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. The content is a std::string because one case starts with a zero byte, which would
// end a C string at once.
struct CorruptCase {
    const char* name;
    std::string content;
};

class PreferencesCorruptFile : public PreferencesTest,
                               public testing::WithParamInterface<CorruptCase> {};

TEST_P(PreferencesCorruptFile, IsLoggedAndReadAsEmpty) {
    // Must come before the store is constructed, because the file is read there.
    WriteFile(GetParam().content);
    const int warningsBefore = eng::log::WarningCount();

    Preferences prefs;
    EXPECT_GT(eng::log::WarningCount(), warningsBefore);
    // Some contents, such as CutOff and TrailingGarbage, hold a readable HasVibration before the
    // damage; even that is not salvaged.
    EXPECT_FALSE(prefs.HasKey("HasVibration"));
    EXPECT_EQ(prefs.GetInt("HasVibration", 1), 1);
    EXPECT_EQ(prefs.GetString("Localization", "English (en)"), "English (en)");

    // The store works as usual from there, and its next save mends the file.
    prefs.SetInt("HasVibration", 0);
    ASSERT_TRUE(prefs.Save());
    Preferences back;
    // The fallback is 1, so the 0 can only come from the mended file.
    EXPECT_EQ(back.GetInt("HasVibration", 1), 0);
}

// Covers blank input, broken syntax, bad encoding and valid JSON whose top level is not an object.
// In InvalidUtf8, C3 opens a two-byte character but 28 cannot continue one; 1e39 lies beyond the
// float range; and 100000 open brackets would strain the stack of a parser that recurses without a
// limit.
INSTANTIATE_TEST_SUITE_P(
    Preferences, PreferencesCorruptFile,
    testing::Values(CorruptCase{"Empty", ""}, CorruptCase{"Blank", " \n\t"},
                    CorruptCase{"OnlyByteOrderMark", "\xEF\xBB\xBF"},
                    CorruptCase{"CutOff", "{\"HasVibration\": 1, \"Local"},
                    CorruptCase{"NotJson", "HasVibration=1"},
                    CorruptCase{"Binary", std::string("\x00\xFF\xD8\x01", 4)},
                    CorruptCase{"InvalidUtf8", "{\"Localization\": \"\xC3\x28\"}"},
                    CorruptCase{"TrailingGarbage", "{\"HasVibration\": 1} x"},
                    CorruptCase{"Null", "null"}, CorruptCase{"Array", "[1, 2, 3]"},
                    CorruptCase{"Number", "42"}, CorruptCase{"Text", "\"HasVibration\""},
                    CorruptCase{"FloatBeyondRange", "{\"MusicVolume\": 1e39}"},
                    CorruptCase{"DeepNesting", std::string(100000, '[')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, EntriesOfAnUnkeptKindAreSkippedAndTheRestKept) {
    // The unusable entries stand between good ones, so reading must go on past them. 4294967296 is
    // 2^32, which would wrap to 0 in 32 bits, and -2147483649 is one below the smallest int.
    WriteFile(
        "\xEF\xBB\xBF{\"HasVibration\": 0, \"flag\": true, \"none\": null, \"list\": [1],"
        " \"obj\": {\"a\": 1}, \"tooBig\": 4294967296, \"tooSmall\": -2147483649,"
        " \"EffectsVolume\": 0.25, \"Localization\": \"Deutsch (de)\"}");
    const int warningsBefore = eng::log::WarningCount();

    Preferences prefs;
    // One warning for each of the six skipped entries; the leading byte order mark adds none.
    EXPECT_EQ(eng::log::WarningCount() - warningsBefore, 6);
    EXPECT_EQ(prefs.GetInt("HasVibration", 1), 0);
    EXPECT_EQ(prefs.GetFloat("EffectsVolume"), 0.25f);
    EXPECT_EQ(prefs.GetString("Localization"), "Deutsch (de)");
    for (const char* skipped : {"flag", "none", "list", "obj", "tooBig", "tooSmall"}) {
        EXPECT_FALSE(prefs.HasKey(skipped)) << skipped;
    }
}

TEST_F(PreferencesTest, AFolderInPlaceOfTheFileIsReadAsEmpty) {
    ASSERT_TRUE(eng::fs::MakeFolder(FilePath()));
    const int warningsBefore = eng::log::WarningCount();
    Preferences prefs;
    EXPECT_GT(eng::log::WarningCount(), warningsBefore);
    prefs.SetInt("a", 1);
    EXPECT_FALSE(prefs.Save());
    // The failed save must not have removed or replaced the folder.
    EXPECT_TRUE(eng::fs::FolderExists(FilePath()));
}

TEST_F(PreferencesTest, CurrentIsTheStoreItsOwnerSet) {
    EXPECT_FALSE(Preferences::HasCurrent());
    {
        Preferences prefs;
        Preferences::SetCurrent(&prefs);
        ASSERT_TRUE(Preferences::HasCurrent());
        // A set through Current() shows up in prefs, so both are the same object and not a copy.
        Preferences::Current().SetInt("tutorial", 1);
        EXPECT_EQ(prefs.GetInt("tutorial"), 1);
    }
    // A store that goes away is no longer current.
    EXPECT_FALSE(Preferences::HasCurrent());
}

}  // namespace
