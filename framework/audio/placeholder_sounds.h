#pragma once
// Every sound the audio manager is given, in one place: until the game's own sounds exist,
// short generated tones for each effect kind, a soft chord loop for each music track and a
// gentle wash for each ambience.

#include <vector>

#include "framework/audio/audio_records.h"

namespace Vornhelm::Audio {

struct AudioLibrary {
    std::vector<AudioMusic> music;
    std::vector<AudioAmbience> ambience;
    std::vector<AudioSFX> sfx;
};

AudioLibrary MakeGameAudioLibrary();

}  // namespace Vornhelm::Audio
