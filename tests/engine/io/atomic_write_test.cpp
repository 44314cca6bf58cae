/*
 * Checks that replacing a file leaves either the complete old contents or the complete new ones,
 * and no temporary beside it. A failure hook passed in the options makes a chosen step fail, and
 * the parameterised tests run each step once with an old file present and once without. The
 * remaining tests cover a replacement that succeeds, permissions, and failures that come from the
 * file system itself. Each test works in its own TempDataFolder, whose list of entries reveals any
 * leftover file.
 */
#include "engine/io/atomic_write.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/io/files.h"
#include "temp_data_folder.h"

namespace {

using eng::fs::AtomicStep;
using eng::fs::AtomicWriteOptions;

// The hook is asked at each step, and returning true makes that step fail. It notes the step
// before answering, so seen also holds the failing one. The hook keeps the pointer, so the vector
// must outlive the options.
AtomicWriteOptions FailAt(AtomicStep failing, std::vector<AtomicStep>* seen = nullptr) {
    AtomicWriteOptions options;
    options.injectFailure = [failing, seen](AtomicStep step) {
        if (seen) {
            seen->push_back(step);
        }
        return step == failing;
    };
    return options;
}

// Starts with the three bytes of a UTF-8 byte order mark, so the file is compared as raw bytes and
// any change at its very start would show.
const std::string kOld = "\xEF\xBB\xBF{\"levelSessions\":[1,2,3]}";
const std::string kNew(100000, 'n');  // long enough that half of it is a real cut file

class AtomicReplaceFailure : public testing::TestWithParam<AtomicStep> {};

TEST_P(AtomicReplaceFailure, LeavesTheOldFileWholeAndNoTemporary) {
    eng::test::TempDataFolder folder;
    const std::string path = folder.File("save_profile.data");
    ASSERT_TRUE(eng::fs::WriteBytes(path, kOld));

    eng::fs::IoStatus status = eng::fs::ReplaceAtomically(path, kNew, FailAt(GetParam()));

    EXPECT_FALSE(status);
    // Makes sure the chosen step failed through the hook; a real error, such as a folder that
    // can't be written, would otherwise pass for it.
    EXPECT_NE(status.Error().find("injected"), std::string::npos) << status.Error();
    EXPECT_EQ(eng::fs::ReadBytes(path).ValueOr({}),
              std::vector<std::uint8_t>(kOld.begin(), kOld.end()));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"save_profile.data"});
}

TEST_P(AtomicReplaceFailure, LeavesNoFileWhenThereWasNone) {
    eng::test::TempDataFolder folder;
    const std::string path = folder.File("save_profile.data");

    // With no old file to fall back on, a failed write must not leave a partial or empty one under
    // the final name.
    EXPECT_FALSE(eng::fs::ReplaceAtomically(path, kNew, FailAt(GetParam())));
    EXPECT_TRUE(folder.Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(AtomicReplace, AtomicReplaceFailure,
                         testing::Values(AtomicStep::CreateTemporary, AtomicStep::Write,
                                         AtomicStep::Flush, AtomicStep::Rename),
                         [](const auto& info) {
                             // There is no default, so a compiler that warns about switches can
                             // point out a step without a name. The return after it covers values
                             // outside the enum's names.
                             switch (info.param) {
                                 case AtomicStep::CreateTemporary:
                                     return "CreateTemporary";
                                 case AtomicStep::Write:
                                     return "Write";
                                 case AtomicStep::Flush:
                                     return "Flush";
                                 case AtomicStep::Rename:
                                     return "Rename";
                             }
                             return "Unknown";
                         });

TEST(AtomicReplace, ReplacesThroughEveryStepInOrder) {
    eng::test::TempDataFolder folder;
    const std::string path = folder.File("save_profile.data");
    ASSERT_TRUE(eng::fs::WriteBytes(path, kOld));

    // The value -1 matches no step, so the hook refuses nothing and just records the calls.
    std::vector<AtomicStep> seen;
    eng::fs::IoStatus status =
        eng::fs::ReplaceAtomically(path, kNew, FailAt(static_cast<AtomicStep>(-1), &seen));

    ASSERT_TRUE(status) << status.Error();
    // The order is the guarantee: the new data is written and flushed before the rename puts it
    // under the final name, so the old file stays in place until the new one is complete.
    EXPECT_EQ(seen, (std::vector<AtomicStep>{AtomicStep::CreateTemporary, AtomicStep::Write,
                                             AtomicStep::Flush, AtomicStep::Rename}));
    EXPECT_EQ(eng::fs::ReadText(path).ValueOr(""), kNew);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"save_profile.data"});
}

TEST(AtomicReplace, CreatesANewFileAndWritesEmptyData) {
    eng::test::TempDataFolder folder;
    const std::string path = folder.File("fresh.data");
    ASSERT_TRUE(eng::fs::ReplaceAtomically(path, std::string_view("abc")));
    EXPECT_EQ(eng::fs::ReadText(path).ValueOr(""), "abc");

    ASSERT_TRUE(eng::fs::ReplaceAtomically(path, std::string_view()));
    EXPECT_TRUE(eng::fs::FileExists(path));
    // The fallback has one element, so a failed read gives size 1 and can't be mistaken for an
    // empty file.
    EXPECT_EQ(eng::fs::ReadBytes(path).ValueOr({1}).size(), 0u);

    // Readable by others, as a file written in place would be (not the temporary's 0600).
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(info.st_mode & 0777, 0644);
}

TEST(AtomicReplace, KeepsTheOldFilesPermissions) {
    eng::test::TempDataFolder folder;
    const std::string path = folder.File("keep.data");
    ASSERT_TRUE(eng::fs::WriteBytes(path, kOld));
    // 0640 differs from both the temporary's 0600 and the 0644 of a new file, so finding it
    // afterwards means it was taken over from the old file.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

    ASSERT_TRUE(eng::fs::ReplaceAtomically(path, kNew));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640);
}

TEST(AtomicReplace, RealFailuresCleanUpToo) {
    eng::test::TempDataFolder folder;

    // The target is a folder: the rename is refused by the system itself.
    const std::string taken = folder.File("taken");
    ASSERT_TRUE(eng::fs::MakeFolder(taken));
    // A file can't be renamed over a folder, so this fails at the last step, when the temporary is
    // already written. It must still be removed, and the folder's contents left alone.
    ASSERT_TRUE(eng::fs::WriteText(taken + "/inside", "x"));
    eng::fs::IoStatus status = eng::fs::ReplaceAtomically(taken, kNew);
    EXPECT_FALSE(status);
    EXPECT_NE(status.Error().find(taken), std::string::npos) << status.Error();
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"taken"});
    EXPECT_TRUE(eng::fs::FileExists(taken + "/inside"));

    // The folder of the target does not exist.
    EXPECT_FALSE(eng::fs::ReplaceAtomically(folder.File("none/save.data"), kNew));
    // The missing folder must not be created along the way either: the list is the same as before.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"taken"});
}

}  // namespace
