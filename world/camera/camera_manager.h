#pragma once
// Glides the scene's main camera to the fixed pose of each menu screen and sets the depth of
// field that goes with it; the running game frames the board with GameCamera instead.

#include <vector>

#include "engine/tween/sequence.h"
#include "framework/databases/camera_menu_position.h"

namespace eng {
class Transform;
}
namespace Vornhelm::Options {
class OptionsGlobalVolume;
}

namespace Utils {

class CameraManager {
public:
    CameraManager() = delete;

    // Length of every glide, in seconds of unscaled time.
    static constexpr float kMoveSeconds = 0.6f;

    // Moves the application's last main camera to the spot of the game's resource database
    // and sets the spot's depth of field at once. Without a pose for the spot or without a
    // camera it warns in the engine log, changes nothing and returns an empty sequence. A
    // glide under way is not stopped by a new one.
    static eng::Sequence MoveCameraTo(Enums::CameraSpots spot);
    // The same with the poses, the camera and the post-processing given.
    static eng::Sequence MoveCameraTo(Enums::CameraSpots spot,
                                      const std::vector<CameraMenuPosition>* positions,
                                      eng::Transform* camera,
                                      Vornhelm::Options::OptionsGlobalVolume* volume);

    // The first pose of the list for the spot; false, with an all-zero result, when the list
    // is absent or has none.
    static bool TryGetMenuPositionRotation(const std::vector<CameraMenuPosition>* positions,
                                           Enums::CameraSpots spot, CameraMenuPosition& result);
    // The transform of the application's last main camera; null when there is none.
    static eng::Transform* GetMenuCameraTransform();
};

}  // namespace Utils
