/*
 * Runs SaveFile against a data folder and checks what ends up on disk, in memory and in the log.
 * The disk tests prepare a profile or raw file bytes, call Load, Save or SaveAsync, and compare
 * the result with the live object. SaveAsync returns a task that needs scheduler frames, so the
 * tests drive it with RunUntilDone, RunUntil or Frame before they read the file. Disk failures
 * come from replaced functions in a ProfileFileAccess or from pointing the data folder at a
 * blocked path. The last tests use no folder and work on dates, achievement records and text in
 * memory.
 */
#include "save/save_file.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "save/profile_codec.h"
#include "save/profile_file_access.h"
#include "save_test_profiles.h"
#include "save_test_support.h"

namespace {

using Save::SaveFile;
using Save::SaveFileSnapshot;
using Save::Structs::SaveSession;
using Vornhelm::Achievements::Enums::AchievementType;

// Checks the digit layout only; a date such as 2025/99/99 00:00:00 would match too. Whether a date
// is real is covered by the TryParseSessionDate test.
const std::regex kDateForm(R"(\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2})");
// Used with regex_match, which must cover the whole name, so anything after the six time digits
// makes the check fail.
const std::regex kSetAsideName(R"(save_profile\.data\.corrupted_\d{8}_\d{6})");

// An empty date argument keeps the date PlayedSession generates, which is 2025/03/10 10:10:10 for
// index 0. A test that needs a blank date has to assign it to the session itself.
SaveSession Session(const std::string& id, const std::string& date = "") {
    SaveSession s = SaveTest::PlayedSession(0, 4);
    s.id = id;
    if (!date.empty()) {
        s.date = date;
    }
    return s;
}

// Parses the file directly instead of through SaveFile::Load, so checking a save cannot move the
// file aside or add load messages to the log. If parsing fails, the test is marked failed and an
// empty snapshot is returned, so a caller must check list sizes before indexing.
SaveFileSnapshot StoredText(const std::string& path) {
    std::optional<SaveFileSnapshot> stored =
        Save::DeserializeProfile(SaveTest::ReadFileBytes(path));
    EXPECT_TRUE(stored.has_value());
    return stored.value_or(SaveFileSnapshot{});
}

class SaveFileTest : public SaveTest::DataFolderTest {};

// ---- loading

TEST_F(SaveFileTest, FirstStartGivesAFreshDatedProfileAndWritesNothing) {
    auto [loaded, profile] = SaveFile::Load();
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(profile.levelSessions.empty());
    EXPECT_TRUE(profile.achievementProgressionData.empty());
    EXPECT_TRUE(profile.scoresData.empty());
    ASSERT_TRUE(profile.saveDate.has_value());
    EXPECT_TRUE(std::regex_match(*profile.saveDate, kDateForm)) << *profile.saveDate;
    // Starting without a profile must not create one; the file first appears when something is
    // saved.
    EXPECT_TRUE(FolderEntries().empty());
    // A missing file is a normal first start, unlike an unreadable one, so no error may be logged.
    EXPECT_EQ(LogCount("[error]"), 0);
}

TEST_F(SaveFileTest, SavedProfileIsOneLineWithAByteOrderMarkAndLoadsBack) {
    SaveFile profile(SaveTest::RichProfile());
    RunUntilDone(profile.SaveAsync());

    std::string bytes = SaveTest::ReadFileBytes(ProfileFile());
    // Must stop the test on failure, because back() below is undefined on an empty string.
    ASSERT_GT(bytes.size(), 3u);
    // These three bytes are the UTF-8 byte order mark, which the background save puts before the
    // JSON.
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(bytes.find('\n'), std::string::npos);
    EXPECT_EQ(bytes.back(), '}');

    auto [loaded, back] = SaveFile::Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(back.saveDate, profile.saveDate);
    // The loop indexes both lists with one counter, so unequal sizes have to end the test here.
    ASSERT_EQ(back.levelSessions.size(), profile.levelSessions.size());
    for (std::size_t i = 0; i < back.levelSessions.size(); ++i) {
        EXPECT_TRUE(back.levelSessions[i].SameContent(profile.levelSessions[i]));
    }
    EXPECT_EQ(back.achievementProgressionData, profile.achievementProgressionData);
    EXPECT_EQ(back.scoresData, profile.scoresData);
    // Comparing the whole listing also proves that the save left no temporary file behind.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"save_profile.data"});
}

// One kind of damaged profile. The name becomes part of the test name, so it must be unique and
// made of letters, digits or underscores; report is the log fragment expected exactly once.
struct UnreadableFile {
    const char* name;
    std::string bytes;
    const char* report;
};

// Joins the data folder fixture with the parameter interface, so every damaged file runs in a test
// of its own with the folder helpers at hand.
class SaveFileUnreadable : public SaveFileTest,
                           public testing::WithParamInterface<UnreadableFile> {};

TEST_P(SaveFileUnreadable, IsSetAsideUnchangedAndTheGameStartsFresh) {
    const UnreadableFile& file = GetParam();
    SaveTest::WriteFileBytes(ProfileFile(), file.bytes);

    auto [loaded, profile] = SaveFile::Load();
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(profile.levelSessions.empty());
    EXPECT_TRUE(profile.saveDate.has_value());
    // The rename worked, so nothing unreadable remains under the profile's name and later saves
    // are allowed. SaveFileSetAsideFailure covers the opposite outcome.
    EXPECT_FALSE(profile.KeepsUnreadableFile());
    EXPECT_EQ(LogCount(file.report), 1) << LogText();

    std::vector<std::string> entries = FolderEntries();
    // One entry means the damaged file was renamed rather than copied: the original name is gone.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(std::regex_match(entries[0], kSetAsideName)) << entries[0];
    // The kept file must match byte for byte, so that whatever can be recovered from it is still
    // there.
    EXPECT_EQ(SaveTest::ReadFileBytes(Folder() + "/" + entries[0]), file.bytes);

    // The player goes on: the next save writes a new profile beside the kept one.
    profile.AddOrUpdateSession(Session("after"));
    RunUntilDone(profile.SaveAsync());
    EXPECT_EQ(StoredText(ProfileFile()).levelSessions.size(), 1u);
    EXPECT_EQ(FolderEntries().size(), 2u);
}

// Imitates a write that stopped half-way. The closing brace of the outermost object is the last
// byte of the text, so the first half can never be complete JSON.
std::string CutProfile() {
    std::string bytes = Save::SerializeProfile(SaveTest::RichProfile());
    return "\xEF\xBB\xBF" + bytes.substr(0, bytes.size() / 2);
}

// The expected report separates two paths. Empty text, white space and null yield no profile
// without an exception, while the other inputs make parsing throw. WrongKinds and BadPosition are
// well-formed JSON whose values do not fit their fields. NestingBomb opens 100000 arrays, which
// must end in an ordinary exception and not exhaust the stack.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveFileUnreadable,
    testing::Values(
        UnreadableFile{"Empty", "", "Failed to deserialize save file"},
        UnreadableFile{"WhiteSpace", " \r\n", "Failed to deserialize save file"},
        UnreadableFile{"Null", "\xEF\xBB\xBFnull", "Failed to deserialize save file"},
        UnreadableFile{"CutInTheMiddle", CutProfile(), "Exception occurred: "},
        UnreadableFile{"NotJson", "PK\x03\x04 zip?", "Exception occurred: "},
        UnreadableFile{"WrongKinds", R"({"levelSessions":[{"score":"a lot"}]})",
                       "Exception occurred: "},
        UnreadableFile{"BadPosition", R"({"levelSessions":[{"tiles":[{"position":"1 2 3"}]}]})",
                       "Exception occurred: "},
        UnreadableFile{"NestingBomb", std::string(100000, '['), "Exception occurred: "}),
    [](const testing::TestParamInfo<UnreadableFile>& info) { return info.param.name; });

