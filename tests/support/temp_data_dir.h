#pragma once
// A fresh temporary folder set as MARROWFEN_DATA_DIR for the life of a test, removed (with
// everything in it) afterwards; the previous value of the variable comes back.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <system_error>

namespace test {

class TempDataDir {
public:
    TempDataDir() {
        if (const char* old = std::getenv("MARROWFEN_DATA_DIR"))
            previous_ = old;
        std::random_device seed;
        std::mt19937_64 random(seed());
        std::error_code ec;
        do {
            path_ = std::filesystem::temp_directory_path() /
                    ("marrowfen-test-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(path_, ec) && !ec);
        setenv("MARROWFEN_DATA_DIR", path_.c_str(), 1);
    }
    ~TempDataDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        if (previous_) {
            setenv("MARROWFEN_DATA_DIR", previous_->c_str(), 1);
        } else {
            unsetenv("MARROWFEN_DATA_DIR");
        }
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::optional<std::string> previous_;
};

}  // namespace test
