/*
 * The file is attached in the constructor and deleted in the destructor; Text and Count read it
 * anew on each call, so they see what has been written so far.
 */
#pragma once
// Mirrors the engine log into a temporary file for the life of a test, so that a test can
// read back exactly which lines were written.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/base/log.h"

namespace test {

class LogCapture {
public:
    LogCapture() {
        // The object's address keeps captures alive at the same time in one process from sharing a
        // file.
        path_ =
            std::filesystem::temp_directory_path() /
            ("marrowfen-log-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".txt");
        std::filesystem::remove(path_);
        previous_ = eng::log::MinimumLevel();
        // Only ever lowers the threshold, so warnings get through; a more talkative level stays.
        if (previous_ > eng::LogLevel::Warning)
            eng::log::SetMinimumLevel(eng::LogLevel::Warning);
        eng::log::AttachFile(path_.string());
    }
    ~LogCapture() {
        eng::log::AttachFile("");
        eng::log::SetMinimumLevel(previous_);
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    // A copy's destructor would detach and delete the file still in use.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string Text() const {
        std::ifstream in(path_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Matches do not overlap: "aa" occurs twice in "aaaa". The fragment must not be empty, or the
    // search never advances.
    int Count(std::string_view fragment) const {
        std::string text = Text();
        int count = 0;
        for (std::size_t at = text.find(fragment); at != std::string::npos;
             at = text.find(fragment, at + fragment.size()))
            ++count;
        return count;
    }

private:
    std::filesystem::path path_;
    eng::LogLevel previous_ = eng::LogLevel::Info;
};

}  // namespace test