TEST_F(SaveFileTest, SetAsideNeverOverwritesAnEarlierSetAsideFile) {
    Save::ProfileFileAccess disk = Save::ProfileFileAccess::Disk();
    // Each Load moves the broken file away, so the next round writes to a free path. The numbered
    // contents show afterwards which files survived.
    for (int i = 0; i < 3; ++i) {
        SaveTest::WriteFileBytes(ProfileFile(), "broken " + std::to_string(i));
        EXPECT_FALSE(SaveFile::Load().first);
    }
    // However many launches fall in the same second, each broken file is still there.
    std::vector<std::string> kept = FolderEntries();
    ASSERT_EQ(kept.size(), 3u);
    std::vector<std::string> contents;
    for (const std::string& name : kept) {
        contents.push_back(SaveTest::ReadFileBytes(Folder() + "/" + name));
    }
    // The order of the set-aside names need not follow the order of the launches, so contents are
    // compared as a sorted list.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"broken 0", "broken 1", "broken 2"}));
}

TEST_F(SaveFileTest, LeftoverTemporaryFilesAreNeverReadAsTheProfile) {
    // Both names resemble the profile's, and the bytes written to them are cut-off JSON. Reading
    // either one would log an error, which the zero error count rules out.
    const std::vector<std::string> leftovers{".save_profile.data.tmp-a1b2c3",
                                             "save_profile.data.tmp"};
    for (const std::string& name : leftovers) {
        SaveTest::WriteFileBytes(Folder() + "/" + name, "{\"levelSess");
    }
    EXPECT_FALSE(SaveFile::Load().first);
    EXPECT_EQ(LogCount("[error]"), 0);

    SaveFile profile;
    profile.AddOrUpdateSession(Session("kept"));
    RunUntilDone(profile.SaveAsync());
    auto [loaded, back] = SaveFile::Load();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(back.levelSessions.size(), 1u);
    EXPECT_EQ(LogCount("[error]"), 0);
}

