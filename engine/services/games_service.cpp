#include "engine/services/games_service.h"

namespace eng::services {

// A value outside the enumerators matches no case and comes out as "Unknown".
const char* UiStatusName(UiStatus status) {
    switch (status) {
        case UiStatus::Closed:
            return "Closed";
        case UiStatus::NotSignedIn:
            return "NotSignedIn";
        case UiStatus::Unavailable:
            return "Unavailable";
    }
    return "Unknown";
}

}  // namespace eng::services
