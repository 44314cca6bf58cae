// Spins, bursts, wobbles and the squash and stretch, timed at 64 frames a second where a
// frame is exactly 1/64 s, so the phases add up without rounding.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "support/harness.h"
#include "world/decorations/object_rotation.h"
#include "world/decorations/position_wobble.h"
#include "world/decorations/trailer_animation_in_tier.h"

namespace {

using eng::Quat;
using eng::Vec3;

// Serves as the harness rate and as the tests' unit of one second, so Frames(2 * kHz) runs for two
// seconds. A float holds 1/64 exactly because it is a power of two, which is not true of 1/60.
constexpr int kHz = 64;
constexpr float kFrame = 1.0f / kHz;

// The same rotation (either sign of the quaternion).
void ExpectSameRotation(const Quat& got, const Quat& want, float tolerance = 1e-4f) {
    // The dot product of two unit quaternions is the cosine of half the angle between them, so the
    // tolerance is not an angle: 1e-4 lets through about 1.6 degrees and 1e-3 about 5 degrees.
    EXPECT_NEAR(std::fabs(glm::dot(got, want)), 1.0f, tolerance)
        << "got " << got.w << " " << got.x << " " << got.y << " " << got.z;
}

class MotionTest : public ::testing::Test {
protected:
    void Frames(int n) { harness.StepFrames(n); }
    test::Harness harness{kHz};
};

using ObjectRotationTest = MotionTest;

TEST_F(ObjectRotationTest, SpinsAboutItsOwnNegativeAxisAfterItsRotation) {
    struct Case {
        ObjectRotation::AxisRotation axis;
        Vec3 own;
    };
    const std::vector<Case> cases = {
        {ObjectRotation::AxisRotation::xRotation, {-1, 0, 0}},
        {ObjectRotation::AxisRotation::yRotation, {0, -1, 0}},
        {ObjectRotation::AxisRotation::zRotation, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.axis));
        eng::SceneObject& spinner = harness.scene().Create("Spinner");
        eng::SceneObject& wheel = harness.scene().Create("Wheel", &spinner);
        // A tilted start makes the order of multiplication matter. From an unrotated start, a spin
        // about the wheel's own axis would look the same as one about its parent's axis.
        const Quat start = eng::EulerToQuat({0, 30, 10});
        wheel.transform().SetLocalRotation(start);
        auto& rotation = spinner.AddComponent<ObjectRotation>();
        // The component sits on the parent and turns the object it is given, not its own holder.
        rotation.objectToRotate = &wheel;
        rotation.rotationAxis = c.axis;
        rotation.speed = 90.0f;
        Frames(kHz);
        // A quarter turn in one second, about the wheel's own axis.
        ExpectSameRotation(wheel.transform().LocalRotation(),
                           start * glm::angleAxis(90.0f * eng::kDeg2Rad, c.own));
        harness.scene().Destroy(spinner);
        Frames(1);
    }
}

TEST_F(ObjectRotationTest, SpinFollowsGameTime) {
    eng::SceneObject& wheel = harness.scene().Create("Wheel");
    auto& rotation = wheel.AddComponent<ObjectRotation>();
    rotation.objectToRotate = &wheel;
    rotation.rotationAxis = ObjectRotation::AxisRotation::yRotation;
    rotation.speed = 90.0f;
    // The time scale is global, so it is set back to 1 before the test ends; otherwise the tests
    // after this one would run slowed. One real second at half speed gives 90 * 0.5 = 45 degrees.
    eng::Time::SetTimeScale(0.5f);
    Frames(kHz);
    eng::Time::SetTimeScale(1.0f);
    ExpectSameRotation(wheel.transform().LocalRotation(),
                       glm::angleAxis(45.0f * eng::kDeg2Rad, Vec3(0, -1, 0)), 1e-3f);
}