// Counts the profile's failed-save reports while it lives.
class SaveFailures {
public:
    // OnSaveFailed is static and shared by all profiles, so failures of any SaveFile are counted
    // while this object lives. The handler holds this pointer, so it must be removed before the
    // object goes away.
    SaveFailures() : id_(SaveFile::OnSaveFailed.Add([this] { ++count; })) {}
    ~SaveFailures() { SaveFile::OnSaveFailed.Remove(id_); }
    // A copy would carry the same handler id and remove the original's handler when destroyed,
    // while the handler went on counting in the original.
    SaveFailures(const SaveFailures&) = delete;
    SaveFailures& operator=(const SaveFailures&) = delete;
    int count = 0;

private:
    eng::HandlerId id_;
};

// ---- an unreadable file that cannot be moved aside

class SaveFileSetAsideFailure : public SaveFileTest {
protected:
    // The real disk, except that renaming (and, when asked, copying) is refused.
    Save::ProfileFileAccess Refusing(bool copyToo) {
        // Starts from the working disk functions and replaces single ones, so reading and writing
        // still reach the real folder.
        Save::ProfileFileAccess files = Save::ProfileFileAccess::Disk();
        // Move and copy signal refusal by returning a message, whereas read signals failure by
        // throwing, as UnreadableDiskCountsAsAnUnreadableFile does.
        files.move = [](const std::string&, const std::string&) {
            return std::string("Operation not permitted");
        };
        if (copyToo) {
            files.copy = [](const std::string&, const std::string&) {
                return std::string("Read-only file system");
            };
        }
        return files;
    }
};

TEST_F(SaveFileSetAsideFailure, RefusedRenameFallsBackToACopy) {
    SaveTest::WriteFileBytes(ProfileFile(), "broken");
    auto [loaded, profile] = SaveFile::Load(ProfileFile(), Refusing(false));
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(profile.KeepsUnreadableFile());
    std::vector<std::string> entries = FolderEntries();
    // The refused rename leaves the original in place, so the copy is a second entry. Index 1
    // relies on name order, in which save_profile.data comes before the longer name that starts
    // with it.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(std::regex_match(entries[1], kSetAsideName)) << entries[1];
    EXPECT_EQ(SaveTest::ReadFileBytes(Folder() + "/" + entries[1]), "broken");

    // With a copy kept, saving over the broken original is safe.
    RunUntilDone(profile.SaveAsync());
    EXPECT_TRUE(SaveFile::Load().first);
}

