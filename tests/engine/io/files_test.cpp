/*
 * Exercises the eng::fs functions for files and folders on a real disk, each test body in a
 * temporary folder of its own. Calls give results that test as true on success and carry an error
 * text on failure. ReadBytes is used to see what is really stored, since ReadText drops a leading
 * byte order mark. Many checks look at the disk again after a refused call, to show that it
 * changed nothing.
 */
#include "engine/io/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "temp_data_folder.h"

namespace {

using eng::fs::Bom;

// The contents are std::string so that zero bytes can be part of them. `name` becomes part of the
// test's name, so gtest needs it to be unique and made of letters, digits or underscores.
struct BomCase {
    const char* name;
    std::string stored;
    std::string text;  // what ReadText gives
};

class ReadTextBom : public testing::TestWithParam<BomCase> {};

TEST_P(ReadTextBom, DropsOnlyALeadingMark) {
    eng::test::TempDataFolder folder;
    const std::string path = folder.File("text.data");
    // Stored as raw bytes, so the marks in the file are exactly those of the case.
    ASSERT_TRUE(eng::fs::WriteBytes(path, GetParam().stored));

    auto text = eng::fs::ReadText(path);
    ASSERT_TRUE(text) << text.Error();
    EXPECT_EQ(*text, GetParam().text);

    // The byte read keeps the file exactly as stored.
    auto bytes = eng::fs::ReadBytes(path);
    ASSERT_TRUE(bytes) << bytes.Error();
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), GetParam().stored);
}

