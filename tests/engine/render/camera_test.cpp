// Cameras: rays through screen and viewport points, world-to-screen and back, the main
// camera, and plane casts used for picking ground points.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "support/harness.h"

namespace {

using namespace eng;

// Compares axis by axis, so eps bounds the error on each axis and not the distance between the
// points.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public ::testing::Test {
protected:
    // The position is set first because LookAt turns the object from where it stands at that
    // moment. The scene object holds the camera, so the reference is good while the object lives.
    Camera& MakeCamera(Vec3 pos, Vec3 lookAt, const char* name = "Camera") {
        SceneObject& o = h.scene().Create(name);
        o.transform().SetPosition(pos);
        o.transform().LookAt(lookAt);
        return o.AddComponent<Camera>();
    }
    // Supplies the scene the cameras are created in, new for each test.
    test::Harness h;
};

TEST_F(CameraTest, ViewportCentreRayRunsAlongTheCameraForward) {
    Camera& cam = MakeCamera({3, 10, -7}, {1, 0, 2});
    Ray ray = cam.ViewportPointToRay(Vec2(0.5f, 0.5f));
    ExpectNear(ray.direction, cam.transform().Forward());
    // The ray starts on the near plane.
    EXPECT_NEAR(glm::dot(ray.origin - cam.transform().Position(), cam.transform().Forward()),
                cam.nearClipPlane, 1e-3f);
}

TEST_F(CameraTest, ScreenCornersFollowTheScreenConvention) {
    // Looking along +z from the origin: +x is right, +y is up, and the screen's origin is
    // its bottom-left corner.
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 1});
    Int2 size = cam.TargetSize();
    Ray bottomLeft = cam.ScreenPointToRay(Vec2(0, 0));
    // The full size in pixels, used as a point, is the corner opposite the origin.
    Ray topRight = cam.ScreenPointToRay(Vec2(size));
    EXPECT_LT(bottomLeft.direction.x, 0.0f);
    EXPECT_LT(bottomLeft.direction.y, 0.0f);
    EXPECT_GT(topRight.direction.x, 0.0f);
    EXPECT_GT(topRight.direction.y, 0.0f);
    // The vertical field of view is the angle between the top and bottom edges.
    Ray top = cam.ViewportPointToRay(Vec2(0.5f, 1.0f));
    Ray bottom = cam.ViewportPointToRay(Vec2(0.5f, 0.0f));
    // Both directions have unit length, so their dot product is the cosine of the angle between
    // them. This makes fieldOfView the whole vertical angle in degrees, not half of it.
    float angle = std::acos(glm::dot(top.direction, bottom.direction)) * kRad2Deg;
    EXPECT_NEAR(angle, cam.fieldOfView, 0.01f);
}

TEST_F(CameraTest, WorldToScreenAndBackAgree) {
    Camera& cam = MakeCamera({-20, 25, -30}, {0, 0, 0});
    const Vec3 points[] = {{0, 0, 0}, {5, 1, -3}, {-8, 0, 12}, {2, 6, 4}};
    for (Vec3 p : points) {
        // The z of a screen point is the depth along the camera's forward axis, not the straight
        // distance: seen from the origin along +z, the point (3, 0, 4) has depth 4, not 5.
        // ScreenToWorldPoint needs that depth to find the point again.
        Vec3 s = cam.WorldToScreenPoint(p);
        EXPECT_NEAR(s.z, glm::dot(p - cam.transform().Position(), cam.transform().Forward()),
                    1e-3f);
        ExpectNear(cam.ScreenToWorldPoint(s), p, 2e-3f);
        // A ray through the point's pixel passes through the point.
        Ray r = cam.ScreenPointToRay(Vec2(s));
        // Measured from the ray's own origin, which lies on the near plane and not at the camera's
        // position.
        Vec3 toP = p - r.origin;
        ExpectNear(glm::normalize(toP), r.direction, 1e-4f);
    }
}