TEST_F(SaveFileSetAsideFailure, FileThatCannotBeKeptIsNeverOverwrittenThisRun) {
    SaveTest::WriteFileBytes(ProfileFile(), "broken");
    auto [loaded, profile] = SaveFile::Load(ProfileFile(), Refusing(true));
    EXPECT_FALSE(loaded);
    // With both rename and copy refused, the file on disk is the sole copy of the player's data,
    // and this flag marks the profile as one that must not write over it.
    EXPECT_TRUE(profile.KeepsUnreadableFile());

    SaveFailures failures;
    profile.AddOrUpdateSession(Session("new game"));
    // Two background saves and one blocking save follow, so both ways of saving are shown to
    // honour the refusal. That gives the count of three in the log and in the event.
    RunUntilDone(profile.SaveAsync());
    RunUntilDone(profile.SaveAsync());
    profile.Save();
    EXPECT_EQ(SaveTest::ReadFileBytes(ProfileFile()), "broken");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"save_profile.data"});
    EXPECT_EQ(LogCount("Save refused"), 3);
    // Each refused save is reported, so the player can be told.
    EXPECT_EQ(failures.count, 3);

    // The next launch, with a working disk, sets it aside after all.
    EXPECT_FALSE(SaveFile::Load().first);
    // Still one entry, but now under the set-aside name: this Load uses the default file access,
    // whose rename works.
    EXPECT_EQ(FolderEntries().size(), 1u);
    EXPECT_TRUE(std::regex_match(FolderEntries()[0], kSetAsideName));
}

TEST_F(SaveFileSetAsideFailure, UnreadableDiskCountsAsAnUnreadableFile) {
    // The contents are valid JSON, so the failure can come from reading alone. Move is left
    // working, which lets the file be set aside even though its text was never seen.
    SaveTest::WriteFileBytes(ProfileFile(), R"({"levelSessions":[]})");
    Save::ProfileFileAccess files = Save::ProfileFileAccess::Disk();
    files.read = [](const std::string& path) -> std::string {
        throw std::runtime_error("Could not read '" + path + "': Input/output error");
    };
    auto [loaded, profile] = SaveFile::Load(ProfileFile(), files);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(LogCount("Exception occurred: Could not read"), 1);
    EXPECT_TRUE(std::regex_match(FolderEntries()[0], kSetAsideName));
}

// ---- background saves

TEST_F(SaveFileTest, TwoSavesInOneFrameFinishInOrderWithTheSecondsState) {
    SaveFile profile;
    profile.AddOrUpdateSession(Session("first"));
    // This call takes the save slot. The second call has to wait for it and copies the profile
    // when its turn comes, not when it is called.
    eng::Task<void> a = profile.SaveAsync();
    profile.AddOrUpdateSession(Session("second"));
    eng::Task<void> b = profile.SaveAsync();
    // Still the same frame: the second save has not had its turn, so this is in it too.
    profile.scoresData.Set(3, 77);

    bool aFirst = false;
    RunUntil([&] {
        // Remembers that a check saw the first task done while the second was still running. If
        // both became done between two checks, aFirst would stay false and the test would fail.
        if (a.IsDone() && !b.IsDone()) {
            aFirst = true;
        }
        return a.IsDone() && b.IsDone();
    });
    EXPECT_TRUE(aFirst);
    EXPECT_FALSE(a.Failed());
    EXPECT_FALSE(b.Failed());
    SaveFileSnapshot stored = StoredText(ProfileFile());
    ASSERT_EQ(stored.levelSessions.size(), 2u);
    EXPECT_EQ(stored.levelSessions[1].id, "second");
    EXPECT_EQ(stored.scoresData.GetOrZero(3), 77);
}

TEST_F(SaveFileTest, SaveAskedDuringAnotherWriteIncludesTheLaterChange) {
    // Thirty sessions of 51 tiles give the worker a sizeable text to write, so that the changes
    // below meet a save in progress.
    SaveFile profile(SaveTest::LargeProfile(30, 7));
    eng::Task<void> a = profile.SaveAsync();
    Frame();  // the first save is on the worker now
    profile.levelSessions[0].score = 123456789;
    profile.UpdateAchievementData(AchievementType::Order66, 1, 5, false);
    eng::Task<void> b = profile.SaveAsync();
    // Made after the second save was requested but while it still waits for the slot, so this
    // change has to be in the file as well.
    profile.levelSessions[1].tiles.clear();
    RunUntilDone(b);
    // Saves run one after another, so the second cannot finish before the first.
    EXPECT_TRUE(a.IsDone());

    SaveFileSnapshot stored = StoredText(ProfileFile());
    EXPECT_EQ(stored.levelSessions[0].score, 123456789);
    EXPECT_TRUE(stored.levelSessions[1].tiles.empty());
    // Comparing serialized text covers every stored field at once, including the save date.
    EXPECT_EQ(Save::SerializeProfile(stored),
              Save::SerializeProfile(SaveFileSnapshot{profile.saveDate, profile.levelSessions,
                                                      profile.achievementProgressionData,
                                                      profile.scoresData}));
}

