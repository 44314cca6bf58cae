#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/io/text_writer.h"
#include "save/profile_codec.h"
#include "save/save_file.h"
#include "save_test_profiles.h"
#include "save_test_support.h"

namespace {

class KilledWriterTest : public SaveTest::DataFolderTest {};

// A writer process killed at any moment (while making the text, writing, flushing or
// renaming) must leave the previous profile or the new one on disk, never a cut one.
TEST_F(KilledWriterTest, ProfileOnDiskIsAlwaysWholeWhereverTheWriterDies) {
    const std::string path = ProfileFile();
    const Save::SaveFileSnapshot small = SaveTest::LargeProfile(1, 4);
    const Save::SaveFileSnapshot large = SaveTest::LargeProfile(40, 7);
    const std::string smallText = Save::SerializeProfile(small);
    const std::string largeText = Save::SerializeProfile(large);
    const std::string smallBytes = std::string(eng::fs::kUtf8Bom) + smallText;
    const std::string largeBytes = std::string(eng::fs::kUtf8Bom) + largeText;
    // Kills spread over a few write cycles, however fast this build and disk are.
    auto start = std::chrono::steady_clock::now();
    {
        eng::fs::BackgroundTextWriter writer;
        ASSERT_TRUE(writer.Write(path, largeText).get());
        ASSERT_TRUE(writer.Write(path, smallText).get());
    }
    auto cycle = std::chrono::duration_cast<std::chrono::microseconds>(
                     std::chrono::steady_clock::now() - start)
                     .count();

    std::mt19937 random(20250301);
    std::uniform_int_distribution<long> lifetimeMicros(0, 3 * cycle + 200);
    int killedAfterWriting = 0;
    for (int round = 0; round < 300; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The file step of a background save (its text is made before the file is
            // touched), again and again until killed.
            eng::fs::BackgroundTextWriter writer;
            for (int i = 0;; ++i) {
                if (!writer.Write(path, i % 2 == 0 ? largeText : smallText).get()) {
                    _exit(3);
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(lifetimeMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own in round " << round;

        std::string bytes = SaveTest::ReadFileBytes(path);
        ASSERT_TRUE(bytes == smallBytes || bytes == largeBytes)
            << "round " << round << ": " << bytes.size() << " bytes on disk";
        killedAfterWriting += bytes == largeBytes ? 1 : 0;
    }
    // The kills really fell on both sides of a finished write.
    EXPECT_GT(killedAfterWriting, 0);

    auto [loaded, profile] = Save::SaveFile::Load();
    EXPECT_TRUE(loaded);
    for (const std::string& name : FolderEntries()) {
        EXPECT_EQ(name.find("corrupted"), std::string::npos) << name;
    }
}

}  // namespace
