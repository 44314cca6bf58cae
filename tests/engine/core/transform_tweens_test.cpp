// Transform tweens on a running headless engine: each reaches its end, and an object's
// tweens stop quietly when the object is destroyed or its tweens are killed by target.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/transform_tweens.h"
#include "engine/tween/tween_engine.h"
#include "support/harness.h"

namespace {

using eng::Vec3;

// Compares axis by axis so that a failure names the axis. The tolerance covers results that went
// through a world-to-local or an angle conversion; values a tween should hit exactly are compared
// with EXPECT_EQ instead.
void ExpectNear(const Vec3& got, const Vec3& want, float tolerance = 1e-4f) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(got[axis], want[axis], tolerance) << "axis " << axis;
    }
}

// One row of the table below. start may first put the transform in a special pose, then returns
// the tween; check runs after the tween has completed. gtest builds the test's name from name, so
// it must be unique among the rows and hold no spaces.
struct ShorthandCase {
    const char* name;
    std::function<eng::Tween(eng::Transform&)> start;
    std::function<void(eng::Transform&)> check;
};

class TransformTweens : public ::testing::TestWithParam<ShorthandCase> {
protected:
    // The parent is moved and scaled so that world and local values differ: local (1, 1, 1) lies
    // at world (10 + 2 * 1, 2, 2) = (12, 2, 2). A shorthand that mixed up the two spaces would
    // then miss its target.
    TransformTweens()
        : parent(harness.scene().Create("Parent")),
          object(harness.scene().Create("Item", &parent)) {
        parent.transform().SetPosition({10.0f, 0.0f, 0.0f});
        parent.transform().SetLocalScale(Vec3{2.0f});
        object.transform().SetLocalPosition({1.0f, 1.0f, 1.0f});
    }

    // Members are initialised in this order, whatever the constructor's list says: the harness
    // must exist before its scene can create objects, and parent must be bound before object is
    // created under it.
    test::Harness harness;
    eng::SceneObject& parent;
    eng::SceneObject& object;
};

TEST_P(TransformTweens, ReachTheirEnd) {
    const ShorthandCase& c = GetParam();
    bool completed = false;
    c.start(object.transform()).OnComplete([&] { completed = true; });
    // The rows all use a duration of 0.5 s. After 0.25 s none may have completed; 0.3 s more makes
    // 0.55 s, which leaves a little room for time advancing in whole frames. A row with another
    // duration would break these two checks.
    harness.AdvanceSeconds(0.25);
    EXPECT_FALSE(completed);
    harness.AdvanceSeconds(0.3);
    EXPECT_TRUE(completed);
    c.check(object.transform());
}

