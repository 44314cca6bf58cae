#pragma once
// Every sound the game plays, as one value: the audio manager's records, and the clips that
// others keep for themselves (each item's tap and placement sound by kind and tier, the
// reward card's flip).

#include <cstddef>
#include <vector>

#include "framework/audio/audio_records.h"

namespace Vornhelm::Audio {

struct SoundLibrary {
    std::vector<AudioSFX> effects;
    std::vector<AudioMusic> music;
    std::vector<AudioAmbience> ambience;
    // By tier.
    std::vector<AudioClipPtr> villageItems;
    std::vector<AudioClipPtr> obstacleItems;
    AudioClipPtr cardFlip;

    // Null for a tier the library has no sound for.
    AudioClipPtr VillageItem(int tier) const { return At(villageItems, tier); }
    AudioClipPtr ObstacleItem(int tier) const { return At(obstacleItems, tier); }

private:
    static AudioClipPtr At(const std::vector<AudioClipPtr>& clips, int tier) {
        return tier >= 0 && std::size_t(tier) < clips.size() ? clips[std::size_t(tier)] : nullptr;
    }
};

}  // namespace Vornhelm::Audio
