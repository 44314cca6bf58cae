// Billboards and camera facing under the engine's conventions: y up, left-handed, an object
// looks along its own +z, and a positive yaw turns +z toward +x.

#include <gtest/gtest.h>

#include <cmath>
#include <typeindex>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "framework/application/base_application.h"
#include "support/harness.h"
#include "world/decorations/billboard.h"
#include "world/decorations/face_camera.h"

namespace {

using eng::Vec3;

// Compares by component, so a failure tells which axis is off.
void ExpectNear(const Vec3& got, const Vec3& want, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

// Angles in 0..360 compared the short way round.
void ExpectAngles(const Vec3& got, const Vec3& want, float tolerance = 1e-2f) {
    for (int axis = 0; axis < 3; ++axis) {
        // The remainder treats angles a full turn apart as equal: 315 against -45 differs by 360,
        // which becomes 0. The smaller of d and 360 - d then handles the wrap: 359.995 against 0
        // counts as 0.005.
        float d = std::fmod(std::fabs(got[axis] - want[axis]), 360.0f);
        EXPECT_LT(std::min(d, 360.0f - d), tolerance)
            << "axis " << axis << ": " << got[axis] << " against " << want[axis];
    }
}

// A scene with one main camera that each test places before stepping a frame, since the components
// under test turn their objects during the frame.
class FacingTest : public ::testing::Test {
protected:
    FacingTest() {
        cameraObject = &harness.scene().Create("Main Camera");
        camera = &cameraObject->AddComponent<eng::Camera>();
        camera->SetMain(true);
    }

    // The rotation is set before the caller adds a component, because Billboard records its
    // original angles when it is added.
    eng::SceneObject& Thing(const Vec3& position, const Vec3& euler = Vec3(0.0f)) {
        eng::SceneObject& o = harness.scene().Create("Thing");
        o.transform().SetPosition(position);
        o.transform().SetEulerAngles(euler);
        return o;
    }
    void PlaceCamera(const Vec3& position, const Vec3& euler = Vec3(0.0f)) {
        cameraObject->transform().SetPosition(position);
        cameraObject->transform().SetEulerAngles(euler);
    }
    void Frame() { harness.StepFrames(1); }

    // Owns the scene; the pointers below refer to objects inside it and do not keep them alive.
    test::Harness harness;
    eng::SceneObject* cameraObject = nullptr;
    eng::Camera* camera = nullptr;
};

TEST_F(FacingTest, LookingAtTheCameraPointsForwardAtItWithWorldUp) {
    // In the last case the level distance is sqrt(10 * 10 + 10 * 10) = 14.14, the same as the
    // height, so the thing tilts up 45 degrees, read back as 315, at a yaw of 45.
    struct Case {
        Vec3 camera;
        Vec3 euler;  // expected
    };
    // Yaw 90 looks along +x; a camera above tilts the thing up (negative pitch).
    const std::vector<Case> cases = {
        {{0, 0, 10}, {0, 0, 0}},
        {{10, 0, 0}, {0, 90, 0}},
        {{0, 0, -10}, {0, 180, 0}},
        {{-10, 0, 0}, {0, 270, 0}},
        {{10, 10 * std::sqrt(2.0f), 10}, {315, 45, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.camera.x << " " << c.camera.y << " " << c.camera.z);
        PlaceCamera(c.camera);
        // It starts turned on all three axes, so any part of the old rotation that survived would
        // show, the roll of 30 above all.
        eng::SceneObject& thing = Thing({0, 0, 0}, {10, 20, 30});
        thing.AddComponent<Billboard>();
        Frame();
        ExpectNear(thing.transform().Forward(), glm::normalize(c.camera));
        // Forward alone leaves the roll open. A level right axis rules out a lean, and an up axis
        // above the horizon rules out hanging upside down.
        EXPECT_NEAR(thing.transform().Right().y, 0.0f, 1e-5f);
        EXPECT_GT(thing.transform().Up().y, 0.0f);
        ExpectAngles(thing.transform().EulerAngles(), c.euler);
        harness.scene().Destroy(thing);
    }
}

// In this mode the billboard takes over the direction the camera looks in instead of turning
// toward its place, so where the thing stands does not matter and it ends parallel to the view.
TEST_F(FacingTest, CameraForwardCopiesTheCamerasView) {
    PlaceCamera({5, 30, -40}, {35, 60, 0});
    eng::SceneObject& thing = Thing({-3, 0, 8});
    thing.AddComponent<Billboard>().billboardType = Billboard::BillboardType::CameraForward;
    Frame();
    ExpectNear(thing.transform().Forward(), cameraObject->transform().Forward());
    ExpectAngles(thing.transform().EulerAngles(), {35, 60, 0});
}

TEST_F(FacingTest, LockedAnglesKeepTheirValueFromCreation) {
    struct Case {
        bool x, y, z;
        Vec3 euler;  // expected, with the camera up and to the right: pitch 315, yaw 90
    };
    const std::vector<Case> cases = {
        {true, false, false, {20, 90, 0}},
        {false, true, false, {315, 40, 0}},
        {false, false, true, {315, 90, 15}},
        {true, true, true, {20, 40, 15}},
    };
    // Seen from the origin the camera is 10 along +x and 10 up: yaw 90 and a pitch of -45, read as
    // 315. Each row replaces the locked axes of that result with the starting angles (20, 40, 15).
    PlaceCamera({10, 10, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << c.y << c.z);
        eng::SceneObject& thing = Thing({0, 0, 0}, {20, 40, 15});
        auto& billboard = thing.AddComponent<Billboard>();
        // Locks may be set after the component is added, since the original angles are already
        // recorded by then.
        billboard.lockX = c.x;
        billboard.lockY = c.y;
        billboard.lockZ = c.z;
        ExpectAngles(billboard.originalRotation, {20, 40, 15});
        // In the second frame the thing starts from a rotation the billboard wrote itself. Locked
        // axes stay right only if they come from the recorded angles and the rest is worked out
        // afresh.
        Frame();
        Frame();
        ExpectAngles(thing.transform().EulerAngles(), c.euler);
        harness.scene().Destroy(thing);
    }
}

TEST_F(FacingTest, WithoutAMainCameraBillboardsKeepTheirRotation) {
    camera->SetMain(false);
    eng::SceneObject& thing = Thing({0, 0, 0}, {10, 20, 30});
    auto& billboard = thing.AddComponent<Billboard>();
    billboard.lockX = true;
    // Turned away from the recorded (10, 20, 30), so a lock still applied without a camera would
    // pull the pitch back from 50 to 10.
    thing.transform().SetEulerAngles({50, 60, 70});
    Frame();
    ExpectAngles(thing.transform().EulerAngles(), {50, 60, 70});
}

// The roll puts the camera's up axis level. The thing must take that same up, where a billboard in
// its default mode keeps to the world's.
TEST_F(FacingTest, FacingTheCameraUsesTheCamerasUp) {
    // A camera rolled a quarter turn, looking back along -z at the thing.
    PlaceCamera({0, 0, 20}, {0, 180, 90});
    eng::SceneObject& thing = Thing({0, 0, 0});
    thing.AddComponent<FaceCamera>().targetCamera = camera;
    Frame();
    ExpectNear(thing.transform().Forward(), {0, 0, 1});
    ExpectNear(thing.transform().Up(), cameraObject->transform().Up());
}

// The camera is 47 units higher than the thing, but that difference is dropped before turning:
// (20, 47, 20) becomes (20, 0, 20), so the thing stays upright.
TEST_F(FacingTest, YawOnlyTurnsAboutTheVerticalAlone) {
    PlaceCamera({20, 50, 20}, {60, 225, 0});
    eng::SceneObject& thing = Thing({0, 3, 0}, {0, 0, 0});
    auto& face = thing.AddComponent<FaceCamera>();
    face.targetCamera = camera;
    face.yawOnly = true;
    Frame();
    ExpectNear(thing.transform().Forward(), glm::normalize(Vec3(1, 0, 1)));
    ExpectNear(thing.transform().Up(), {0, 1, 0});
}

// Once the height is dropped, the first case leaves no direction at all and the second one just
// 0.007 long, which counts as none; in the third the two places coincide.
TEST_F(FacingTest, NoWayToFaceLeavesTheRotationAlone) {
    struct Case {
        Vec3 camera;
        bool yawOnly;
    };
    // Straight below the camera (yaw only), or at the camera's very place.
    const std::vector<Case> cases = {
        {{0, 40, 0}, true},
        {{0.005f, -25, 0.005f}, true},
        {{0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camera.y);
        PlaceCamera(c.camera, {90, 0, 0});
        eng::SceneObject& thing = Thing({0, 0, 0}, {10, 20, 30});
        auto& face = thing.AddComponent<FaceCamera>();
        face.targetCamera = camera;
        face.yawOnly = c.yawOnly;
        Frame();
        ExpectAngles(thing.transform().EulerAngles(), {10, 20, 30});
        // Normalising a direction of zero length would give NaN, which would then stay in the
        // rotation.
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_FALSE(std::isnan(thing.transform().Rotation()[axis]));
        harness.scene().Destroy(thing);
    }
}

// Just enough of an application to keep track of the main camera.
class CameraWatch : public BaseApplication {
public:
    // Part of the base class's interface that these tests have no use for.
    Vornhelm::State::BaseState* ChangeApplicationState(std::type_index, bool) override {
        return nullptr;
    }

protected:
    // The application is found through a shared current instance, so it signs on when created and
    // off when destroyed; otherwise later tests would find one that no longer exists.
    void Awake() override { BecomeCurrent(); }
    void OnDestroy() override { StopBeingCurrent(); }
};

TEST_F(FacingTest, WithoutACameraOfItsOwnItTakesTheApplicationsLastMainCamera) {
    // The application has to exist and run a frame before the FaceCamera is added: the component
    // picks up its camera on being added, as the check before the next frame shows.
    harness.scene().Create("Application").AddComponent<CameraWatch>();
    Frame();
    PlaceCamera({0, 0, -10});
    eng::SceneObject& thing = Thing({0, 0, 0});
    auto& face = thing.AddComponent<FaceCamera>();
    EXPECT_EQ(face.targetCamera, camera);
    Frame();
    ExpectNear(thing.transform().Forward(), {0, 0, -1});
}

// With no application there is no camera to take over, so the target starts null and is set by
// hand. After the camera is destroyed the component must drop the pointer, not follow it, and
// leave the thing as it was.
TEST_F(FacingTest, ARemovedCameraIsLetGo) {
    eng::SceneObject& thing = Thing({0, 0, 0}, {0, 45, 0});
    auto& face = thing.AddComponent<FaceCamera>();
    EXPECT_EQ(face.targetCamera, nullptr);
    face.targetCamera = camera;
    harness.scene().Destroy(*cameraObject);
    Frame();
    Frame();
    EXPECT_EQ(face.targetCamera, nullptr);
    ExpectAngles(thing.transform().EulerAngles(), {0, 45, 0});
}

}  // namespace
