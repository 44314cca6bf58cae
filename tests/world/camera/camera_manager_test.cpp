// The menu camera: a glide of 0.6 s of unscaled time to the spot's pose with its depth of
// field set as the glide begins, warnings and no change for a spot without a pose or no
// camera, and the game's poses for every spot.

#include "world/camera/camera_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/post_processing.h"
#include "engine/render/post_volume.h"
#include "framework/options/options_global_volume.h"
#include "support/harness.h"
#include "support/log_capture.h"
#include "world/camera/camera_spots.h"

namespace {

using Utils::CameraManager;
using Utils::CameraMenuPosition;
using Utils::Enums::CameraSpots;

float AngleBetween(const eng::Quat& a, const eng::Quat& b) {
    float d = std::fabs(glm::dot(a, b));
    return 2.0f * std::acos(std::fmin(d, 1.0f)) * eng::kRad2Deg;
}

class CameraManagerTest : public ::testing::Test {
protected:
    CameraManagerTest() {
        camera = &h.scene().Create("Main Camera").transform();
        camera->SetPosition(kFrom);
        camera->SetEulerAngles({38.0f, -45.0f, 0.0f});
        eng::SceneObject& post = h.scene().Create("PostProcessing");
        post.SetActive(false);
        auto& volume = post.AddComponent<eng::PostVolume>();
        depth = &volume.profile->Add<eng::DepthOfField>();
        depth->gaussianStart.Override(120.0f);
        depth->gaussianEnd.Override(170.0f);
        options = &post.AddComponent<Vornhelm::Options::OptionsGlobalVolume>();
        post.SetActive(true);
        poses = {
            {CameraSpots::MainMenu, {30.0f, 33.0f, -30.0f}, {38.0f, -45.0f, 0.0f}, 70.0f, 140.0f},
            {CameraSpots::Options, kTo, {48.0f, -12.0f, 0.0f}, 30.0f, 80.0f},
            {CameraSpots::Options, {0.0f, 99.0f, 0.0f}, {90.0f, 0.0f, 0.0f}, 1.0f, 2.0f}};
    }

    eng::Sequence Move(CameraSpots spot) {
        return CameraManager::MoveCameraTo(spot, &poses, camera, options);
    }

    static constexpr eng::Vec3 kFrom{30.0f, 33.0f, -30.0f};
    static constexpr eng::Vec3 kTo{8.0f, 46.0f, -40.0f};

