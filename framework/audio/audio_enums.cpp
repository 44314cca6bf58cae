/*
 * Turns the three kinds of sound identifier into text, one switch for each enum. The views point
 * at string literals, so they stay valid for the whole run and callers need not copy them.
 */
#include "framework/audio/audio_enums.h"

namespace Vornhelm::Audio::Enums {

// There is no default case, so a compiler that checks switches over enums can point out a member
// added without a name. A number cast from outside the enum, such as 16, matches no case and
// reaches the last return.
std::string_view ToString(AudioClipType type) {
    switch (type) {
        case AudioClipType::Button:
            return "Button";
        case AudioClipType::Click:
            return "Click";
        case AudioClipType::ClickAlternative:
            return "ClickAlternative";
        case AudioClipType::Message:
            return "Message";
        case AudioClipType::Grass:
            return "Grass";
        case AudioClipType::Woosh:
            return "Woosh";
        case AudioClipType::MergeImpact:
            return "MergeImpact";
        case AudioClipType::MergeDust:
            return "MergeDust";
        case AudioClipType::PlaceFail:
            return "PlaceFail";
        case AudioClipType::Reward:
            return "Reward";
        case AudioClipType::Merge1:
            return "Merge1";
        case AudioClipType::Merge2:
            return "Merge2";
        case AudioClipType::Merge3:
            return "Merge3";
        case AudioClipType::Destroy:
            return "Destroy";
        case AudioClipType::CountLoop:
            return "CountLoop";
        case AudioClipType::CountEnd:
            return "CountEnd";
    }
    return "";
}

// The names must follow the enum by hand: a new track needs its own case here.
std::string_view ToString(GameMusicType type) {
    switch (type) {
        case GameMusicType::Track1:
            return "Track1";
        case GameMusicType::Track2:
            return "Track2";
        case GameMusicType::Track3:
            return "Track3";
        case GameMusicType::Track4:
            return "Track4";
        case GameMusicType::Special:
            return "Special";
    }
    return "";
}

std::string_view ToString(GameAmbianceType type) {
    switch (type) {
        case GameAmbianceType::Default:
            return "Default";
        case GameAmbianceType::OceanBirds:
            return "OceanBirds";
    }
    return "";
}

}  // namespace Vornhelm::Audio::Enums
