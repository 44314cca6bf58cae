#pragma once
// A headless interface with the message banner as the scene lays it out, its messaging
// system, and an audio manager that counts the banner's sound.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/message/message.h"
#include "framework/message/message_banner_builder.h"
#include "framework/message/messaging_system.h"
#include "support/harness.h"

namespace message_test {

using Vornhelm::Message::MessageType;

class MessageTest : public ::testing::Test {
protected:
    MessageTest() {
        eng::ui::AddInterfaceModules(harness.engine());
        eng::SceneObject& canvasObject = harness.scene().Create("Canvas");
        auto& canvas = canvasObject.AddComponent<eng::ui::Canvas>();
        canvas.UpdateLayout(harness.platform().ScreenSize());

        eng::SceneObject& audio = harness.scene().Create("Audio");
        audio.SetActive(false);
        audioManager = &audio.AddComponent<Vornhelm::Audio::GameAudioManager>();
        // Long enough that every banner sound keeps a channel of its own for the whole test.
        std::vector<float> chime(8000 * 30, 0.25f);
        chimeClip = eng::AudioClip::FromSamples("message", 1, 8000, chime);
        Vornhelm::Audio::AudioSFX record;
        record.type = Vornhelm::Audio::Enums::AudioClipType::Message;
        record.audioClips = {chimeClip};
        record.maxCount = 25;
        audioManager->sfxAudioSources = {record};
        audio.SetActive(true);

        messages = &harness.scene().Create("Messages", &canvasObject);
        eng::ui::EnsureRect(*messages).Stretch();
        system = &messages->AddComponent<Vornhelm::Message::MessagingSystem>();
        banner = &Vornhelm::Message::BuildMessageBanner(*messages);
        system->message = banner;
    }

    static std::shared_ptr<eng::Sprite> Icon(int width, int height) {
        return eng::Sprite::Create(eng::Texture::Create(width, height));
    }

    void Queue(const std::string& text, float duration = 1.0f, bool clear = false,
               MessageType type = MessageType::Notification) {
        system->QueueMessage(type, text, duration, clear);
    }

    bool Shown() const { return banner->gameObject().ActiveSelf(); }
    std::string Text() const { return banner->messageLabel->Text(); }
    float Alpha() const { return banner->canvasGroup->alpha; }
    float Width() const { return banner->transform().LocalScale().x; }

    // Banner sounds started so far: each one holds a channel of its own for the whole test.
    int Chimes() const {
        int plays = 0;
        for (const eng::AudioSource* channel : audioManager->AudioSources()) {
            if (channel->Clip() == chimeClip && channel->PlayCount() > 0)
                ++plays;
        }
        return plays;
    }

    void Frames(int n) { harness.StepFrames(n); }
    // Frames stepped until the banner is hidden, or -1 after `limit` frames.
    int FramesUntilHidden(int limit = 2000) {
        for (int n = 1; n <= limit; ++n) {
            Frames(1);
            if (!Shown())
                return n;
        }
        return -1;
    }

    test::Harness harness;
    Vornhelm::Audio::GameAudioManager* audioManager = nullptr;
    std::shared_ptr<eng::AudioClip> chimeClip;
    eng::SceneObject* messages = nullptr;
    Vornhelm::Message::MessagingSystem* system = nullptr;
    Vornhelm::Message::Message* banner = nullptr;
};

}  // namespace message_test