    test::Harness h;
    eng::Transform* camera = nullptr;
    eng::DepthOfField* depth = nullptr;
    Vornhelm::Options::OptionsGlobalVolume* options = nullptr;
    std::vector<CameraMenuPosition> poses;
};

// The first pose for the spot wins; the blur changes at once, the camera over 0.6 s.
TEST_F(CameraManagerTest, TheCameraGlidesToTheFirstPoseOfTheSpotWithItsDepthOfFieldAtOnce) {
    eng::Sequence glide = Move(CameraSpots::Options);
    EXPECT_TRUE(glide.IsActive());
    EXPECT_FLOAT_EQ(depth->gaussianStart.value, 30.0f);
    EXPECT_FLOAT_EQ(depth->gaussianEnd.value, 80.0f);
    EXPECT_EQ(camera->Position(), kFrom);

    // A tween starts at the update after it is made, so 36 frames of glide end on frame 37;
    // sine in and out is exactly half way at half the time.
    h.StepFrames(19);
    eng::Vec3 half = (kFrom + kTo) * 0.5f;
    EXPECT_NEAR(glm::length(camera->Position() - half), 0.0f, 0.05f);
    h.StepFrames(18);
    EXPECT_NEAR(glm::length(camera->Position() - kTo), 0.0f, 1e-3f);
    EXPECT_LT(AngleBetween(camera->Rotation(), eng::EulerToQuat({48.0f, -12.0f, 0.0f})), 0.01f);
    EXPECT_FALSE(glide.IsActive());
}

TEST_F(CameraManagerTest, TheGlideRunsWhileGameTimeStandsStill) {
    eng::Time::SetTimeScale(0.0f);
    Move(CameraSpots::Options);
    h.StepFrames(37);
    eng::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(glm::length(camera->Position() - kTo), 0.0f, 1e-3f);
}

TEST_F(CameraManagerTest, ANewGlideDoesNotStopOneUnderWay) {
    eng::Sequence first = Move(CameraSpots::Options);
    h.StepFrames(10);
    eng::Sequence second = Move(CameraSpots::MainMenu);
    h.StepFrames(1);
    EXPECT_TRUE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    EXPECT_FLOAT_EQ(depth->gaussianStart.value, 70.0f);
}

TEST_F(CameraManagerTest, WithoutAPoseOrACameraNothingMovesAndTheBlurStays) {
    struct Case {
        const char* name;
        CameraSpots spot;
        bool withCamera;
        const char* warning;
    };
    const Case cases[] = {
        {"no pose", CameraSpots::NewGame, true,
         "CameraManager: No camera menu position found for spot: NewGame"},
        {"no camera", CameraSpots::Options, false,
         "CameraManager: No camera transform available (placeholder returned null)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::LogCapture log;
        CameraManager::MoveCameraTo(c.spot, &poses, c.withCamera ? camera : nullptr, options);
        EXPECT_EQ(log.Count(c.warning), 1);
        h.StepFrames(40);
        EXPECT_EQ(camera->Position(), kFrom);
        EXPECT_FLOAT_EQ(depth->gaussianStart.value, 120.0f);
        EXPECT_FLOAT_EQ(depth->gaussianEnd.value, 170.0f);
    }
}

TEST_F(CameraManagerTest, WithoutTheApplicationThereIsNoMenuCamera) {
    EXPECT_EQ(CameraManager::GetMenuCameraTransform(), nullptr);
    test::LogCapture log;
    CameraManager::MoveCameraTo(CameraSpots::MainMenu);
    EXPECT_EQ(log.Count("No camera menu position found for spot: MainMenu"), 1);
}

TEST(CameraPoseLookupTest, TheFirstMatchOrAnAllZeroMiss) {
    std::vector<CameraMenuPosition> poses = {
        {CameraSpots::LoadGame, {1.0f, 2.0f, 3.0f}, {4.0f, 5.0f, 6.0f}, 7.0f, 8.0f},
        {CameraSpots::LoadGame, {9.0f, 9.0f, 9.0f}, {9.0f, 9.0f, 9.0f}, 9.0f, 9.0f}};
    CameraMenuPosition found;
    ASSERT_TRUE(CameraManager::TryGetMenuPositionRotation(&poses, CameraSpots::LoadGame, found));
    EXPECT_EQ(found.position, eng::Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(found.end, 8.0f);

    for (const std::vector<CameraMenuPosition>* list :
         {static_cast<const std::vector<CameraMenuPosition>*>(nullptr),
          static_cast<const std::vector<CameraMenuPosition>*>(&poses)}) {
        CameraMenuPosition miss = poses[0];
        EXPECT_FALSE(CameraManager::TryGetMenuPositionRotation(list, CameraSpots::Game, miss));
        EXPECT_EQ(miss.spot, CameraSpots::MainMenu);
        EXPECT_EQ(miss.position, eng::Vec3(0.0f));
        EXPECT_EQ(miss.rotation, eng::Vec3(0.0f));
        EXPECT_FLOAT_EQ(miss.start, 0.0f);
        EXPECT_FLOAT_EQ(miss.end, 0.0f);
    }
}

// Every screen's pose looks down at the sea with the island in the middle of the world well
// inside its view (the game camera's 45-degree view is 22.5 degrees each side of its axis),
// and the island inside the sharp range behind the main menus.
TEST(CameraSpotsTest, EverySpotHasAPoseWithTheIslandInView) {
    std::vector<CameraMenuPosition> poses;
    Utils::FillCameraMenuPositions(poses);
    for (CameraSpots spot : {CameraSpots::MainMenu, CameraSpots::LoadGame, CameraSpots::Options,
                             CameraSpots::Continue, CameraSpots::NewGame, CameraSpots::Game}) {
        SCOPED_TRACE(static_cast<int>(spot));
        CameraMenuPosition pose;
        ASSERT_TRUE(CameraManager::TryGetMenuPositionRotation(&poses, spot, pose));
        eng::Vec3 forward = eng::EulerToQuat(pose.rotation) * eng::kForward;
        eng::Vec3 toIsland = -pose.position;
        float off = std::acos(glm::dot(forward, glm::normalize(toIsland))) * eng::kRad2Deg;
        EXPECT_LT(off, 15.0f);
        // Looking down steeply enough that the horizon stays out of the picture.
        EXPECT_GT(std::asin(-forward.y) * eng::kRad2Deg, 25.0f);
        EXPECT_LT(pose.start, pose.end);
        if (spot == CameraSpots::MainMenu || spot == CameraSpots::Continue) {
            EXPECT_GT(pose.start, glm::length(toIsland)) << "the island is sharp behind the menu";
        }
    }
    EXPECT_EQ(poses.size(), 6u);
}

TEST(CameraSpotsTest, FillingKeepsThePosesAlreadyThere) {
    std::vector<CameraMenuPosition> poses = {
        {CameraSpots::Options, {1.0f, 1.0f, 1.0f}, {10.0f, 0.0f, 0.0f}, 5.0f, 6.0f}};
    Utils::FillCameraMenuPositions(poses);
    EXPECT_EQ(poses.size(), 6u);
    CameraMenuPosition options;
    ASSERT_TRUE(CameraManager::TryGetMenuPositionRotation(&poses, CameraSpots::Options, options));
    EXPECT_EQ(options.position, eng::Vec3(1.0f, 1.0f, 1.0f));
}

}  // namespace
