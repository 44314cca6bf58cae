#include "world/camera/camera_spots.h"

#include <algorithm>

namespace Utils {

using Enums::CameraSpots;

std::vector<CameraMenuPosition> DefaultCameraMenuPositions() {
    // Every pose looks at the island in the middle of the world. The main menu's panel sits
    // to the left, so its camera stands off to the left and the island shows right of the
    // panel; the other screens' panels are centred and the island is seen past them, softer
    // where the screen wants attention on its panel. No pose looks up far enough to show the
    // horizon.
    return {
        {CameraSpots::MainMenu, {22.9f, 33.0f, -37.1f}, {38.0f, -45.0f, 0.0f}, 70.0f, 140.0f},
        {CameraSpots::LoadGame, {-34.0f, 26.0f, -30.0f}, {32.0f, 48.0f, 0.0f}, 40.0f, 100.0f},
        {CameraSpots::Options, {8.0f, 46.0f, -40.0f}, {48.0f, -12.0f, 0.0f}, 30.0f, 80.0f},
        {CameraSpots::Continue, {18.3f, 26.0f, -29.7f}, {38.0f, -45.0f, 0.0f}, 60.0f, 120.0f},
        {CameraSpots::NewGame, {0.0f, 28.0f, -42.0f}, {33.0f, 0.0f, 0.0f}, 45.0f, 110.0f},
        {CameraSpots::Game,
         {38.0f, 48.0f, -38.0f},
         {45.0f, -45.0f, 0.0f},
         kGameDepthOfFieldStart,
         kGameDepthOfFieldEnd},
    };
}

void FillCameraMenuPositions(std::vector<CameraMenuPosition>& positions) {
    for (const CameraMenuPosition& pose : DefaultCameraMenuPositions()) {
        bool present =
            std::any_of(positions.begin(), positions.end(),
                        [&](const CameraMenuPosition& p) { return p.spot == pose.spot; });
        if (!present)
            positions.push_back(pose);
    }
}

}  // namespace Utils