TEST_F(SaveFileTest, ChangesAfterASaveTookItsCopyDoNotReachItsFile) {
    SaveFile profile(SaveTest::LargeProfile(30, 7));
    eng::Task<void> a = profile.SaveAsync();
    // The expected text is built straight after the call, with no frame in between, because a save
    // that finds the slot free copies the profile before SaveAsync returns.
    std::string expected = Save::SerializeProfile(
        SaveFileSnapshot{profile.saveDate, profile.levelSessions,
                         profile.achievementProgressionData, profile.scoresData});
    // The worker may still be writing: the live lists change under it.
    for (SaveSession& s : profile.levelSessions) {
        s.tiles.clear();
        s.randomState.assign(59, 0);
    }
    // Frees the memory of the live sessions, so a worker that shared it instead of owning a copy
    // would read destroyed data.
    profile.levelSessions.clear();
    RunUntilDone(a);
    EXPECT_EQ(Save::SerializeProfile(StoredText(ProfileFile())), expected);
}

TEST_F(SaveFileTest, FailedSaveIsReportedAndTheNextOneWritesEverything) {
    SaveFailures failures;
    SaveFile profile;
    profile.AddOrUpdateSession(Session("kept in memory"));
    // The data folder cannot be made: a plain file stands in its way.
    std::string blocked = Folder() + "/blocked";
    SaveTest::WriteFileBytes(blocked, "");
    // The folder is looked up again for each save, so changing the variable affects the next one.
    // No directory can be created below a plain file, which makes this save fail.
    setenv("MARROWFEN_DATA_DIR", (blocked + "/data").c_str(), 1);
    eng::Task<void> failed = profile.SaveAsync();
    RunUntilDone(failed);
    // A failed write does not fail the task: the error goes to the log and to OnSaveFailed, and
    // code waiting on the task carries on.
    EXPECT_FALSE(failed.Failed());
    EXPECT_EQ(LogCount("Exception: "), 1) << LogText();
    EXPECT_EQ(failures.count, 1);
    EXPECT_EQ(profile.levelSessions.size(), 1u);

    // Brings the working folder back, so the retry can write the session that stayed in memory.
    // The failure count must then remain at one.
    setenv("MARROWFEN_DATA_DIR", Folder().c_str(), 1);
    RunUntilDone(profile.SaveAsync());
    EXPECT_EQ(StoredText(ProfileFile()).levelSessions.size(), 1u);
    EXPECT_EQ(failures.count, 1);
}

TEST_F(SaveFileTest, SaveStoppedWhileHoldingTheSlotHandsItOn) {
    SaveFile profile(SaveTest::LargeProfile(10, 7));
    // Declared outside the block, so the tasks outlive their scheduler and can be inspected after
    // it is destroyed.
    eng::Task<void> a, b, c;
    {
        eng::RoutineScheduler shuttingDown;
        eng::RoutineScheduler::SetCurrent(&shuttingDown);
        a = profile.SaveAsync();  // takes the slot and waits for the worker
        b = profile.SaveAsync();  // waits for the slot
        // The fixture's scheduler must be current again before shuttingDown is destroyed, or the
        // current pointer would dangle. It also makes the third save run on a scheduler that lives
        // on.
        eng::RoutineScheduler::SetCurrent(&scheduler_);
        c = profile.SaveAsync();
    }  // both of its saves are stopped half-way
    EXPECT_TRUE(a.IsDone());
    EXPECT_FALSE(a.Failed());
    EXPECT_FALSE(b.Failed());
    // The third save waits behind both stopped ones, so it can finish only if each gave up its
    // hold on or its place for the slot.
    RunUntilDone(c);
    // A further save with a new value shows that the slot is free again after the third one.
    profile.scoresData.Set(0, 1);
    RunUntilDone(profile.SaveAsync());
    EXPECT_EQ(StoredText(ProfileFile()).scoresData.GetOrZero(0), 1);
}

