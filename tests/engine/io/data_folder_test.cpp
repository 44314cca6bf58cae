/*
 * Runs DataFolder() under different settings of three environment variables and checks which
 * folder it names and what it makes on disk. The fixture saves the variables before a test body
 * and puts them back after it, so a body may change them freely. The expected paths lie under a
 * scratch folder.
 */
#include "engine/io/data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/files.h"
#include "temp_data_folder.h"

namespace {

// Sets or clears the three variables the folder is chosen from, and restores them after.
class DataFolderEnv : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kNames) {
            // The text is copied because a later setenv may change or free what getenv points to.
            const char* v = std::getenv(name);
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            // SetUp pushed one entry per name in the order of kNames, so index i fits both. An
            // empty optional means unset, which is not the same as set to "".
            Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
        }
    }
    static void Set(const char* name, const char* value) {
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }

    static constexpr const char* kNames[] = {"MARROWFEN_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    std::vector<std::optional<std::string>> saved_;
    eng::test::TempDataFolder scratch_;  // a place for the folders to be made in
};

TEST_F(DataFolderEnv, TheOverrideWinsAndIsMade) {
    const std::string wanted = scratch_.File("override/deeper");
    Set("MARROWFEN_DATA_DIR", wanted.c_str());
    Set("XDG_DATA_HOME", scratch_.File("xdg").c_str());
    EXPECT_EQ(eng::fs::DataFolder(), wanted);
    EXPECT_TRUE(eng::fs::FolderExists(wanted));
    // A folder that lost the choice must not be made as a side effect.
    EXPECT_FALSE(eng::fs::FolderExists(scratch_.File("xdg")));
}

TEST_F(DataFolderEnv, ThenTheXdgDataHome) {
    Set("MARROWFEN_DATA_DIR", "");  // empty counts as unset
    Set("XDG_DATA_HOME", scratch_.File("xdg").c_str());
    EXPECT_EQ(eng::fs::DataFolder(), scratch_.File("xdg/marrowfen"));
    EXPECT_TRUE(eng::fs::FolderExists(scratch_.File("xdg/marrowfen")));
}

TEST_F(DataFolderEnv, ThenTheHomeFolder) {
    Set("MARROWFEN_DATA_DIR", nullptr);
    Set("HOME", scratch_.Path().c_str());
    // Unset, empty and relative values each fall through to HOME. The cast gives the braced list
    // one element type.
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/path"}) {
        Set("XDG_DATA_HOME", xdg);
        EXPECT_EQ(eng::fs::DataFolder(), scratch_.File(".local/share/marrowfen"))
            << (xdg ? xdg : "unset");
    }
    EXPECT_TRUE(eng::fs::FolderExists(scratch_.File(".local/share/marrowfen")));
}

TEST_F(DataFolderEnv, AFolderThatCannotBeMadeIsStillNamed) {
    ASSERT_TRUE(eng::fs::WriteText(scratch_.File("file"), "x"));
    // A regular file stands where a parent folder is needed, so making this path fails whatever
    // the user's rights.
    const std::string blocked = scratch_.File("file/data");
    Set("MARROWFEN_DATA_DIR", blocked.c_str());
    EXPECT_EQ(eng::fs::DataFolder(), blocked);
    EXPECT_TRUE(eng::fs::FileExists(scratch_.File("file")));
}

}  // namespace
