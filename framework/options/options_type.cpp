/*
 * Maps an options key to its text through a single switch whose results point at string literals,
 * so the returned views stay valid for the whole run and nothing is allocated.
 */
#include "framework/options/options_type.h"

namespace Vornhelm::Options::Enums {

// The texts feed the widgets' title keys, so changing one here changes the key that is looked up.
std::string_view ToString(OptionsType type) {
    switch (type) {
        case OptionsType::Vibrations:
            return "Vibrations";
        case OptionsType::ScreenShake:
            return "ScreenShake";
        case OptionsType::TutorialTips:
            return "TutorialTips";
        case OptionsType::BatterySaver:
            return "BatterySaver";
        case OptionsType::EffectsVolume:
            return "EffectsVolume";
        case OptionsType::MusicVolume:
            return "MusicVolume";
        case OptionsType::MuteAllAudio:
            return "MuteAllAudio";
        case OptionsType::CrtEffect:
            return "CrtEffect";
        case OptionsType::HighContrast:
            return "HighContrast";
        case OptionsType::Desaturation:
            return "Desaturation";
        case OptionsType::Bloom:
            return "Bloom";
        case OptionsType::Blur:
            return "Blur";
        case OptionsType::FilmGrain:
            return "FilmGrain";
        case OptionsType::UISize:
            return "UISize";
        case OptionsType::LargeFont:
            return "LargeFont";
        case OptionsType::Localization:
            return "Localization";
        case OptionsType::Defaults:
            return "Defaults";
        case OptionsType::DayNight:
            return "DayNight";
        case OptionsType::ClickCards:
            return "ClickCards";
    }
    // Reached by a value outside the enumerators, such as 19 cast to OptionsType: the caller gets
    // an empty view. A new enumerator needs its own case above, or it ends here too.
    return "";
}

}  // namespace Vornhelm::Options::Enums
