#include "flow/screens/menu_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/transform_tweens.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "framework/application/game_application.h"
#include "framework/databases/game_resource_database.h"
#include "framework/options/options_global_volume.h"

namespace UI::Screens {

namespace {

using Utils::Enums::CameraSpots;
using Vornhelm::Managers::GameApplication;

constexpr float kMoveTime = 0.6f;
// Half the menu island's width with its cliffs, and the share of the free part of the
// screen it may fill.
constexpr float kIslandRadius = 22.0f;
constexpr float kIslandFill = 0.8f;
constexpr float kFieldOfView = 45.0f;
// The blur starts behind the island and is full far out at sea.
constexpr float kFocusBehind = 30.0f;
constexpr float kBlurDepth = 120.0f;

struct Framing {
    float yaw;
    float pitch;
    float distance;
    // Where the island's centre sits, in -1..1 of the screen, on a wide and a tall screen.
    eng::Vec2 wide;
    eng::Vec2 tall;
};

// The main menu's card stands on the left of a wide screen; the other screens' on the
// right. On a tall screen every card stands at the bottom.
Framing FramingOf(CameraSpots spot) {
    switch (spot) {
        case CameraSpots::NewGame:
            return {-20.0f, 34.0f, 56.0f, {-0.46f, 0.0f}, {0.0f, 0.58f}};
        case CameraSpots::LoadGame:
            return {-75.0f, 40.0f, 56.0f, {-0.46f, 0.0f}, {0.0f, 0.58f}};
        case CameraSpots::Options:
            return {15.0f, 46.0f, 60.0f, {-0.5f, 0.0f}, {0.0f, 0.58f}};
        case CameraSpots::MainMenu:
        case CameraSpots::Continue:
        case CameraSpots::Game:
        default:
            return {-45.0f, 38.0f, 54.0f, {0.36f, 0.0f}, {0.0f, 0.55f}};
    }
}

const Utils::CameraMenuPosition* DatabasePose(CameraSpots spot) {
    GameApplication* app = GameApplication::Instance();
    if (!app || !app->database)
        return nullptr;
    for (const Utils::CameraMenuPosition& pose : app->database->cameraMenuPositions) {
        if (pose.spot == spot)
            return &pose;
    }
    return nullptr;
}

eng::Vec3 IslandCentre() {
    GameApplication* app = GameApplication::Instance();
    return app && app->menuShowcase ? app->menuShowcase->transform().Position() : eng::Vec3(0.0f);
}

float ScreenAspect(const eng::Camera& camera) {
    int w = eng::Screen::Width(), h = eng::Screen::Height();
    if (w > 0 && h > 0)
        return float(w) / float(h);
    return camera.Aspect() > 0.0f ? camera.Aspect() : 16.0f / 9.0f;
}

}  // namespace

Utils::CameraMenuPosition MenuCameraPose(CameraSpots spot, float aspect) {
    Utils::CameraMenuPosition pose;
    pose.spot = spot;
    aspect = aspect > 0.0f ? aspect : 16.0f / 9.0f;
    const Framing framing = FramingOf(spot);
    const bool tall = aspect < 1.0f;
    const eng::Vec2 at = tall ? framing.tall : framing.wide;
    const float tanHalf = std::tan(0.5f * kFieldOfView * eng::kDeg2Rad);

    // Far enough that the island fits across the free part of the screen.
    float freeWidth = tall ? 1.0f : 1.0f - std::fabs(at.x);
    float freeHeight = tall ? 1.0f - at.y : 1.0f;
    float fitAcross = kIslandRadius / (tanHalf * aspect * freeWidth * kIslandFill);
    float fitUp = kIslandRadius / (tanHalf * freeHeight * kIslandFill);
    float distance = std::max({framing.distance, fitAcross, fitUp});

    eng::Quat rotation = eng::EulerToQuat({framing.pitch, framing.yaw, 0.0f});
    eng::Vec3 forward = rotation * eng::kForward;
    eng::Vec3 right = rotation * eng::kRight;
    eng::Vec3 up = rotation * eng::kUp;
    // Sliding the camera against its right and up axes shows the centre that far off the
    // middle of the screen.
    eng::Vec3 position = IslandCentre() - forward * distance -
                         right * (at.x * distance * tanHalf * aspect) -
                         up * (at.y * distance * tanHalf);
    pose.position = position;
    pose.rotation = {framing.pitch, framing.yaw, 0.0f};
    pose.start = distance + kFocusBehind;
    pose.end = distance + kFocusBehind + kBlurDepth;
    return pose;
}

eng::Sequence MoveMenuCamera(CameraSpots spot) {
    eng::Camera* camera = eng::Camera::Main();
    if (!camera) {
        eng::log::Warning("MoveMenuCamera: no main camera to move");
        return {};
    }
    Utils::CameraMenuPosition pose;
    if (const Utils::CameraMenuPosition* stored = DatabasePose(spot))
        pose = *stored;
    else
        pose = MenuCameraPose(spot, ScreenAspect(*camera));

    eng::Transform& transform = camera->transform();
    eng::Sequence move = eng::tween::Sequence();
    move.Append(eng::tween::Move(transform, pose.position, kMoveTime).SetEase(eng::Ease::InOutSine))
        .Join(eng::tween::Rotate(transform, eng::EulerToQuat(pose.rotation), kMoveTime)
                  .SetEase(eng::Ease::InOutSine))
        .SetUpdate(true);
    if (GameApplication* app = GameApplication::Instance(); app && app->optionsGlobalVolume)
        app->optionsGlobalVolume->AdjustDepthOfField(pose.start, pose.end);
    return move;
}

}  // namespace UI::Screens
