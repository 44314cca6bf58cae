#pragma once
// Where the camera stands for each menu screen, with the depth of field that goes with it;
// the resource database keeps one record per spot.

#include <cstdint>

#include "engine/base/math.h"

namespace Utils {

namespace Enums {
enum class CameraSpots : std::int32_t {
    MainMenu = 0,
    LoadGame = 1,
    Options = 2,
    Continue = 3,
    NewGame = 4,
    Game = 5,
};
}  // namespace Enums

struct CameraMenuPosition {
    CameraMenuPosition() = default;
    CameraMenuPosition(Enums::CameraSpots spot_, eng::Vec3 position_, eng::Vec3 rotation_,
                       float start_, float end_)
        : spot(spot_), position(position_), rotation(rotation_), start(start_), end(end_) {}

    Enums::CameraSpots spot = Enums::CameraSpots::MainMenu;
    eng::Vec3 position{0.0f};
    // Euler angles in degrees.
    eng::Vec3 rotation{0.0f};
    // Depth of field at this spot.
    float start = 0.0f;
    float end = 0.0f;
};

}  // namespace Utils
