/*
 * Checks two helpers that work on path text: JoinPath, which puts a folder and a name together,
 * and IsPlainFileName, which tells whether a name stays within its folder. Both run from tables of
 * cases.
 */
#include "engine/io/paths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct JoinCase {
    const char* folder;
    const char* name;
    const char* joined;
};

class JoinPath : public testing::TestWithParam<JoinCase> {};

TEST_P(JoinPath, PutsExactlyOneSeparatorBetween) {
    EXPECT_EQ(eng::fs::JoinPath(GetParam().folder, GetParam().name), GetParam().joined);
}

// A slash already on either side is not doubled. With an empty part no slash is added, so "/data"
// and "" give "/data".
INSTANTIATE_TEST_SUITE_P(
    Paths, JoinPath,
    testing::Values(JoinCase{"/data", "save_profile.data", "/data/save_profile.data"},
                    JoinCase{"/data/", "save_profile.data", "/data/save_profile.data"},
                    JoinCase{"/data", "/save_profile.data", "/data/save_profile.data"},
                    JoinCase{"/data", "session_thumbnails/a.jpg", "/data/session_thumbnails/a.jpg"},
                    JoinCase{"", "a.jpg", "a.jpg"}, JoinCase{"/data", "", "/data"},
                    JoinCase{"/", "a", "/a"}));

// `name` is a std::string because of the case with a zero byte: as a C string it would end after
// "a" and look like a plain name.
struct NameCase {
    std::string name;
    bool plain;
};

class PlainFileName : public testing::TestWithParam<NameCase> {};

TEST_P(PlainFileName, RefusesWhatCouldLeaveTheFolder) {
    EXPECT_EQ(eng::fs::IsPlainFileName(GetParam().name), GetParam().plain)
        << "'" << GetParam().name << "'";
}

// "." and ".." are refused but "..." is an ordinary name. Blanks around a letter are fine, a name
// of nothing but blanks is not. Backslash and colon are refused as well, since they separate
// folders and drives on Windows.
INSTANTIATE_TEST_SUITE_P(
    Paths, PlainFileName,
    testing::Values(NameCase{"3f2b8c1e-9a4d-4e7b-8c2a-1d5e6f7a8b9c", true}, NameCase{"a.jpg", true},
                    NameCase{"...", true}, NameCase{" a ", true}, NameCase{"", false},
                    NameCase{"   ", false}, NameCase{"\t\n", false}, NameCase{".", false},
                    NameCase{"..", false}, NameCase{"a/b", false}, NameCase{"../a", false},
                    NameCase{"/etc", false}, NameCase{"a\\b", false}, NameCase{"C:", false},
                    NameCase{"c:a", false}, NameCase{std::string("a\0b", 3), false}));

}  // namespace