// At most one mark is dropped, and it has to be whole: two of its three bytes count as text. The
// case with a zero byte passes its length 3, because the constructor from a plain literal would
// stop after "a".
INSTANTIATE_TEST_SUITE_P(
    Files, ReadTextBom,
    testing::Values(BomCase{"WithMark", "\xEF\xBB\xBF{\"a\":1}", "{\"a\":1}"},
                    BomCase{"WithoutMark", "{\"a\":1}", "{\"a\":1}"},
                    BomCase{"OnlyTheMark", "\xEF\xBB\xBF", ""}, BomCase{"Empty", "", ""},
                    BomCase{"TwoMarksKeepTheSecond", "\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},
                    BomCase{"MarkLaterIsText", "x\xEF\xBB\xBF", "x\xEF\xBB\xBF"},
                    BomCase{"CutMarkIsText", "\xEF\xBB", "\xEF\xBB"},
                    BomCase{"NulBytesKept", std::string("a\0b", 3), std::string("a\0b", 3)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Files, WriteTextWritesTheMarkOnlyWhenAsked) {
    eng::test::TempDataFolder folder;
    const std::string with = folder.File("with.txt");
    const std::string without = folder.File("without.txt");
    ASSERT_TRUE(eng::fs::WriteText(with, "Hä", Bom::With));
    ASSERT_TRUE(eng::fs::WriteText(without, "Hä"));

    auto a = eng::fs::ReadBytes(with);
    auto b = eng::fs::ReadBytes(without);
    ASSERT_TRUE(a && b);
    // The "ä" takes two bytes in UTF-8, so the file has 3 bytes of mark and 3 of text; the other
    // file has just the 3 of text, as no mark is the default.
    EXPECT_EQ(std::string(a->begin(), a->end()), "\xEF\xBB\xBFH\xC3\xA4");
    EXPECT_EQ(std::string(b->begin(), b->end()), "H\xC3\xA4");
}

TEST(Files, WriteReplacesTheWholeOldContent) {
    eng::test::TempDataFolder folder;
    const std::string path = folder.File("f.bin");
    ASSERT_TRUE(eng::fs::WriteBytes(path, "a much longer first content"));
    const std::vector<std::uint8_t> second = {1, 2, 3};
    // The new content is shorter than the old, 3 bytes against 27, so a write that did not cut the
    // file would leave a tail behind.
    ASSERT_TRUE(eng::fs::WriteBytes(path, second));
    auto bytes = eng::fs::ReadBytes(path);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, second);
}

TEST(Files, ReadsOfWhatIsNotAFileFailWithThePath) {
    eng::test::TempDataFolder folder;
    const std::string missing = folder.File("missing.data");

    auto text = eng::fs::ReadText(missing);
    ASSERT_FALSE(text);
    // The error has to name the path, so that the message tells which file failed.
    EXPECT_NE(text.Error().find(missing), std::string::npos) << text.Error();
    EXPECT_FALSE(eng::fs::ReadBytes(missing));

    // A folder is not a file, even though it can be opened.
    EXPECT_FALSE(eng::fs::ReadText(folder.Path()));
    EXPECT_FALSE(eng::fs::FileExists(folder.Path()));
    EXPECT_TRUE(eng::fs::FolderExists(folder.Path()));
    EXPECT_FALSE(eng::fs::FileExists(missing));

    // Writing into a folder that does not exist fails, and makes nothing.
    EXPECT_FALSE(eng::fs::WriteText(folder.File("no/such/folder.txt"), "x"));
    EXPECT_FALSE(eng::fs::FolderExists(folder.File("no")));
}

// A plain POSIX rename silently replaces an existing target file, so Move has to refuse that case
// itself.
TEST(Files, MoveRenamesButNeverOverwrites) {
    eng::test::TempDataFolder folder;
    const std::string from = folder.File("save_profile.data");
    const std::string to = folder.File("save_profile.data.corrupted_20250301_180455");
    ASSERT_TRUE(eng::fs::WriteText(from, "old"));

    ASSERT_TRUE(eng::fs::Move(from, to));
    EXPECT_FALSE(eng::fs::FileExists(from));
    // ValueOr("") turns a failed read into an empty text, which differs from "old", so this one
    // line checks both the read and the content.
    EXPECT_EQ(eng::fs::ReadText(to).ValueOr(""), "old");

    // A second move onto the same name must not destroy the first file set aside.
    ASSERT_TRUE(eng::fs::WriteText(from, "newer"));
    eng::fs::IoStatus again = eng::fs::Move(from, to);
    EXPECT_FALSE(again);
    EXPECT_FALSE(again.Error().empty());
    EXPECT_EQ(eng::fs::ReadText(to).ValueOr(""), "old");
    // The refused move must leave the source in place as well, or the newer content would be lost.
    EXPECT_EQ(eng::fs::ReadText(from).ValueOr(""), "newer");

    EXPECT_FALSE(eng::fs::Move(folder.File("absent"), folder.File("elsewhere")));
    EXPECT_FALSE(eng::fs::FileExists(folder.File("elsewhere")));
}

TEST(Files, CopyKeepsTheSourceAndOverwritesOnlyWhenAsked) {
    eng::test::TempDataFolder folder;
    const std::string a = folder.File("a.txt");
    const std::string b = folder.File("b.txt");
    ASSERT_TRUE(eng::fs::WriteText(a, "one"));
    ASSERT_TRUE(eng::fs::WriteText(b, "two"));

    // Without the third argument an existing target is refused and keeps its content.
    EXPECT_FALSE(eng::fs::Copy(a, b));
    EXPECT_EQ(eng::fs::ReadText(b).ValueOr(""), "two");

    EXPECT_TRUE(eng::fs::Copy(a, b, true));
    EXPECT_EQ(eng::fs::ReadText(b).ValueOr(""), "one");
    EXPECT_EQ(eng::fs::ReadText(a).ValueOr(""), "one");

    EXPECT_FALSE(eng::fs::Copy(folder.File("absent"), folder.File("c.txt")));
    EXPECT_FALSE(eng::fs::Copy(folder.Path(), folder.File("c.txt")));  // a folder
}

TEST(Files, DeleteRemovesFilesAndEmptyFoldersAndAcceptsAbsence) {
    eng::test::TempDataFolder folder;
    const std::string file = folder.File("thumb.jpg");
    ASSERT_TRUE(eng::fs::WriteText(file, "x"));
    EXPECT_TRUE(eng::fs::Delete(file));
    EXPECT_FALSE(eng::fs::FileExists(file));
    // Success means that nothing is at the path afterwards, so a caller need not ask first whether
    // the file exists.
    EXPECT_TRUE(eng::fs::Delete(file));  // already gone

    const std::string sub = folder.File("sub");
    ASSERT_TRUE(eng::fs::MakeFolder(sub));
    ASSERT_TRUE(eng::fs::WriteText(sub + "/inner", "x"));
    EXPECT_FALSE(eng::fs::Delete(sub));  // not empty: kept with its content
    EXPECT_TRUE(eng::fs::FileExists(sub + "/inner"));
}

TEST(Files, MakeFolderIsRecursiveAndRepeatable) {
    eng::test::TempDataFolder folder;
    const std::string deep = folder.File("session_thumbnails/a/b");
    EXPECT_TRUE(eng::fs::MakeFolder(deep));
    EXPECT_TRUE(eng::fs::FolderExists(deep));
    EXPECT_TRUE(eng::fs::MakeFolder(deep));

    // A file in the way is an error, and the file stays.
    const std::string file = folder.File("taken");
    ASSERT_TRUE(eng::fs::WriteText(file, "x"));
    EXPECT_FALSE(eng::fs::MakeFolder(file));
    // Here the file is in the way as a parent, not as the last part of the path.
    EXPECT_FALSE(eng::fs::MakeFolder(file + "/below"));
    EXPECT_TRUE(eng::fs::FileExists(file));
}

TEST(Files, ListFolderGivesSortedNamesOfFilesAndFolders) {
    eng::test::TempDataFolder folder;
    // Made in the order b, a, so names listed in order of creation would fail the comparison
    // below.
    ASSERT_TRUE(eng::fs::WriteText(folder.File("b.jpg"), ""));
    ASSERT_TRUE(eng::fs::WriteText(folder.File("a.jpg"), ""));
    ASSERT_TRUE(eng::fs::MakeFolder(folder.File("c")));

    auto names = eng::fs::ListFolder(folder.Path());
    ASSERT_TRUE(names) << names.Error();
    EXPECT_EQ(*names, (std::vector<std::string>{"a.jpg", "b.jpg", "c"}));

    // The fallback is a list with one entry, so a failed listing cannot pass for an empty folder.
    EXPECT_TRUE(eng::fs::ListFolder(folder.File("c")).ValueOr({"x"}).empty());
    EXPECT_FALSE(eng::fs::ListFolder(folder.File("absent")));
    // Listing a file is an error and not an empty list.
    EXPECT_FALSE(eng::fs::ListFolder(folder.File("a.jpg")));
}

}  // namespace
