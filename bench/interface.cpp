// The interface's share of a frame: 60 widgets with text under a canvas, laid out, hit by
// the mouse and turned into a draw list; and a label whose text changes every frame (a
// score counter).

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/base/format.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace {

using namespace eng;
using namespace eng::ui;

// The constructor builds everything, so a benchmark only has to declare a Screen. canvas and
// counter are plain pointers to components in the engine's scene and are good only while the
// engine lives.
struct Screen {
    std::unique_ptr<Engine> engine = Engine::CreateHeadless();
    Canvas* canvas = nullptr;
    Label* counter = nullptr;

    Screen() {
        AddInterfaceModules(*engine);
        SceneObject& root = engine->scene().Create("Canvas");
        canvas = &root.AddComponent<Canvas>();
        root.AddComponent<CanvasScaler>().referenceResolution = {1280, 720};
        SceneObject& grid = engine->scene().Create("Grid", &root);
        EnsureRect(grid).Stretch();
        auto& layout = grid.AddComponent<GridLayoutGroup>();
        layout.cellSize = {200, 60};
        layout.spacing = {8, 8};
        for (int i = 0; i < 60; ++i) {
            SceneObject& cell = engine->scene().Create(Format("Button{0}", i), &grid);
            cell.AddComponent<Image>().SetColor(Color(0.2f, 0.3f, 0.4f));
            cell.AddComponent<Button>();
            SceneObject& text = engine->scene().Create("Label", &cell);
            EnsureRect(text).Stretch();
            auto& label = text.AddComponent<Label>();
            label.SetFontSize(24);
            label.SetAlignment(TextAlign::Center, TextVAlign::Middle);
            label.SetText(Format("Cottage {0}", i));
            // The label is stretched over its whole button, so it is taken out of the pointer's
            // targets and leaves the hit to the button beneath.
            label.raycastTarget = false;
            if (i == 0)
                counter = &label;
        }
        // One step and one draw list before any timing keep the first layout and text building out
        // of the measured loops.
        engine->Step();
        canvas->BuildDrawList();
    }
};

void InterfaceFrame(benchmark::State& state) {
    Screen screen;
    // Read after the Screen has set up its engine and modules; the loop uses the pointer without a
    // null test.
    InputSystem* input = InputSystem::Current();
    float x = 0.0f;
    for (auto _ : state) {
        // The pointer moves every frame, 7 units at a time: 7, 14 and so on to 1204, the first
        // value above 1200, then back to 0.
        x = x > 1200.0f ? 0.0f : x + 7.0f;
        input->InjectMouseMove({x, 400.0f});
        screen.engine->Step();
        benchmark::DoNotOptimize(screen.canvas->BuildDrawList().vertices.data());
    }
}
BENCHMARK(InterfaceFrame)->Unit(benchmark::kMicrosecond);

void ChangingCounterText(benchmark::State& state) {
    Screen screen;
    int score = 0;
    for (auto _ : state) {
        // The number goes up each time, so the text always differs from the last. No engine step
        // runs here, which leaves only the label's own work in the time.
        screen.counter->SetText(Format("{0}", score++));
        benchmark::DoNotOptimize(screen.counter->ForceMeshUpdate().vertices.data());
    }
}
BENCHMARK(ChangingCounterText)->Unit(benchmark::kMicrosecond);

}  // namespace
