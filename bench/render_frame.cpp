// One offscreen frame of the village at 1280x720 with 300 meshes, 4 particle systems and an
// interface of 60 widgets with text, with the whole post-processing chain and without it.
// Needs a GL context (a display or SDL's off-screen driver); skips otherwise.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/post_volume.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/showcase.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace {

using namespace eng;

// show and particles point into the scene that engine owns, so they must not outlive it. Members
// are destroyed in reverse order, so this struct's hold on target is dropped before the engine
// goes.
struct Village {
    std::unique_ptr<Engine> engine;
    Showcase show;
    std::shared_ptr<RenderTexture> target;
    std::vector<ParticleSystem*> particles;
    int meshes = 0;
};

// Returns null when the platform or its renderer can't be made, which Frame reports as a skipped
// benchmark.
std::unique_ptr<Village> MakeVillage(bool post) {
    SdlPlatform::Options options;
    options.hidden = true;
    // The window stays hidden and can be small, because the measured frame is drawn into the
    // 1280x720 target made at the end.
    options.size = {320, 180};
    auto platform = SdlPlatform::Create(options);
    if (!platform)
        return nullptr;
    // The renderer has to be made before the platform is moved into the engine, since the local
    // pointer is null after that.
    auto backend = platform->MakeRenderer();
    if (!backend)
        return nullptr;
    auto v = std::make_unique<Village>();
    v->engine = std::make_unique<Engine>(std::move(platform));
    v->engine->AddModule<RenderSystem>(std::move(backend));
    ui::AddInterfaceModules(*v->engine);
    Scene& scene = v->engine->scene();
    ShowcaseOptions o;
    o.extraProps = 116;  // with the board's own, just over 300 meshes
    o.particleSystems = 4;
    o.post = post;
    v->show = BuildShowcase(scene, o);
    // This pass only counts the mesh renderers under the showcase's root, for the "meshes"
    // counter.
    for (auto* r : v->show.root->GetComponentsInChildren<MeshRenderer>()) {
        (void)r;
        ++v->meshes;
    }
    v->particles = v->show.root->GetComponentsInChildren<ParticleSystem>();

    // Sixty buttons with labels, in rows along the screen's edges.
    SceneObject& canvasObject = scene.Create("Canvas");
    auto& canvas = canvasObject.AddComponent<ui::Canvas>();
    // Ties the canvas to the showcase camera, the one whose Render() the benchmark calls.
    canvas.renderMode = ui::Canvas::RenderMode::ScreenSpaceCamera;
    canvas.camera = v->show.camera;
    for (int i = 0; i < 60; ++i) {
        SceneObject& button = scene.Create("Button", &canvasObject);
        auto& rt = button.AddComponent<ui::RectTransform>();
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta({120, 40});
        // Ten buttons a row, with steps of 126 and 46 that leave gaps of 6 around each 120x40
        // button. From button 30 on the rows move up by 400: button 37 is in column 7, row 3, so
        // it lands at x = 10 + 882 = 892, y = 10 + 138 + 400 = 548.
        rt.SetAnchoredPosition({10.0f + float(i % 10) * 126.0f,
                                10.0f + float(i / 10) * 46.0f + (i >= 30 ? 400.0f : 0.0f)});
        button.AddComponent<ui::Image>().SetColor(Color(0.1f, 0.12f, 0.2f, 0.8f));
        SceneObject& text = scene.Create("Text", &button);
        auto& trt = text.AddComponent<ui::RectTransform>();
        trt.Stretch();
        auto& label = text.AddComponent<ui::Label>();
        label.SetText("Item " + std::to_string(i));
        label.SetFontSize(22);
        label.SetColor(Color::White());
    }
    v->target = RenderTexture::Create(1280, 720);
    v->show.camera->SetTargetTexture(v->target);
    return v;
}

void Frame(benchmark::State& state, bool post) {
    auto v = MakeVillage(post);
    if (!v) {
        state.SkipWithError("no GL context");
        return;
    }
    // One simulated second before timing, so the measured frames don't begin with newly started
    // particle systems.
    for (auto& p : v->particles)
        p->Simulate(1.0f);
    for (auto _ : state) {
        // The loop never steps the engine, so the particles are moved on by hand, a sixtieth of a
        // second per frame. That simulation is part of the measured time.
        for (auto* p : v->particles)
            p->Simulate(1.0f / 60.0f);
        v->show.camera->Render();
        // Wait for the GPU so the time is the frame's, not just its submission.
        glFinish();
    }
    // Counted once after the loop, so the figure is the state after the last frame and not an
    // average.
    int particles = 0;
    for (auto* p : v->particles)
        particles += p->ParticleCount();
    state.counters["meshes"] = v->meshes;
    state.counters["particles"] = particles;
}

void BM_VillageFramePostOn(benchmark::State& state) {
    Frame(state, true);
}
void BM_VillageFramePostOff(benchmark::State& state) {
    Frame(state, false);
}

// At least two seconds of measuring for each variant, so that slow frames still give enough
// iterations for a steady mean.
BENCHMARK(BM_VillageFramePostOn)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_VillageFramePostOff)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