INSTANTIATE_TEST_SUITE_P(
    Shorthands, TransformTweens,
    ::testing::Values(
        ShorthandCase{"Move",
                      [](eng::Transform& t) {
                          return eng::tween::Move(t, {0, 4, 0}, 0.5f);
                      },
                      [](eng::Transform& t) {
                          // The target is in world space, so the local value follows from the
                          // parent: x = (0 - 10) / 2 = -5, y = 4 / 2 = 2, z = 0.
                          ExpectNear(t.Position(), {0, 4, 0});
                          ExpectNear(t.LocalPosition(), {-5, 2, 0});  // parent at x 10, scale 2
                      }},
        ShorthandCase{"LocalMove",
                      [](eng::Transform& t) {
                          return eng::tween::LocalMove(t, {0, 0, 3}, 0.5f);
                      },
                      [](eng::Transform& t) {
                          // Exact on purpose: the last step must set the end value itself, not a
                          // sum of steps that lands close to it.
                          EXPECT_EQ(t.LocalPosition(), (Vec3{0, 0, 3}));
                      }},
        ShorthandCase{"ScaleUniform",
                      [](eng::Transform& t) { return eng::tween::Scale(t, 0.0f, 0.5f); },
                      [](eng::Transform& t) { EXPECT_EQ(t.LocalScale(), Vec3{0.0f}); }},
        ShorthandCase{"ScaleVector",
                      [](eng::Transform& t) {
                          return eng::tween::Scale(t, Vec3{1.25f, 1.5f, 1.25f}, 0.5f);
                      },
                      [](eng::Transform& t) {
                          EXPECT_EQ(t.LocalScale(), (Vec3{1.25f, 1.5f, 1.25f}));
                      }},
        ShorthandCase{"ScaleX",
                      [](eng::Transform& t) {
                          // Three different values, so that a tween which also wrote y or z, or
                          // copied x into them, would be noticed.
                          t.SetLocalScale({1.0f, 3.0f, 4.0f});
                          return eng::tween::ScaleX(t, 1.2f, 0.5f);
                      },
                      [](eng::Transform& t) {
                          EXPECT_EQ(t.LocalScale(), (Vec3{1.2f, 3.0f, 4.0f}));
                      }},
        ShorthandCase{"LocalRotate",
                      [](eng::Transform& t) {
                          return eng::tween::LocalRotate(t, {0, 90, 0}, 0.5f);
                      },
                      [](eng::Transform& t) {
                          ExpectNear(t.LocalEulerAngles(), {0, 90, 0});
                      }},
        ShorthandCase{"Rotate",
                      [](eng::Transform& t) {
                          // The target is a quaternion but the check reads Euler degrees, so the
                          // result is compared with a tolerance.
                          return eng::tween::Rotate(t, eng::EulerToQuat({30, 45, 0}), 0.5f);
                      },
                      [](eng::Transform& t) {
                          ExpectNear(t.EulerAngles(), {30, 45, 0});
                      }},
        ShorthandCase{"PunchScale",
                      [](eng::Transform& t) {
                          // A punch has no target of its own: it must end on the scale it started
                          // from. The negative x shows that a mirrored object keeps its sign.
                          t.SetLocalScale({-1.0f, 1.0f, 1.0f});
                          return eng::tween::PunchScale(t, Vec3{0.2f}, 0.5f, 10, 1.0f);
                      },
                      [](eng::Transform& t) {
                          EXPECT_EQ(t.LocalScale(), (Vec3{-1.0f, 1.0f, 1.0f}));
                      }},
        ShorthandCase{"ShakePosition",
                      [](eng::Transform& t) {
                          return eng::tween::ShakePosition(t, {0.1f, 0.1f, 0.0f}, 0.5f, 14, 90.0f)
                              .SetUpdate(true);
                      },
                      [](eng::Transform& t) {
                          // Like the punch, a shake must return to its start exactly, here the
                          // local position given by the fixture; any leftover offset would add up
                          // over repeated shakes.
                          EXPECT_EQ(t.LocalPosition(), (Vec3{1, 1, 1}));
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransformTweenTurns, SmallTurnGoesTheShortWayThroughZero) {
    test::Harness harness;
    eng::Transform& t = harness.scene().Create("Card").transform();
    t.SetLocalEulerAngles({0, 0, 5});
    // With a linear ease half the time is half the turn, so the middle of 5 to -5 degrees is 0.
    // The long way round would be near 180 at that moment.
    eng::tween::LocalRotate(t, {0, 0, -5}, 0.5f).SetEase(eng::Ease::Linear);
    // The count relies on a frame of 1/60 s: 15 frames are 0.25 s, half of the tween.
    harness.StepFrames(1 + 15);  // half-way
    const float z = t.LocalEulerAngles().z;
    // Angles read back within a full circle, so a value a hair below zero shows as almost 360;
    // both sides of zero are accepted. For the same reason the end, -5, is read as 355 below.
    EXPECT_TRUE(z < 0.01f || z > 359.99f) << z;
    harness.AdvanceSeconds(0.5);
    EXPECT_NEAR(t.LocalEulerAngles().z, 355.0f, 1e-3f);
}

TEST(TransformTweenTargets, DestroyedObjectsTweensDieQuietly) {
    test::Harness harness;
    eng::SceneObject& item = harness.scene().Create("Item");
    bool completed = false;
    eng::Tween move =
        eng::tween::Move(item.transform(), {5, 0, 0}, 0.5f).OnComplete([&] { completed = true; });
    eng::Tween punch = eng::tween::PunchScale(item.transform(), Vec3{0.2f}, 0.5f);
    harness.StepFrames(5);
    harness.scene().Destroy(item);
    EXPECT_TRUE(move.IsActive());  // the object is still there until the end of the frame
    // Destruction takes effect at a frame's end, so the tweens need frames to run before they can
    // turn inactive.
    harness.StepFrames(2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(punch.IsActive());
    // Runs far past the 0.5 s at which the move would have ended, so a completion callback that
    // was merely late would still be caught.
    harness.AdvanceSeconds(1.0);
    EXPECT_FALSE(completed);
}

TEST(TransformTweenTargets, KillTargetStopsTheTransformsTweens) {
    test::Harness harness;
    eng::Transform& a = harness.scene().Create("A").transform();
    eng::Transform& b = harness.scene().Create("B").transform();
    eng::tween::Scale(a, 3.0f, 0.5f);
    eng::tween::LocalMove(a, {1, 0, 0}, 0.5f);
    // The same kind of tween on a second transform, to show that killing goes by target and not by
    // kind.
    eng::tween::Scale(b, 3.0f, 0.5f);
    harness.StepFrames(10);
    // The transform's address is the key, and the result is the number of tweens stopped: the
    // scale and the move of a, but not the scale of b.
    EXPECT_EQ(harness.engine().tweens().KillTarget(&a), 2);
    // After 10 frames the scale is still on its way to 3. Finding the same value a second later
    // shows that a kill leaves the object where it is, without jumping to the end or back to the
    // start.
    const Vec3 held = a.LocalScale();
    harness.AdvanceSeconds(1.0);
    EXPECT_EQ(a.LocalScale(), held);
    EXPECT_EQ(b.LocalScale(), Vec3{3.0f});
}

}  // namespace
