/*
 * Numbers the effect kinds, music tracks and ambiences that the audio records are looked up by.
 */
#pragma once
// Sound identifiers: effect kinds, music tracks and ambiences.

#include <cstdint>
#include <string_view>

namespace Vornhelm::Audio::Enums {

enum class AudioClipType : std::int32_t {
    Button = 0,
    Click = 1,
    ClickAlternative = 2,
    Message = 3,
    Grass = 4,
    Woosh = 5,
    MergeImpact = 6,
    MergeDust = 7,
    PlaceFail = 8,
    Reward = 9,
    Merge1 = 10,
    Merge2 = 11,
    Merge3 = 12,
    Destroy = 13,
    CountLoop = 14,
    CountEnd = 15,
};
// One more than the last value: CountEnd is 15, so the count is 16. This holds only while the
// values run from 0 without gaps, so a new kind must raise it too.
inline constexpr int kAudioClipTypeCount = 16;

enum class GameMusicType : std::int32_t {
    Track1 = 0,
    Track2 = 1,
    Track3 = 2,
    Track4 = 3,
    Special = 4,
};

enum class GameAmbianceType : std::int32_t {
    Default = 0,
    OceanBirds = 1,
};

// Each member's own name, for log lines.
std::string_view ToString(AudioClipType type);
std::string_view ToString(GameMusicType type);
std::string_view ToString(GameAmbianceType type);

}  // namespace Vornhelm::Audio::Enums
