#pragma once
// The interface as an engine module: keeps the enabled canvases, lays them out for the
// screen, and runs the event system in the input phase of each frame (after the input
// snapshot has been built by the input module, which must be added first).

#include <vector>

#include "engine/core/engine_module.h"
#include "engine/ui/event_system.h"

namespace eng {
class Engine;
}

namespace eng::ui {

class Canvas;

class UiSystem : public EngineModule {
public:
    UiSystem();
    ~UiSystem() override;

    static UiSystem* Current();

    EventSystem& Events() { return events_; }
    const std::vector<Canvas*>& Canvases() const { return canvases_; }
    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);

    // Lays every canvas out for the platform's screen size.
    void LayoutCanvases();

    void EarlyUpdate() override;
    void PostLateUpdate() override;

private:
    EventSystem events_;
    std::vector<Canvas*> canvases_;
    UiSystem* previous_ = nullptr;
};

// Adds the input module (when missing) and the interface module, in that order.
UiSystem& AddInterfaceModules(Engine& engine);

}  // namespace eng::ui