TEST_F(SaveFileTest, ProfileWithoutSessionListTakesNewSessions) {
    // The levelSessions key is absent, which must load as an empty list rather than count as a
    // damaged file.
    SaveTest::WriteFileBytes(ProfileFile(), R"({"saveDate":"2025/01/01 00:00:00"})");
    auto [loaded, profile] = SaveFile::Load();
    ASSERT_TRUE(loaded);
    profile.AddOrUpdateSession(Session("new"));
    RunUntilDone(profile.SaveAsync());
    std::string text = SaveTest::ReadFileBytes(ProfileFile());
    EXPECT_NE(text.find(R"("levelSessions":[{"id":"new")"), std::string::npos);
}

TEST_F(SaveFileTest, BlockingSaveWritesIndentedTextWithoutByteOrderMark) {
    SaveFile profile(SaveTest::RichProfile());
    profile.Save();
    std::string text = SaveTest::ReadFileBytes(ProfileFile());
    // The brace as very first character shows that no byte order mark was written, and the line
    // break with two spaces shows the indentation.
    EXPECT_EQ(text.substr(0, 4), "{\n  ");
    EXPECT_EQ(profile.GetSerializedData(), text);
    // The loader has to accept this form as well as the one-line form with a mark.
    auto [loaded, back] = SaveFile::Load();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(back.levelSessions.size(), profile.levelSessions.size());
}

// ---- session, score and achievement operations

TEST_F(SaveFileTest, StoringAKnownSessionReplacesItInPlaceWithANewDate) {
    SaveFile profile;
    profile.levelSessions = {Session("a", "2000/01/01 00:00:00"), Session("b", "x"),
                             Session("c", "y")};
    // Matching goes by id: the update lands at index 1, where the old session was, and its
    // neighbours keep their positions and dates.
    SaveSession update = Session("b");
    update.score = 5;
    profile.AddOrUpdateSession(update);
    ASSERT_EQ(profile.levelSessions.size(), 3u);
    EXPECT_EQ(profile.levelSessions[1].score, 5);
    EXPECT_TRUE(std::regex_match(profile.levelSessions[1].date.value_or(""), kDateForm));
    EXPECT_EQ(profile.levelSessions[0].date, "2000/01/01 00:00:00");
    EXPECT_EQ(profile.levelSessions[2].id, "c");

    profile.AddOrUpdateSession(Session("d"));
    EXPECT_EQ(profile.levelSessions.back().id, "d");
}

TEST_F(SaveFileTest, RemovingAnUnknownSessionChangesNothingAndWarns) {
    SaveFile profile;
    // The id occurs twice on purpose. Removal takes the first match only, so a, b, a becomes b, a.
    profile.levelSessions = {Session("a"), Session("b"), Session("a")};
    profile.RemoveLevelSession("a");
    ASSERT_EQ(profile.levelSessions.size(), 2u);
    EXPECT_EQ(profile.levelSessions[0].id, "b");
    profile.RemoveLevelSession("zzz");
    EXPECT_EQ(profile.levelSessions.size(), 2u);
    // Exactly one warning, from the unknown id; the successful removal must not log it.
    EXPECT_EQ(LogCount("Could not find level session to remove"), 1);
}

struct LatestCase {
    const char* name;
    std::vector<std::string> dates;
    int latest;  // index, -1 for none
};

class SaveFileLatest : public SaveFileTest, public testing::WithParamInterface<LatestCase> {};

TEST_P(SaveFileLatest, PicksTheLatestReadableDate) {
    SaveFile profile;
    for (std::size_t i = 0; i < GetParam().dates.size(); ++i) {
        // The id carries the index, so the session found can be traced back to its place in the
        // list.
        SaveSession s = Session("s" + std::to_string(i));
        // Assigned directly because Session would replace an empty date with the generated one.
        s.date = GetParam().dates[i];
        profile.levelSessions.push_back(s);
    }
    SaveSession latest;
    bool found = profile.TryGetLatestSession(latest);
    EXPECT_EQ(found, GetParam().latest >= 0);
    if (found) {
        EXPECT_EQ(latest.id, "s" + std::to_string(GetParam().latest));
        EXPECT_EQ(latest.date, GetParam().dates[GetParam().latest]);
    }
}

