/*
 * Builds the tween that carries a camera to the stored pose of a menu screen. The one-argument
 * MoveCameraTo gathers the pose list, the camera transform and the depth-of-field volume from the
 * running application and hands them to the longer overload, which works only on what it is given.
 * A missing application, database or camera travels down as null and ends there in a warning and
 * an empty sequence, so the caller gets a sequence back on every path. Nothing is remembered
 * between calls.
 */
#include "world/camera/camera_manager.h"

#include <string_view>

#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/transform_tweens.h"
#include "engine/render/camera.h"
#include "engine/tween/factories.h"
#include "framework/application/game_application.h"
#include "framework/databases/game_resource_database.h"
#include "framework/options/options_global_volume.h"

namespace Utils {

namespace {

std::string_view SpotName(Enums::CameraSpots spot) {
    switch (spot) {
        case Enums::CameraSpots::MainMenu:
            return "MainMenu";
        case Enums::CameraSpots::LoadGame:
            return "LoadGame";
        case Enums::CameraSpots::Options:
            return "Options";
        case Enums::CameraSpots::Continue:
            return "Continue";
        case Enums::CameraSpots::NewGame:
            return "NewGame";
        case Enums::CameraSpots::Game:
            return "Game";
    }
    return "Unknown";
}

}  // namespace

eng::Sequence CameraManager::MoveCameraTo(Enums::CameraSpots spot) {
    auto* app = Vornhelm::Managers::GameApplication::Instance();
    const std::vector<CameraMenuPosition>* positions =
        app && app->database ? &app->database->cameraMenuPositions : nullptr;
    // A null volume does not stop the move; the longer overload then leaves the blur alone and
    // still glides.
    return MoveCameraTo(spot, positions, GetMenuCameraTransform(),
                        app ? app->optionsGlobalVolume : nullptr);
}

eng::Sequence CameraManager::MoveCameraTo(Enums::CameraSpots spot,
                                          const std::vector<CameraMenuPosition>* positions,
                                          eng::Transform* camera,
                                          Vornhelm::Options::OptionsGlobalVolume* volume) {
    CameraMenuPosition pose;
    // The pose is looked up before the camera is checked, so when both are missing only the
    // warning about the spot is logged.
    if (!TryGetMenuPositionRotation(positions, spot, pose)) {
        eng::log::Warning("{0}: No camera menu position found for spot: {1}", "CameraManager",
                          SpotName(spot));
        return eng::tween::Sequence();
    }
    if (!camera) {
        eng::log::Warning(
            "CameraManager: No camera transform available (placeholder returned "
            "null).");
        return eng::tween::Sequence();
    }
    eng::Sequence move = eng::tween::Sequence();
    // SetUpdate(true) puts the glide on unscaled time, so it does not depend on the game's time
    // scale. Join starts the turn together with the move appended before it, so the whole sequence
    // lasts 0.6 seconds; a second Append would make it 1.2.
    move.SetUpdate(true)
        .Append(
            eng::tween::Move(*camera, pose.position, kMoveSeconds).SetEase(eng::Ease::InOutSine))
        .Join(eng::tween::Rotate(*camera, eng::EulerToQuat(pose.rotation), kMoveSeconds)
                  .SetEase(eng::Ease::InOutSine));
    // The blur changes as the glide begins, not after it.
    if (volume)
        volume->AdjustDepthOfField(pose.start, pose.end);
    return move;
}

bool CameraManager::TryGetMenuPositionRotation(const std::vector<CameraMenuPosition>* positions,
                                               Enums::CameraSpots spot,
                                               CameraMenuPosition& result) {
    // Cleared before the search, so a caller that reuses one variable does not keep the pose of an
    // earlier lookup when this one fails.
    result = CameraMenuPosition{};
    if (!positions)
        return false;
    for (const CameraMenuPosition& entry : *positions) {
        if (entry.spot == spot) {
            result = entry;
            return true;
        }
    }
    return false;
}

eng::Transform* CameraManager::GetMenuCameraTransform() {
    BaseApplication* app = BaseApplication::Current();
    eng::Camera* camera = app ? app->LastMainCamera() : nullptr;
    return camera ? &camera->transform() : nullptr;
}

}  // namespace Utils
