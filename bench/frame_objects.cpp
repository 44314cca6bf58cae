// One frame of a scene of 2,000 objects, each with one component whose Update does a little
// work (a small turn of its transform), as in a busy board.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace {

class Wobble : public eng::Component {
public:
    explicit Wobble(float phase) : phase_(phase) {}
    float Sum() const { return sum_; }

protected:
    void Update() override {
        phase_ += eng::Time::DeltaTime();
        sum_ += std::sin(phase_);
        transform().SetLocalEulerAngles({0.0f, phase_ * 10.0f, 0.0f});
    }

private:
    float phase_;
    float sum_ = 0.0f;
};

void BM_FrameOfObjects(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    auto engine = eng::Engine::CreateHeadless();
    eng::Scene& scene = engine->scene();
    // Twenty boards of a hundred pieces each: some depth, as the game has.
    for (int b = 0; b < count / 100; ++b) {
        auto& board = scene.Create("Board" + std::to_string(b));
        for (int i = 0; i < 100; ++i) {
            auto& piece = scene.Create("Piece", &board);
            piece.AddComponent<Wobble>(static_cast<float>(i));
        }
    }
    engine->Step();  // first frame starts every component
    for (auto _ : state) {
        engine->Step();
    }
    state.SetItemsProcessed(state.iterations() * count);
    benchmark::DoNotOptimize(scene.Root(0)->Child(0)->GetComponent<Wobble>()->Sum());
}
BENCHMARK(BM_FrameOfObjects)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
