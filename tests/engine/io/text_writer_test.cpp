/*
 * Checks a writer that takes text files to write in the background and reports each outcome
 * through a future or a completion callback. Writes are carried out in the order they were asked
 * for, and a failed one must leave the old file whole and the writer usable. The tests wait
 * through the future, through WaitIdle or by destroying the writer before they look at the files.
 * Whatever a callback captures by reference is declared so that it outlives the call.
 */
#include "engine/io/text_writer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "engine/io/files.h"
#include "temp_data_folder.h"

namespace {

using eng::fs::BackgroundTextWriter;
using eng::fs::IoStatus;

// Keeps the byte order mark that ReadText strips, so the tests can see whether it is there once,
// twice or not at all.
std::string RawContent(const std::string& path) {
    auto bytes = eng::fs::ReadBytes(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<unreadable>");
}

TEST(BackgroundTextWriter, WritesUtf8WithOneByteOrderMark) {
    eng::test::TempDataFolder folder;
    const std::string plain = folder.File("plain.data");
    const std::string marked = folder.File("marked.data");
    BackgroundTextWriter writer;

    std::future<IoStatus> a = writer.Write(plain, "{\"name\":\"Mühle\"}");
    // This text already starts with the mark, so the writer must not add a second.
    std::future<IoStatus> b = writer.Write(marked, "\xEF\xBB\xBFx");
    EXPECT_TRUE(a.get());
    EXPECT_TRUE(b.get());

    EXPECT_EQ(RawContent(plain), "\xEF\xBB\xBF{\"name\":\"M\xC3\xBChle\"}");
    EXPECT_EQ(RawContent(marked), "\xEF\xBB\xBFx");
    EXPECT_EQ(eng::fs::ReadText(plain).ValueOr(""), "{\"name\":\"M\xC3\xBChle\"}");
}

TEST(BackgroundTextWriter, WritesOneAfterAnotherInTheOrderAsked) {
    eng::test::TempDataFolder folder;
    const std::string path = folder.File("save_profile.data");
    std::vector<std::future<IoStatus>> results;
    // Guards finished, which the callbacks fill while the test's own thread may also reach it.
    // Both are declared outside the writer's block so that they outlive it.
    std::mutex mutex;
    std::vector<int> finished;
    {
        BackgroundTextWriter writer;
        for (int i = 0; i < 20; ++i) {
            // Bigger texts first: an overtaking write would show as a wrong final file.
            writer.WriteThen(path, std::string(20000 - 900 * i, static_cast<char>('a' + i)),
                             [&mutex, &finished, i](const IoStatus& status) {
                                 EXPECT_TRUE(status) << status.Error();
                                 std::lock_guard lock(mutex);
                                 finished.push_back(i);
                             });
        }
        // Returns only once the callbacks have run too; otherwise the size check below could come
        // too early.
        writer.WaitIdle();
        std::lock_guard lock(mutex);
        ASSERT_EQ(finished.size(), 20u);
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(finished[i], i);
        }
    }
    // The last write, i = 19, has 20000 - 17100 = 2900 letters 't'. The first was 20000 letters
    // 'a'.
    EXPECT_EQ(eng::fs::ReadText(path).ValueOr(""), std::string(20000 - 900 * 19, 'a' + 19));
    // Nothing but the target may remain, so no temporary file is left behind by the twenty writes.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"save_profile.data"});
}

TEST(BackgroundTextWriter, ReportsFailuresAndKeepsTheOldFile) {
    eng::test::TempDataFolder folder;
    const std::string path = folder.File("save_profile.data");
    ASSERT_TRUE(eng::fs::WriteText(path, "old", eng::fs::Bom::With));
    BackgroundTextWriter writer;

    eng::fs::AtomicWriteOptions failing;
    // Returning true makes that step fail; the other steps go ahead as usual.
    failing.injectFailure = [](eng::fs::AtomicStep step) {
        return step == eng::fs::AtomicStep::Write;
    };
    IoStatus injected = writer.Write(path, "new", failing).get();
    EXPECT_FALSE(injected);
    EXPECT_FALSE(injected.Error().empty());
    EXPECT_EQ(eng::fs::ReadText(path).ValueOr(""), "old");

    // The callback refers to this local, so the test has to wait on its future before going on.
    std::promise<IoStatus> reported;
    // The writer does not create missing parent folders; it reports a failure.
    writer.WriteThen(folder.File("no/such/folder/file"), "x",
                     [&reported](const IoStatus& status) { reported.set_value(status); });
    EXPECT_FALSE(reported.get_future().get());

    // A throwing hook is an outcome too, and the writer goes on with the next write.
    eng::fs::AtomicWriteOptions throwing;
    throwing.injectFailure = [](eng::fs::AtomicStep) -> bool {
        throw std::runtime_error("hook broke");
    };
    // The hook's exception arrives as a failed status carrying its text. Were it stored in the
    // future instead, get() would throw here.
    IoStatus thrown = writer.Write(path, "new", throwing).get();
    EXPECT_FALSE(thrown);
    EXPECT_NE(thrown.Error().find("hook broke"), std::string::npos) << thrown.Error();

    EXPECT_TRUE(writer.Write(path, "newest").get());
    EXPECT_EQ(eng::fs::ReadText(path).ValueOr(""), "newest");
}

TEST(BackgroundTextWriter, AThrowingCompletionDoesNotStopTheWriter) {
    eng::test::TempDataFolder folder;
    BackgroundTextWriter writer;
    // An exception that escapes a thread's function ends the whole program, so the writer has to
    // catch this one. The write after it shows that the queue still runs.
    writer.WriteThen(folder.File("a"), "a", [](const IoStatus&) { throw std::logic_error("x"); });
    EXPECT_TRUE(writer.Write(folder.File("b"), "b").get());
}

// There is no WaitIdle here: leaving the inner block must itself finish the queued writes and
// their callbacks, or done would fall short of 10.
TEST(BackgroundTextWriter, DestroyingFinishesEveryWriteAskedFor) {
    eng::test::TempDataFolder folder;
    // Atomic because callbacks may run on another thread; it counts successful writes only.
    std::atomic<int> done{0};
    {
        BackgroundTextWriter writer;
        for (int i = 0; i < 10; ++i) {
            writer.WriteThen(folder.File("f" + std::to_string(i)), std::string(50000, 'x'),
                             [&done](const IoStatus& status) {
                                 if (status) {
                                     ++done;
                                 }
                             });
        }
    }
    EXPECT_EQ(done.load(), 10);
    EXPECT_EQ(folder.Entries().size(), 10u);
}

}  // namespace