// In the first case indexes 1 and 2 share the latest time and index 1 must win, so a later session
// replaces the best one only if it is strictly newer. Blank or malformed dates are skipped, and if
// none is readable the result is the same as for an empty list.
INSTANTIATE_TEST_SUITE_P(
    Dates, SaveFileLatest,
    testing::Values(LatestCase{"EarlierOfEqualDatesWins",
                               {"2025/03/01 10:00:00", "2025/03/01 10:00:05",
                                "2025/03/01 10:00:05"},
                               1},
                    LatestCase{"AcrossYears", {"2024/12/31 23:59:59", "2025/01/01 00:00:00"}, 1},
                    LatestCase{"BlankIsNeverLatest", {"", "2020/01/01 00:00:00", "   "}, 1},
                    LatestCase{"AllUnreadable", {"", "yesterday", "2025-03-01 10:00:00"}, -1},
                    LatestCase{"NoSessions", {}, -1}),
    [](const testing::TestParamInfo<LatestCase>& info) { return info.param.name; });

TEST(SaveFileDates, OnlyTheExactFormWithARealDateParses) {
    eng::DateTime date;
    for (const char* good : {"2025/03/01 18:04:55", "2024/02/29 00:00:00", "0001/01/01 23:59:59"}) {
        EXPECT_TRUE(SaveFile::TryParseSessionDate(good, date)) << good;
    }
    // These vary the form (missing digits, stray spaces, other separators) and the ranges (29
    // February outside a leap year, hour 24, second 60, year 0). The +025 entry has the right
    // length, but a lenient number parser would accept its sign.
    for (const char* bad : {"", " 2025/03/01 18:04:55", "2025/03/01 18:04:55 ",
                            "2025/3/01 18:04:55", "2025/03/01 8:04:55", "2025-03-01 18:04:55",
                            "2025/02/29 00:00:00", "2025/13/01 00:00:00", "2025/04/31 00:00:00",
                            "2025/03/01 24:00:00", "2025/03/01 18:60:00", "2025/03/01 18:04:60",
                            "0000/01/01 00:00:00", "2025/03/01T18:04:55", "+025/03/01 18:04:55"}) {
        EXPECT_FALSE(SaveFile::TryParseSessionDate(bad, date)) << bad;
    }
    ASSERT_TRUE(SaveFile::TryParseSessionDate("2025/03/01 18:04:55", date));
    eng::DateTime later;
    ASSERT_TRUE(SaveFile::TryParseSessionDate("2025/03/01 18:04:56", later));
    EXPECT_LT(date, later);
    EXPECT_EQ(date.hour, 18);
}

TEST(SaveFileAchievements, UpdateAppendsOrStoresTheTotalOnceUnlocked) {
    SaveFile profile;
    EXPECT_FALSE(profile.UpdateAchievementData(AchievementType::LootGoblin, 3, 10, false));
    ASSERT_EQ(profile.achievementProgressionData.size(), 1u);
    EXPECT_EQ(profile.achievementProgressionData[0].currentValue, 3);

    // The item is put on the existing record so that the next update can be shown to keep it.
    profile.achievementProgressionData[0].SetItem(Grid::Enums::GameTier::Tier2,
                                                  Grid::Enums::GameItemType::Village);
    // Unlocking an existing record stores the total: 4 of 10 is passed in, and 10 is kept.
    EXPECT_TRUE(profile.UpdateAchievementData(AchievementType::LootGoblin, 4, 10, true));
    ASSERT_EQ(profile.achievementProgressionData.size(), 1u);
    EXPECT_EQ(profile.achievementProgressionData[0].currentValue, 10);
    EXPECT_TRUE(profile.achievementProgressionData[0].unlocked);
    EXPECT_EQ(profile.achievementProgressionData[0].items.size(), 1u);

    // A new record that is unlocked at once keeps the count it was given.
    EXPECT_TRUE(profile.UpdateAchievementData(AchievementType::Order66, 7, 9, true));
    EXPECT_EQ(profile.achievementProgressionData[1].currentValue, 7);
}

TEST(SaveFileText, DescribesDateAndSessionCount) {
    SaveFile profile;
    profile.saveDate = "2025/03/01 18:04:55";
    // Default sessions are enough, because the text shows just their number.
    profile.levelSessions.resize(2);
    EXPECT_EQ(profile.ToString(), "Save file \ndate: 2025/03/01 18:04:55 sessions: 2");
}

}  // namespace
