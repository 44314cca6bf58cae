#pragma once
// A fresh temporary folder for one test, also made the game's data folder through
// MARROWFEN_DATA_DIR; removed again, with the variable restored, when the test ends.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng::test {

class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "marrowfen-io-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (::mkdtemp(buffer.data()) == nullptr) {
            ADD_FAILURE() << "cannot make a temporary folder";
        }
        path_ = buffer.data();
        if (const char* old = std::getenv("MARROWFEN_DATA_DIR")) {
            previous_ = old;
        }
        ::setenv("MARROWFEN_DATA_DIR", path_.c_str(), 1);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;
    ~TempDataFolder() {
        if (previous_) {
            ::setenv("MARROWFEN_DATA_DIR", previous_->c_str(), 1);
        } else {
            ::unsetenv("MARROWFEN_DATA_DIR");
        }
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

    // Entry names of the folder, sorted; shows leftover temporary files.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string path_;
    std::optional<std::string> previous_;
};

}  // namespace eng::test