TEST_F(ObjectRotationTest, BurstsAlternateInRealTimeEvenWhenTheGameIsSlowed) {
    // The slowed pass separates the two clocks: pauses and bursts keep their 5 s and 2 s, while
    // the angle turned in a burst shrinks with the scale.
    for (float scale : {1.0f, 0.25f}) {
        SCOPED_TRACE(scale);
        eng::Time::SetTimeScale(scale);
        eng::SceneObject& holder = harness.scene().Create("Holder");
        eng::SceneObject& wheel = harness.scene().Create("Wheel", &holder);
        auto& rotation = holder.AddComponent<ObjectRotation>();
        rotation.objectToRotate = &wheel;
        rotation.rotationAxis = ObjectRotation::AxisRotation::zRotation;
        rotation.speed = 90.0f;
        rotation.useIntervall = true;

        // The first pause: 5 s as the scene left it (shown here), not spinning.
        Frames(5 * kHz - 1);
        EXPECT_TRUE(wheel.ActiveSelf());
        EXPECT_FALSE(rotation.Interval());
        ExpectSameRotation(wheel.transform().LocalRotation(), Quat(1, 0, 0, 0));
        // Frame 320 is the 5 s mark. Checking one frame before it and then on it pins the switch
        // to that exact frame; the later switches are checked the same way.
        Frames(1);
        EXPECT_TRUE(rotation.Interval());
        EXPECT_TRUE(wheel.ActiveSelf());

        // A 2 s burst, spinning at the game's pace.
        Frames(2 * kHz - 1);
        EXPECT_TRUE(wheel.ActiveSelf());
        Frames(1);
        EXPECT_FALSE(rotation.Interval());
        EXPECT_FALSE(wheel.ActiveSelf());
        // 180 degrees at full speed and 45 at a quarter. A single frame of spin is at most 1.4
        // degrees, which the wider tolerance absorbs, so the angle does not depend on whether the
        // switching frame itself spins.
        const float turned = 90.0f * 2.0f * scale;
        ExpectSameRotation(wheel.transform().LocalRotation(),
                           glm::angleAxis(turned * eng::kDeg2Rad, Vec3(0, 0, -1)), 1e-3f);

        // Hidden for 5 s, then shown and spinning again.
        Frames(5 * kHz - 1);
        EXPECT_FALSE(wheel.ActiveSelf());
        Frames(1);
        EXPECT_TRUE(wheel.ActiveSelf());
        EXPECT_TRUE(rotation.Interval());
        // The timer starts again from zero at the switch, on the same frame that shows the wheel.
        EXPECT_FLOAT_EQ(rotation.CurrentTime(), 0.0f);

        harness.scene().Destroy(holder);
        Frames(1);
    }
    eng::Time::SetTimeScale(1.0f);
}

TEST_F(ObjectRotationTest, WithoutAnObjectTheBurstsStillKeepTime) {
    // objectToRotate is left unset, so the timing must work without touching an object.
    auto& rotation = harness.scene().Create("Lonely").AddComponent<ObjectRotation>();
    rotation.useIntervall = true;
    rotation.speed = 30.0f;
    Frames(5 * kHz);
    EXPECT_TRUE(rotation.Interval());

    // A spinning object removed mid-burst is let go.
    eng::SceneObject& wheel = harness.scene().Create("Wheel");
    rotation.objectToRotate = &wheel;
    // These 10 frames fall within the burst that has just begun. The 3 s that follow take it past
    // its 2 s end but not through the 5 s pause after it, so Interval() has to be false at the
    // end.
    Frames(10);
    harness.scene().Destroy(wheel);
    Frames(3 * kHz);
    // The component must drop its pointer once the wheel is destroyed, since it goes on updating
    // for another 3 s.
    EXPECT_EQ(rotation.objectToRotate, nullptr);
    EXPECT_FALSE(rotation.Interval());
}

using PositionWobbleTest = MotionTest;

