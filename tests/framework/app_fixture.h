/*
 * Builds a world in which the application object can be launched frame by frame without the real
 * game's systems behind it. AppWorld makes the canvases and the cover, wires them into a
 * GameApplication and activates it last, so its creation has already run when the constructor
 * returns; the launch goes on as the test steps the harness. The application owns the
 * RecordingSystems, which writes the requests it gets into AppWorld's log, so a test reads their
 * order there. States added through addStates can write to the same log.
 */
#pragma once
// An application object on a headless engine with the interface modules, both canvases (each
// with a first child, so views land second) and the black cover, wired as the game scene
// wires them; the game's systems are a recording stand-in whose state table the test fills.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "framework/application/game_application.h"
#include "framework/state/state_machine.h"
#include "framework/transitions/game_black_fade.h"
#include "options_fixture.h"
#include "support/harness.h"

namespace test {

class RecordingSystems final : public Vornhelm::Managers::GameSystems {
public:
    std::vector<std::string>& calls;
    std::function<void(Vornhelm::State::StateMachine&)> addStates;
    std::type_index firstState = typeid(void);

    explicit RecordingSystems(std::vector<std::string>& log) : calls(log) {}

    void AddStates(Vornhelm::State::StateMachine& states) override {
        calls.push_back("AddStates");
        if (addStates)
            addStates(states);
    }
    std::type_index FirstState() const override { return firstState; }
    void MakeDayNightManager(Vornhelm::Managers::GameApplication&) override {
        calls.push_back("MakeDayNightManager");
    }
    void TransitionDayNight(Vornhelm::Managers::GameApplication&, bool night,
                            bool instant) override {
        // The entry carries the arguments too, as in "TransitionDayNight night instant".
        calls.push_back(std::string("TransitionDayNight ") + (night ? "night" : "day") +
                        (instant ? " instant" : ""));
    }
    void MakePlatformManager(Vornhelm::Managers::GameApplication&) override {
        calls.push_back("MakePlatformManager");
    }
    void LoadSaveFile(Vornhelm::Managers::GameApplication&) override {
        calls.push_back("LoadSaveFile");
    }
    void MakeAchievementManager(Vornhelm::Managers::GameApplication&) override {
        calls.push_back("MakeAchievementManager");
    }
};

class AppWorld {
public:
    // addStates fills the table; firstState is what the launch enters (none by default).
    explicit AppWorld(std::function<void(Vornhelm::State::StateMachine&)> addStates = {},
                      std::type_index firstState = typeid(void)) {
        eng::ui::AddInterfaceModules(h.engine());
        eng::Scene& scene = h.scene();
        overlay = &MakeCanvas("CanvasOverlay", eng::ui::Canvas::RenderMode::Overlay);
        screenSpace = &MakeCanvas("CanvasScreenSpace", eng::ui::Canvas::RenderMode::Overlay);

        eng::SceneObject& coverObject = scene.Create("BlackFade", &overlay->gameObject());
        eng::ui::EnsureRect(coverObject).Stretch();
        auto& group = coverObject.AddComponent<eng::ui::CanvasGroup>();
        group.alpha = 0.0f;
        fade = &coverObject.AddComponent<Vornhelm::UI::GameBlackFade>();
        fade->canvas = &group;
        // Tests that wait for the cover to go have to step longer than this half second.
        fade->fadeInTime = 0.5f;
        fade->fadeOutTime = 0.5f;
        coverObject.SetActive(false);

        eng::SceneObject& appObject = scene.Create("GameApplication");
        // Inactive while the component is added and its fields are set, so that the activation
        // below finds the canvases, the cover and the action map already in place.
        appObject.SetActive(false);
        auto systems = std::make_unique<RecordingSystems>(calls);
        systems->addStates = std::move(addStates);
        systems->firstState = firstState;
        app = &appObject.AddComponent<Vornhelm::Managers::GameApplication>(std::move(systems));
        app->canvasOverlay = overlay;
        app->canvasScreenSpace = screenSpace;
        app->fade = fade;
        app->gameplayActions = input().FindMap("Gameplay");
        appObject.SetActive(true);
    }

    eng::InputSystem& input() { return *eng::InputSystem::Current(); }

    Harness h;
    OptionsStore prefs;
    std::vector<std::string> calls;
    // Pointers into the harness's scene, not owned here.
    eng::ui::Canvas* overlay = nullptr;
    eng::ui::Canvas* screenSpace = nullptr;
    Vornhelm::UI::GameBlackFade* fade = nullptr;
    Vornhelm::Managers::GameApplication* app = nullptr;

private:
    eng::ui::Canvas& MakeCanvas(const char* name, eng::ui::Canvas::RenderMode mode) {
        eng::SceneObject& object = h.scene().Create(name);
        eng::ui::EnsureRect(object);
        auto& canvas = object.AddComponent<eng::ui::Canvas>();
        canvas.renderMode = mode;
        eng::ui::EnsureRect(h.scene().Create("Back", &object)).Stretch();
        return canvas;
    }
};

}  // namespace test
