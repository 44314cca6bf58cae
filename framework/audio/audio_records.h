#pragma once
// What the audio manager plays: a music track, an ambience, and an effect kind with its
// interchangeable clips, volume, pitch and the most that may sound at once.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "framework/audio/audio_enums.h"

namespace Vornhelm::Audio {

using AudioClipPtr = std::shared_ptr<eng::AudioClip>;

struct AudioMusic {
    AudioClipPtr audioClip;
    Enums::GameMusicType type = Enums::GameMusicType::Track1;
    float volume = 1.0f;
};

struct AudioAmbience {
    AudioClipPtr audioClip;
    Enums::GameAmbianceType type = Enums::GameAmbianceType::Default;
    float volume = 1.0f;
};

struct AudioSFX {
    std::vector<AudioClipPtr> audioClips;
    Enums::AudioClipType type = Enums::AudioClipType::Button;
    float volume = 1.0f;
    float pitch = 1.0f;
    int maxCount = 5;

    bool Contains(const AudioClipPtr& clip) const;
};

// Typing sounds for dialogue lines; the game has no dialogue that uses them.
struct DialogueAudioInfoSO {
    std::string id;
    std::vector<AudioClipPtr> dialogueTypingSoundClips;
    int frequencyLevel = 2;
    float minPitch = 0.5f;
    float maxPitch = 3.0f;
    bool stopAudioSource = false;
    bool makePredictable = false;
};

}  // namespace Vornhelm::Audio
