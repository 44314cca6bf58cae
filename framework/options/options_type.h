#pragma once
// The keys of the options registry: one per player setting, plus Defaults, which names no
// setting and is only raised after every option went back to its default.

#include <cstdint>
#include <string_view>

namespace Vornhelm::Options::Enums {

enum class OptionsType : std::int32_t {
    Vibrations = 0,
    ScreenShake = 1,
    TutorialTips = 2,
    BatterySaver = 3,
    EffectsVolume = 4,
    MusicVolume = 5,
    MuteAllAudio = 6,
    CrtEffect = 7,
    HighContrast = 8,
    Desaturation = 9,
    Bloom = 10,
    Blur = 11,
    FilmGrain = 12,
    UISize = 13,
    LargeFont = 14,
    Localization = 15,
    Defaults = 16,
    DayNight = 17,
    ClickCards = 18,
};

// The member's own name ("EffectsVolume"): the option widgets' title keys use it.
std::string_view ToString(OptionsType type);

}  // namespace Vornhelm::Options::Enums
