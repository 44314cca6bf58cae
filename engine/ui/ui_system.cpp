/*
 * Holds the list of canvases that layout, event handling and navigation share. Each frame lays
 * them out, then processes input, and lays them out again after the late updates.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input_module.h"
#include "engine/ui/canvas.h"

namespace eng::ui {

namespace {
UiSystem* gCurrent = nullptr;
}

UiSystem* UiSystem::Current() {
    return gCurrent;
}

UiSystem::UiSystem() : previous_(gCurrent) {
    gCurrent = this;
    // The event system is given the address of the list, so canvases registered later need no
    // further call.
    events_.SetCanvases(&canvases_);
    // Canvases built before the module was added register now.
    if (Engine* engine = Engine::Current()) {
        Scene& scene = engine->scene();
        for (int i = 0; i < scene.RootCount(); ++i) {
            for (Canvas* c : scene.Root(i)->GetComponentsInChildren<Canvas>())
                if (c->IsActiveAndEnabled())
                    Register(c);
        }
    }
}

UiSystem::~UiSystem() {
    // Puts back the system that was current before this one, unless another has since taken over.
    if (gCurrent == this)
        gCurrent = previous_;
}

void UiSystem::Register(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
        canvases_.push_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) {
    std::erase(canvases_, canvas);
}

void UiSystem::LayoutCanvases() {
    Engine* engine = Engine::Current();
    if (!engine)
        return;
    Int2 screen = engine->platform().ScreenSize();
    // Walks a copy, so a canvas registered or removed during layout does not invalidate the loop.
    for (Canvas* c : std::vector<Canvas*>(canvases_))
        c->UpdateLayout(screen);
}

void UiSystem::EarlyUpdate() {
    // Layout comes first so that events meet rects that match the current screen size.
    LayoutCanvases();
    if (InputSystem* input = InputSystem::Current())
        events_.Process(input->Snapshot(), Time::UnscaledElapsed());
}

void UiSystem::PostLateUpdate() {
    // Picks up what was changed since the early layout, in the same frame.
    LayoutCanvases();
}

UiSystem& AddInterfaceModules(Engine& engine) {
    if (!engine.GetModule<InputModule>())
        engine.AddModule<InputModule>();
    // A second call returns the existing module instead of adding another.
    if (UiSystem* ui = engine.GetModule<UiSystem>())
        return *ui;
    return engine.AddModule<UiSystem>();
}

}  // namespace eng::ui
