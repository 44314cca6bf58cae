#pragma once
// What the save tests share: a fresh data folder per test (MARROWFEN_DATA_DIR points at it), a
// current routine scheduler driven frame by frame, and the engine log mirrored into a file so
// that a test can see what was reported.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/routine/task.h"

namespace SaveTest {

inline std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

inline void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class DataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/marrowfen_save_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        setenv("MARROWFEN_DATA_DIR", folder_.c_str(), 1);
        logPath_ = folder_ + "_log.txt";
        eng::log::AttachFile(logPath_);
        eng::RoutineScheduler::SetCurrent(&scheduler_);
    }

    void TearDown() override {
        eng::RoutineScheduler::SetCurrent(nullptr);
        eng::log::AttachFile("");
        unsetenv("MARROWFEN_DATA_DIR");
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        std::filesystem::remove(logPath_, ec);
    }

    const std::string& Folder() const { return folder_; }
    std::string ProfileFile() const { return folder_ + "/save_profile.data"; }

    // Files of the data folder, by name.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Log lines written since the test began.
    std::string LogText() const { return ReadFileBytes(logPath_); }
    int LogCount(const std::string& fragment) const {
        std::string text = LogText();
        int count = 0;
        for (std::size_t at = text.find(fragment); at != std::string::npos;
             at = text.find(fragment, at + fragment.size())) {
            ++count;
        }
        return count;
    }

    // One frame of the routine pass (continuations of background work run here).
    void Frame() {
        now_ += 16667;
        scheduler_.ResumeFrame(now_, now_);
        ++frames_;
    }

    // Steps frames until the condition holds; fails the test after ten seconds.
    void RunUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                FAIL() << "timed out";
                return;
            }
            Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    void RunUntilDone(const eng::Task<void>& task) {
        RunUntil([&] { return task.IsDone(); });
    }

    eng::RoutineScheduler scheduler_;
    eng::Micros now_ = 0;
    int frames_ = 0;

private:
    std::string folder_;
    std::string logPath_;
};

}  // namespace SaveTest