TEST_F(PositionWobbleTest, BobsAlongAnEllipseAroundItsRestPlace) {
    eng::SceneObject& parent = harness.scene().Create("Parent");
    parent.transform().SetPosition({100, 0, 0});
    eng::SceneObject& buoy = harness.scene().Create("Buoy", &parent);
    const Vec3 rest{1, 2, 3};
    buoy.transform().SetLocalPosition(rest);
    auto& wobble = buoy.AddComponent<PositionWobble>();
    // The rest place is taken when the component is added, before a frame has run, so the position
    // has to be set first.
    EXPECT_EQ(wobble.BaseLocalPos(), rest);

    // The first frame jumps up by nearly the whole vertical reach (cos 0 = 1).
    Frames(1);
    // The phase advances before the position is written: the first frame already uses 4 / 64 =
    // 0.0625 radians, which puts y at about 3.597 rather than at the full 3.6.
    EXPECT_NEAR(buoy.transform().LocalPosition().y, rest.y + 1.6f * std::cos(4.0f * kFrame), 1e-5f);
    EXPECT_GT(buoy.transform().LocalPosition().y, rest.y + 1.59f);

    // Frames since enabling: the phase is 4 radians a second.
    int stepped = 1;
    // These are totals since enabling, and the loop steps the difference, here 1, 14, 84 and 201
    // frames. The list therefore has to stay in rising order.
    for (int frames : {2, 16, 100, 301}) {
        SCOPED_TRACE(frames);
        Frames(frames - stepped);
        stepped = frames;
        // After 16 frames the phase is exactly 1 radian; after 301 it is about 18.8, nearly three
        // full turns, so drift would show.
        const float phase = 4.0f * frames * kFrame;
        const Vec3 at = buoy.transform().LocalPosition();
        EXPECT_NEAR(at.x, rest.x + 2.1f * std::sin(phase), 1e-4f);
        EXPECT_NEAR(at.y, rest.y + 1.6f * std::cos(phase), 1e-4f);
        EXPECT_FLOAT_EQ(at.z, rest.z);
    }
    // The parent carries it along; the wobble stays in local space.
    EXPECT_NEAR(buoy.transform().Position().x, 100.0f + buoy.transform().LocalPosition().x, 1e-4f);
}

