/*
 * Matches clips by shared pointer, not by content; a null clip never matches.
 */
#include "framework/audio/audio_records.h"

#include <algorithm>

namespace Vornhelm::Audio {

bool AudioSFX::Contains(const AudioClipPtr& clip) const {
    return clip && std::find(audioClips.begin(), audioClips.end(), clip) != audioClips.end();
}

}  // namespace Vornhelm::Audio
