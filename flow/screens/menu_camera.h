#pragma once
// Moves the camera to where it stands for a menu screen, with the depth of field that goes
// with it. Until the lighting's camera manager takes this over, the spot comes from the
// resource database's menu positions when it lists it, else from a framing of the menu
// island that leaves it clear of the screen's card (beside it on a wide screen, above it on
// a tall one).

#include "engine/tween/sequence.h"
#include "framework/databases/camera_menu_position.h"

namespace UI::Screens {

// The pose (and depth of field) of the spot for a screen of this aspect (width / height).
Utils::CameraMenuPosition MenuCameraPose(Utils::Enums::CameraSpots spot, float aspect);

// Starts the move (0.6 s, on real time) and returns it; an empty sequence without a main
// camera.
eng::Sequence MoveMenuCamera(Utils::Enums::CameraSpots spot);

}  // namespace UI::Screens
