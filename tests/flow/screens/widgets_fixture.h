#pragma once
// The options screen's widgets on a headless engine: a fresh preferences store, the game's
// string tables with English selected, the audio manager with the game's effect sounds, and
// an overlay canvas to build widget rows on. Presses go through the interface's own events.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_module.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/audio/sound_bank.h"
#include "framework/localization/localization_system.h"
#include "framework/options_fixture.h"
#include "support/harness.h"

namespace screens_test {

class WidgetsFixture : public ::testing::Test {
protected:
    WidgetsFixture() : localization(std::string(MARROWFEN_ASSET_DIR) + "/strings") {
        eng::ui::AddInterfaceModules(harness.engine());
        localization.StartInitialization();
        harness.StepFrames(1);
        localization.SetSelectedLocale(localization.FindLocale("English (en)"));

        eng::SceneObject& audioObject = harness.scene().Create("Audio");
        audio = &audioObject.AddComponent<Vornhelm::Audio::GameAudioManager>();
        audio->sfxAudioSources = Vornhelm::Audio::SoundBank::EffectRecords();

        eng::SceneObject& canvasObject = harness.scene().Create("Canvas");
        eng::ui::EnsureRect(canvasObject);
        canvas = &canvasObject.AddComponent<eng::ui::Canvas>();
        harness.StepFrames(1);
    }

    eng::InputSystem& Input() { return harness.engine().GetModule<eng::InputModule>()->Input(); }

    eng::Vec2 CentreOf(eng::SceneObject& object) {
        eng::Vec3 c = eng::ui::RectOf(object)->WorldCenter();
        return {c.x, c.y};
    }

    void Press(eng::Vec2 at) {
        Input().InjectMouseMove(at);
        harness.StepFrames(1);
        Input().InjectMouseButton(eng::MouseButton::Left, true);
        harness.StepFrames(1);
    }
    void Release() {
        Input().InjectMouseButton(eng::MouseButton::Left, false);
        harness.StepFrames(1);
    }
    void Click(eng::SceneObject& object) {
        Press(CentreOf(object));
        Release();
    }

    // Counts the plays of one kind of effect from the moment it is made. A channel that
    // starts a sound counts once however the engine started it; take a reading after every
    // frame in which more than one sound may start on the same channel.
    class SoundCounter {
    public:
        SoundCounter(const Vornhelm::Audio::GameAudioManager& audio,
                     Vornhelm::Audio::Enums::AudioClipType type)
            : audio_(audio) {
            for (const auto& sfx : audio.sfxAudioSources) {
                if (sfx.type == type)
                    record_ = &sfx;
            }
            for (eng::AudioSource* channel : audio.AudioSources())
                seen_[channel] = channel->PlayCount();
        }
        // Takes a reading and returns every play counted so far.
        int Count() {
            for (eng::AudioSource* channel : audio_.AudioSources()) {
                int& before = seen_[channel];
                if (channel->PlayCount() != before && record_ && record_->Contains(channel->Clip()))
                    ++plays_;
                before = channel->PlayCount();
            }
            return plays_;
        }

    private:
        const Vornhelm::Audio::GameAudioManager& audio_;
        const Vornhelm::Audio::AudioSFX* record_ = nullptr;
        std::map<const eng::AudioSource*, int> seen_;
        int plays_ = 0;
    };

    SoundCounter ButtonSounds() const {
        return SoundCounter(*audio, Vornhelm::Audio::Enums::AudioClipType::Button);
    }

    test::OptionsStore store;
    test::Harness harness;
    Vornhelm::Localization::LocalizationSystem localization;
    Vornhelm::Audio::GameAudioManager* audio = nullptr;
    eng::ui::Canvas* canvas = nullptr;
};

}  // namespace screens_test
