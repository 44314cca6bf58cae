#pragma once
// A headless engine with the interface modules, one overlay canvas at scale 1 and an audio
// manager whose Button sound is counted, so a test can see the click feedback of a widget.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "framework/audio/game_audio_manager.h"
#include "support/harness.h"

namespace widget_test {

class WidgetTest : public ::testing::Test {
protected:
    explicit WidgetTest(int hz = 60) : harness(hz) {
        ui = &eng::ui::AddInterfaceModules(harness.engine());
        input = eng::InputSystem::Current();
        canvasObject = &harness.scene().Create("Canvas");
        canvas = &canvasObject->AddComponent<eng::ui::Canvas>();
        canvas->UpdateLayout(harness.platform().ScreenSize());

        eng::SceneObject& audio = harness.scene().Create("Audio");
        audio.SetActive(false);
        audioManager = &audio.AddComponent<Vornhelm::Audio::GameAudioManager>();
        // Long enough that every feedback of a test takes a channel of its own.
        std::vector<float> tick(8000 * 5, 0.25f);
        buttonClip = eng::AudioClip::FromSamples("button", 1, 8000, tick);
        Vornhelm::Audio::AudioSFX record;
        record.type = Vornhelm::Audio::Enums::AudioClipType::Button;
        record.audioClips = {buttonClip};
        record.maxCount = 25;
        audioManager->sfxAudioSources = {record};
        audio.SetActive(true);
    }

    // An object with a rect centred on a screen point (the canvas has scale 1).
    eng::SceneObject& Box(const std::string& name, eng::Vec2 center, eng::Vec2 size,
                          eng::SceneObject* parent = nullptr) {
        eng::SceneObject& o = harness.scene().Create(name, parent ? parent : canvasObject);
        auto& rect = o.AddComponent<eng::ui::RectTransform>();
        if (parent) {
            rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        } else {
            rect.SetAnchors({0, 0}, {0, 0});
        }
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(center);
        return o;
    }

    template <typename T>
    T& Control(const std::string& name, eng::Vec2 center, eng::Vec2 size = {200, 80}) {
        eng::SceneObject& o = Box(name, center, size);
        o.AddComponent<eng::ui::Image>();
        return o.AddComponent<T>();
    }

    // Button sounds started so far: each one holds a channel of its own for the whole test.
    int ButtonSounds() const {
        int plays = 0;
        for (const eng::AudioSource* channel : audioManager->AudioSources()) {
            if (channel->Clip() == buttonClip && channel->PlayCount() > 0)
                ++plays;
        }
        return plays;
    }

    eng::ui::EventSystem& events() { return ui->Events(); }
    void Select(eng::SceneObject* o) { events().SetSelected(o); }
    void Frame() { harness.StepFrames(1); }
    void Seconds(double s) { harness.AdvanceSeconds(s); }
    void Press(eng::Vec2 p) {
        input->InjectMouseMove(p);
        Frame();
        input->InjectMouseButton(eng::MouseButton::Left, true);
        Frame();
    }
    void Release() {
        input->InjectMouseButton(eng::MouseButton::Left, false);
        Frame();
    }

    test::Harness harness;
    eng::ui::UiSystem* ui = nullptr;
    eng::InputSystem* input = nullptr;
    eng::SceneObject* canvasObject = nullptr;
    eng::ui::Canvas* canvas = nullptr;
    Vornhelm::Audio::GameAudioManager* audioManager = nullptr;
    std::shared_ptr<eng::AudioClip> buttonClip;
};

}  // namespace widget_test
