// The tween engine's per-frame cost with the game's usual load: 500 tweens and 200
// sequences running at once.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/tweens.h"

namespace {

constexpr int kTweens = 500;
constexpr int kSequences = 200;
constexpr eng::Micros kFrame = 16'667;

struct Scene {
    std::vector<float> alphas = std::vector<float>(kTweens, 0.0f);
    std::vector<eng::Vec3> positions = std::vector<eng::Vec3>(kTweens, eng::Vec3{0.0f});
    std::vector<eng::Vec3> scales = std::vector<eng::Vec3>(kSequences, eng::Vec3{1.0f});
    int callbacks = 0;
};

eng::Tween Alpha(float& a, float end, float seconds) {
    return eng::tween::To([&a] { return a; }, [&a](float v) { a = v; }, end, seconds);
}

eng::Tween Position(eng::Vec3& p, eng::Vec3 end, float seconds) {
    return eng::tween::To([&p] { return p; }, [&p](eng::Vec3 v) { p = v; }, end, seconds);
}

// Half the tweens fade, half move; each sequence is a bounce of four scale steps with an
// interval and a callback, the shape most of the game's sequences have.
void Populate(Scene& scene, int loops) {
    for (int i = 0; i < kTweens; ++i) {
        const float seconds = 0.5f + 0.001f * i;
        if (i % 2 == 0) {
            Alpha(scene.alphas[i], 1.0f, seconds).SetLoops(loops).SetEase(eng::Ease::InOutSine);
        } else {
            Position(scene.positions[i], {1.0f, 2.0f, 3.0f}, seconds).SetLoops(loops);
        }
    }
    for (int i = 0; i < kSequences; ++i) {
        eng::Vec3& s = scene.scales[i];
        eng::tween::Sequence()
            .Append(Position(s, eng::Vec3{1.05f}, 0.05f))
            .Append(Position(s, eng::Vec3{0.95f}, 0.05f))
            .Append(Position(s, eng::Vec3{0.98f}, 0.1f))
            .Append(Position(s, eng::Vec3{1.0f}, 0.1f))
            .AppendInterval(0.2f)
            .AppendCallback([&scene] { ++scene.callbacks; })
            .SetEase(eng::Ease::OutCubic)
            .SetLoops(loops);
    }
}

// One frame with everything running (endless loops keep the load steady).
void BM_TweenFrame(benchmark::State& state) {
    eng::TweenEngine engine;
    eng::TweenEngine::SetCurrent(&engine);
    engine.SetCapacity(kTweens, kSequences);
    Scene scene;
    Populate(scene, -1);
    engine.Advance(kFrame, kFrame);
    for (auto _ : state) {
        engine.Advance(kFrame, kFrame);
        benchmark::DoNotOptimize(scene.positions.data());
    }
    state.counters["tweens"] = engine.TweenCount();
    state.counters["sequences"] = engine.SequenceCount();
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

// Building the same load and running it to its end: the cost of making and freeing tweens.
void BM_TweenBuildAndFinish(benchmark::State& state) {
    eng::TweenEngine engine;
    eng::TweenEngine::SetCurrent(&engine);
    engine.SetCapacity(kTweens, kSequences);
    Scene scene;
    for (auto _ : state) {
        Populate(scene, 1);
        while (engine.TweenCount() + engine.SequenceCount() > 0) {
            engine.Advance(100'000, 100'000);
        }
    }
}
BENCHMARK(BM_TweenBuildAndFinish)->Unit(benchmark::kMicrosecond);

}  // namespace
