// Cost of a save: the copy the main thread takes of the profile, and the text the worker makes
// from it, for a large profile (50 sessions on grown 7 by 7 boards, 30 achievement records).
// The copy must stay far below one frame (16.7 ms); the text runs off the main thread.

#include <benchmark/benchmark.h>

#include "save/profile_codec.h"
#include "save/save_file.h"
#include "tests/save/save_test_profiles.h"

namespace {

Save::SaveFile LargeSaveFile() {
    return Save::SaveFile(SaveTest::LargeProfile(50, 7));
}

// What the main thread does when a save's turn comes: a deep copy of the four stored fields.
void BM_SaveSnapshot(benchmark::State& state) {
    Save::SaveFile profile = LargeSaveFile();
    for (auto _ : state) {
        Save::SaveFileSnapshot snapshot{profile.saveDate, profile.levelSessions,
                                        profile.achievementProgressionData, profile.scoresData};
        benchmark::DoNotOptimize(snapshot);
    }
}
BENCHMARK(BM_SaveSnapshot)->Unit(benchmark::kMicrosecond);

// What the worker does: the one-line text of the snapshot.
void BM_SaveText(benchmark::State& state) {
    Save::SaveFileSnapshot snapshot = SaveTest::LargeProfile(50, 7);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = Save::SerializeProfile(snapshot);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveText)->Unit(benchmark::kMillisecond);

// Reading the same text back, as the launch does once.
void BM_LoadText(benchmark::State& state) {
    std::string text = Save::SerializeProfile(SaveTest::LargeProfile(50, 7));
    for (auto _ : state) {
        auto profile = Save::DeserializeProfile(text);
        benchmark::DoNotOptimize(profile);
    }
}
BENCHMARK(BM_LoadText)->Unit(benchmark::kMillisecond);

}  // namespace