TEST_F(CameraTest, PickingTheGroundUnderAPointer) {
    Camera& cam = MakeCamera({0, 30, -30}, {0, 0, 0});
    // Lies on the plane y = 0, so the ray through its pixel must meet the ground at this very
    // point.
    Vec3 target(4, 0, 6);
    Vec3 s = cam.WorldToScreenPoint(target);
    float enter = 0;
    Plane ground(kUp, Vec3(0.0f));
    Ray ray = cam.ScreenPointToRay(Vec2(s));
    ASSERT_TRUE(ground.Raycast(ray, enter));
    ExpectNear(ray.GetPoint(enter), target, 2e-3f);
}

TEST(PlaneTest, RaycastCases) {
    struct Case {
        const char* name;
        Ray ray;
        bool hit;
        float enter;
    };
    Plane ground(kUp, Vec3(0, 2, 0));
    // The slanted ray drops 4 units at 45 degrees, and enter is 4 * sqrt(2), about 5.66, so Ray
    // normalises its direction and enter is a true distance. Pointing away gives the signed
    // distance (2 - 5) / 1 = -3 along with a miss. The hit from below shows that both sides of the
    // plane count.
    const Case cases[] = {
        {"straight down", Ray({0, 5, 0}, {0, -1, 0}), true, 3.0f},
        {"slanted", Ray({0, 6, 0}, {0, -1, 1}), true, 4.0f * std::sqrt(2.0f)},
        {"parallel", Ray({0, 5, 0}, {1, 0, 0}), false, 0.0f},
        {"pointing away", Ray({0, 5, 0}, {0, 1, 0}), false, -3.0f},
        {"from below", Ray({0, 0, 0}, {0, 1, 0}), true, 2.0f},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, which proves that Raycast writes enter on a miss as
        // well.
        float enter = 99.0f;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit) << c.name;
        EXPECT_NEAR(enter, c.enter, 1e-4f) << c.name;
    }
}

TEST_F(CameraTest, AspectAndPixelRectFollowTheTarget) {
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 1});
    // The odd width makes half of it 455.5, so any rounding of the pixel rectangle to whole pixels
    // would show.
    cam.SetTargetTexture(RenderTexture::Create(911, 512));
    EXPECT_NEAR(cam.Aspect(), 911.0f / 512.0f, 1e-5f);
    // Given in fractions of the target as x, y, width and height: the right half at full height.
    cam.rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);
    EXPECT_EQ(cam.PixelRect(), Rect(455.5f, 0.0f, 455.5f, 512.0f));
    // A screen point in the right half maps into the camera's own viewport.
    Vec2 v = cam.ScreenToViewportPoint(Vec2(455.5f + 455.5f / 2.0f, 256.0f));
    EXPECT_NEAR(v.x, 0.5f, 1e-5f);
    EXPECT_NEAR(v.y, 0.5f, 1e-5f);
    cam.SetAspect(2.0f);
    EXPECT_EQ(cam.Aspect(), 2.0f);
    cam.ResetAspect();
    // After the reset the aspect follows the camera's rectangle, 455.5 / 512 or about 0.89, and
    // not the whole texture's 1.78.
    EXPECT_NEAR(cam.Aspect(), 455.5f / 512.0f, 1e-5f);
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledMarkedOne) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& plain = MakeCamera({0, 0, 0}, {0, 0, 1}, "Plain");
    EXPECT_EQ(Camera::Main(), nullptr) << "an unmarked camera is not the main one";
    Camera& late = MakeCamera({0, 0, 0}, {0, 0, 1}, "Late");
    late.SetMain(true);
    late.depth = 5;
    // Created after "Late" but with the lower depth, -1 against 5, so it wins by depth and not by
    // order of creation.
    Camera& early = MakeCamera({0, 0, 0}, {0, 0, 1}, "Early");
    early.SetMain(true);
    early.depth = -1;
    EXPECT_EQ(Camera::Main(), &early);
    early.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &late);
    // Switching off the component alone is enough, just as deactivating the whole object was
    // above. The unmarked camera is still enabled but does not step in.
    late.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    (void)plain;
}

}  // namespace