TEST_F(PositionWobbleTest, PhaseAdvancesWithGameTimeAndSpeed) {
    struct Case {
        float speed, x, y, scale;
        int frames;
    };
    // The phases come to 2, 1, 1 and 0 radians. With time stopped the buoy still does not sit at
    // its rest place: at phase 0 the sine is 0 but the cosine is 1, so it stands a full
    // wobbleYAmount above it.
    const std::vector<Case> cases = {
        {4.0f, 2.1f, 1.6f, 1.0f, 32},
        {1.0f, 0.5f, 3.0f, 1.0f, 64},
        {2.0f, 1.0f, 1.0f, 0.5f, 64},
        {3.0f, 1.0f, 1.0f, 0.0f, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        eng::Time::SetTimeScale(c.scale);
        eng::SceneObject& buoy = harness.scene().Create("Buoy");
        auto& wobble = buoy.AddComponent<PositionWobble>();
        wobble.speed = c.speed;
        wobble.wobbleXAmount = c.x;
        wobble.wobbleYAmount = c.y;
        Frames(c.frames);
        const float phase = c.speed * c.frames * kFrame * c.scale;
        // Time() is the phase in radians with speed already multiplied in, not seconds, which is
        // why it goes straight into the sine and cosine below.
        EXPECT_NEAR(wobble.Time(), phase, 1e-3f);
        EXPECT_NEAR(buoy.transform().LocalPosition().x, c.x * std::sin(wobble.Time()), 1e-5f);
        EXPECT_NEAR(buoy.transform().LocalPosition().y, c.y * std::cos(wobble.Time()), 1e-5f);
        harness.scene().Destroy(buoy);
    }
    eng::Time::SetTimeScale(1.0f);
}

TEST_F(PositionWobbleTest, DisablingReturnsExactlyToRestAndPausingHolds) {
    eng::SceneObject& buoy = harness.scene().Create("Buoy");
    // Values such as 0.3 and -7.1 have no exact binary form, and the checks below compare exactly.
    // The stored rest place has to be put back as it was; subtracting the current offset could
    // leave a rounding error.
    const Vec3 rest{0.3f, -7.1f, 2.2f};
    buoy.transform().SetLocalPosition(rest);
    auto& wobble = buoy.AddComponent<PositionWobble>();
    Frames(37);

    // Pausing keeps both the place and the phase, unlike disabling, which resets both.
    wobble.Pause(true);
    const Vec3 held = buoy.transform().LocalPosition();
    const float phase = wobble.Time();
    Frames(20);
    EXPECT_EQ(buoy.transform().LocalPosition(), held);
    EXPECT_FLOAT_EQ(wobble.Time(), phase);
    wobble.Pause(false);
    Frames(5);
    EXPECT_NE(buoy.transform().LocalPosition(), held);

    // The return to rest happens within the call, with no frame needed, and the phase goes back to
    // zero for the next start.
    wobble.SetEnabled(false);
    EXPECT_EQ(buoy.transform().LocalPosition(), rest);
    EXPECT_FLOAT_EQ(wobble.Time(), 0.0f);
    Frames(10);
    EXPECT_EQ(buoy.transform().LocalPosition(), rest);

    // Enabling again takes wherever it stands now as its rest place.
    const Vec3 moved{5, 5, 5};
    // Moved while the wobble is off, because a running one rewrites x and y from its stored rest
    // place on the next frame.
    buoy.transform().SetLocalPosition(moved);
    wobble.SetEnabled(true);
    EXPECT_EQ(wobble.BaseLocalPos(), moved);
    buoy.SetActive(false);
    EXPECT_EQ(buoy.transform().LocalPosition(), moved);
}

class TrailerTest : public ::testing::Test {
protected:
    void Frames(int n) { harness.StepFrames(n); }
    // 60 Hz here: the three steps (0.1, 0.2, 0.2 s) are whole frames.
    test::Harness harness{60};
};

void ExpectScale(const eng::SceneObject& o, const Vec3& want, float tolerance = 1e-4f) {
    const Vec3 s = o.transform().LocalScale();
    EXPECT_NEAR(s.x, want.x, tolerance);
    EXPECT_NEAR(s.y, want.y, tolerance);
    EXPECT_NEAR(s.z, want.z, tolerance);
}

TEST_F(TrailerTest, StretchesSquashesAndSettlesEachTimeItIsEnabled) {
    eng::SceneObject& item = harness.scene().Create("Item");
    // Starting at 2 shows that the first step begins from the current scale and not from an
    // assumed 1.
    item.transform().SetLocalScale(Vec3(2.0f));
    auto& trailer = item.AddComponent<TrailerAnimationInTier>();
    // Adding the component starts the animation at once, before a frame has run.
    EXPECT_TRUE(trailer.Animation().IsActive());

    // From whatever scale it has; half way through the first step with InOutQuad is half way.
    Frames(1 + 3);
    // The first frame after a start makes no progress, hence the 1 + in the frame counts. Three
    // more are half of the 0.1 s step, which is 6 frames at 60 Hz, and InOutQuad at one half is
    // one half, so the scale is the plain average.
    ExpectScale(item, (Vec3(2.0f) + TrailerAnimationInTier::kStretch) * 0.5f);
    Frames(3);
    ExpectScale(item, TrailerAnimationInTier::kStretch);
    Frames(12);
    ExpectScale(item, TrailerAnimationInTier::kSquash);
    Frames(12);
    ExpectScale(item, Vec3(1.0f));
    EXPECT_FALSE(trailer.Animation().IsActive());

    // Switched off and on mid-way: starts over from where it stands, with no second
    // animation pulling against it.
    item.SetActive(false);
    // The 8 frames of progress after this are the 6 of the stretch and 2 of the 12 of the squash,
    // so the second restart catches the scale between the two.
    item.SetActive(true);
    Frames(1 + 8);
    item.SetActive(false);
    item.SetActive(true);
    const Vec3 from = item.transform().LocalScale();
    Frames(1 + 6);
    ExpectScale(item, TrailerAnimationInTier::kStretch);
    Frames(24);
    ExpectScale(item, Vec3(1.0f));
    // Confirms that the restart had some way to go; if it had begun at kStretch, reaching it would
    // prove nothing.
    EXPECT_NE(from, TrailerAnimationInTier::kStretch);
}

TEST_F(TrailerTest, RemovedMidAnimationLeavesNothingRunning) {
    eng::SceneObject& item = harness.scene().Create("Item");
    auto& trailer = item.AddComponent<TrailerAnimationInTier>();
    // A copy of the handle, since the component it came from goes away with the item and must not
    // be asked afterwards.
    const eng::Sequence animation = trailer.Animation();
    // Still inside the first step, so the animation is running when its target is removed.
    Frames(5);
    harness.scene().Destroy(item);
    Frames(2);
    EXPECT_FALSE(animation.IsActive());
}

}  // namespace
