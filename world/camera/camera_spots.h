#pragma once
// Where the camera stands for each menu screen around the little island behind the menus,
// and how much of the view the depth of field keeps sharp there.

#include <vector>

#include "framework/databases/camera_menu_position.h"

namespace Utils {

// The depth of field of the running game, in world units from the camera.
inline constexpr float kGameDepthOfFieldStart = 120.0f;
inline constexpr float kGameDepthOfFieldEnd = 170.0f;

// The game's poses, one per spot, in spot order.
std::vector<CameraMenuPosition> DefaultCameraMenuPositions();

// Adds the game's pose of every spot the list has none for; poses already there stay.
void FillCameraMenuPositions(std::vector<CameraMenuPosition>& positions);

}  // namespace Utils
