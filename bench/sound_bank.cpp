// Cost of the game's sounds: the whole bank (every effect variant, every music track and
// ambience, the items' and the card's clips), as the worker makes it while the logos play.
// It must stay well inside the launch's five-second wait; the parts show where it goes.

#include <benchmark/benchmark.h>

#include "framework/audio/sound_bank.h"

namespace {

using namespace Vornhelm::Audio;

void BM_WholeBank(benchmark::State& state) {
    for (auto _ : state) {
        SoundLibrary library = SoundBank::MakeLibrary();
        benchmark::DoNotOptimize(library);
    }
}
BENCHMARK(BM_WholeBank)->Unit(benchmark::kMillisecond);

void BM_Effects(benchmark::State& state) {
    for (auto _ : state) {
        auto records = SoundBank::EffectRecords();
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(BM_Effects)->Unit(benchmark::kMillisecond);

void BM_Track(benchmark::State& state) {
    const auto type = static_cast<Enums::GameMusicType>(state.range(0));
    for (auto _ : state) {
        auto clip = SoundBank::MusicClip(type);
        benchmark::DoNotOptimize(clip);
    }
    state.SetLabel(std::string(Enums::ToString(type)));
}
BENCHMARK(BM_Track)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_Ambiences(benchmark::State& state) {
    for (auto _ : state) {
        auto records = SoundBank::AmbienceRecords();
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(BM_Ambiences)->Unit(benchmark::kMillisecond);

}  // namespace
