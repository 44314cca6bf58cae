// Transforms: directions under the rotation convention, world pose through a parent chain,
// parenting that keeps or drops the world pose, turning about a point, looking at a target,
// sibling order.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "support/harness.h"

namespace {

// Checks transform results against values worked out by hand or by a second route, such as a
// matrix against a point conversion. Positions and rotations go through two helpers that share
// this tolerance. Where a parent matters, MakeParent supplies one whose turn, offset and uneven
// scale all affect the result, so an error in order or inversion cannot cancel out. The later
// tests leave the maths for the hierarchy: a parent scaled to nothing, the order of siblings, and
// parent links that would form a loop.
constexpr float kTol = 1e-4f;

// A failure is reported at a line in this helper, not at the caller's, so the label is what tells
// cases in a loop apart.
void ExpectNear(const eng::Vec3& actual, const eng::Vec3& expected, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, kTol) << what;
    EXPECT_NEAR(actual.y, expected.y, kTol) << what;
    EXPECT_NEAR(actual.z, expected.z, kTol) << what;
}

// Same rotation (q and -q are the same turn).
void ExpectSameRotation(const eng::Quat& actual, const eng::Quat& expected) {
    EXPECT_NEAR(std::fabs(glm::dot(actual, expected)), 1.0f, kTol);
}

class Transforms : public ::testing::Test {
protected:
    test::Harness h;
    eng::Scene& scene = h.scene();

    // A parent with a turn, an offset and an uneven scale, so mistakes in any part show.
    eng::SceneObject& MakeParent(const char* name = "Parent") {
        auto& p = scene.Create(name);
        p.transform().SetLocalPosition({10, 0, 5});
        p.transform().SetLocalEulerAngles({0, 90, 0});
        p.transform().SetLocalScale({2, 3, 4});
        return p;
    }
};

TEST_F(Transforms, ForwardFollowsPitchAndYaw) {
    struct Case {
        float pitch, yaw;
    };
    // Roll is zero and no pitch reaches 90 degrees, so forward is never parallel to up and the
    // cross product used for Right always has a length.
    const Case cases[] = {{0, 0}, {0, 90}, {0, -45}, {30, 0}, {56.33f, -45}, {-20, 200}};
    auto& o = scene.Create("o");
    for (const Case& c : cases) {
        o.transform().SetEulerAngles({c.pitch, c.yaw, 0});
        float p = c.pitch * eng::kDeg2Rad, w = c.yaw * eng::kDeg2Rad;
        std::string what = std::to_string(c.pitch) + "," + std::to_string(c.yaw);
        // Yaw 90 alone gives (1, 0, 0). Pitch 30 alone gives y = -0.5, so a positive pitch looks
        // down.
        ExpectNear(o.transform().Forward(),
                   {std::cos(p) * std::sin(w), -std::sin(p), std::cos(p) * std::cos(w)}, what);
        ExpectNear(o.transform().Right(),
                   glm::cross(eng::kUp, o.transform().Forward()) /
                       glm::length(glm::cross(eng::kUp, o.transform().Forward())),
                   what);
    }
}

TEST_F(Transforms, WorldPoseComesThroughTheParentChain) {
    auto& parent = MakeParent();
    auto& child = scene.Create("Child", &parent);
    child.transform().SetLocalPosition({1, 1, 1});
    // Scale (2,3,4), then yaw 90 turns +x to -z and +z to +x, then the offset.
    ExpectNear(child.transform().Position(), {10 + 4, 3, 5 - 2});
    // Setting a world position has to undo offset, turn and scale in that order. Here (-10, 0, -5)
    // from the parent turns back to (5, 0, -10) and divides by (2, 3, 4) to a local (2.5, 0,
    // -2.5).
    child.transform().SetPosition({0, 0, 0});
    ExpectNear(child.transform().Position(), {0, 0, 0});
    // A local position is a point in the parent's space, so the parent's own conversion must give
    // the same world point.
    ExpectNear(parent.transform().TransformPoint(child.transform().LocalPosition()), {0, 0, 0});

    auto& grandchild = scene.Create("Grandchild", &child);
    grandchild.transform().SetLocalPosition({0.5f, -2, 3});
    // A tilted object under an uneven scale is sheared, which no single position, rotation and
    // scale can express. The conversions therefore have to go through the whole chain, both ways.
    grandchild.transform().SetLocalEulerAngles({10, 20, 30});
    eng::Vec3 p{1, 2, 3};
    eng::Vec3 world = grandchild.transform().TransformPoint(p);
    ExpectNear(grandchild.transform().InverseTransformPoint(world), p);
    // The fourth component is 1 so that the matrix applies its offset too.
    eng::Vec4 viaMatrix = grandchild.transform().LocalToWorldMatrix() * eng::Vec4(p, 1);
    ExpectNear(eng::Vec3(viaMatrix), world);
    eng::Vec4 back = grandchild.transform().WorldToLocalMatrix() * eng::Vec4(world, 1);
    ExpectNear(eng::Vec3(back), p);
}

TEST_F(Transforms, ReparentingKeepsOrDropsTheWorldPose) {
    for (bool keep : {true, false}) {
        auto& parent = MakeParent(keep ? "KeepParent" : "DropParent");
        auto& item = scene.Create("Item");
        item.transform().SetLocalPosition({1, 2, 3});
        item.transform().SetLocalEulerAngles({0, 30, 0});
        item.transform().SetLocalScale({2, 2, 2});
        // Read before the parent changes, since these are what the keep case must still show.
        eng::Vec3 worldBefore = item.transform().Position();
        eng::Quat rotationBefore = item.transform().Rotation();

        item.SetParent(&parent, keep);
        if (keep) {
            ExpectNear(item.transform().Position(), worldBefore, "keep");
            ExpectSameRotation(item.transform().Rotation(), rotationBefore);
            ExpectNear(item.transform().LossyScale(), {2, 2, 2}, "keep");
        } else {
            // Dropping the world pose leaves the local numbers alone and lets the object jump to
            // wherever the parent puts them.
            ExpectNear(item.transform().LocalPosition(), {1, 2, 3}, "drop");
            ExpectSameRotation(item.transform().LocalRotation(), eng::EulerToQuat({0, 30, 0}));
            ExpectNear(item.transform().Position(), parent.transform().TransformPoint({1, 2, 3}),
                       "drop");
        }
        // Back to the root, keeping the pose, gives the original local values again.
        item.SetParent(nullptr, true);
        // Without keep the object really moved: local (1, 2, 3) under this parent is (22, 6, 3) in
        // the world, and that is what it takes back to the root.
        if (keep)
            ExpectNear(item.transform().LocalPosition(), {1, 2, 3}, "back");
    }
}

TEST_F(Transforms, RotateAroundTurnsPositionAndOrientation) {
    auto& o = scene.Create("o");
    o.transform().SetPosition({2, 0, 0});
    // The offset from the pivot, (1, 0, 0), turns to (0, 0, -1); adding the pivot back gives (1,
    // 0, -1).
    o.transform().RotateAround({1, 0, 0}, eng::kUp, 90);
    // A positive turn about up takes +z toward +x, so +x goes to -z.
    ExpectNear(o.transform().Position(), {1, 0, -1});
    // The object turns with its path: forward started at +z and now points along +x.
    ExpectNear(o.transform().Forward(), {1, 0, 0});

    // Increments add up to one turn, as a tween applying (a - last) each step does.
    auto& stepped = scene.Create("stepped");
    stepped.transform().SetPosition({3, 1, 2});
    auto& once = scene.Create("once");
    once.transform().SetPosition({3, 1, 2});
    // Nine turns of 5 degrees, each applied to the pose the last one left, must match a single
    // turn of 45.
    for (int i = 0; i < 9; ++i)
        stepped.transform().RotateAround({1, 0, 1}, eng::kUp, 5);
    once.transform().RotateAround({1, 0, 1}, eng::kUp, 45);
    ExpectNear(stepped.transform().Position(), once.transform().Position());
    ExpectSameRotation(stepped.transform().Rotation(), once.transform().Rotation());

    // Under a parent the world pose still turns about the world point.
    auto& parent = MakeParent();
    auto& child = scene.Create("child", &parent);
    child.transform().SetPosition({2, 0, 0});
    child.transform().RotateAround({1, 0, 0}, eng::kUp, 90);
    ExpectNear(child.transform().Position(), {1, 0, -1});
}

TEST_F(Transforms, LookAtPointsForwardAtTheTarget) {
    auto& o = scene.Create("o");
    o.transform().SetPosition({1, 1, 1});
    o.transform().LookAt(eng::Vec3{1, 1, -5});
    ExpectNear(o.transform().Forward(), {0, 0, -1});
    ExpectNear(o.transform().Up(), {0, 1, 0});
    // (180, 0, 180) would describe the same orientation, so this also fixes which angles are read
    // back: a pure yaw.
    ExpectNear(o.transform().EulerAngles(), {0, 180, 0});

    // The target lies along -x, a yaw of -90, which reads back as 270.
    o.transform().LookAt(eng::Vec3{-3, 1, 1});
    ExpectNear(o.transform().EulerAngles(), {0, 270, 0});  // read back in [0, 360)

    eng::Quat before = o.transform().Rotation();
    o.transform().LookAt(o.transform().Position());  // no direction: nothing changes
    ExpectSameRotation(o.transform().Rotation(), before);

    // The direction is parallel to the world up, and their cross product has no length to build a
    // right axis from. Passing another up vector settles the roll.
    o.transform().LookAt(eng::Vec3{1, 6, 1}, eng::kForward);  // straight up, up given
    ExpectNear(o.transform().Forward(), {0, 1, 0});
    EXPECT_FALSE(std::isnan(o.transform().Rotation().w));
}

TEST_F(Transforms, RotateInOwnAxesOrWorldAxes) {
    auto& o = scene.Create("o");
    o.transform().SetEulerAngles({0, 90, 0});
    // At yaw 90 the object's own right is world -z, and turning about it tips forward from +x
    // straight down.
    o.transform().Rotate(eng::Vec3{90, 0, 0}, eng::Space::Self);  // pitch down about own right
    ExpectNear(o.transform().Forward(), {0, -1, 0});
    // Rotate adds to the current orientation, so the start is set again for the second half.
    o.transform().SetEulerAngles({0, 90, 0});
    // Forward already lies along world x, the axis of this turn, and stays put; up swings from +y
    // to +z.
    o.transform().Rotate(eng::Vec3{90, 0, 0}, eng::Space::World);  // about world x
    ExpectNear(o.transform().Forward(), {1, 0, 0});
    ExpectNear(o.transform().Up(), {0, 0, 1});
}

TEST_F(Transforms, CollapsedParentGivesFiniteChildPose) {
    auto& parent = scene.Create("Number");
    // A scale of zero has no inverse, so any step that divides by it would give infinity or NaN.
    // The checks ask for finite numbers and leave open which ones.
    parent.transform().SetLocalScale({0, 0, 0});
    auto& child = scene.Create("Digit", &parent);
    child.transform().SetPosition({4, 5, 6});
    // Keeping the world pose while leaving the parent works out new local values from the
    // collapsed chain.
    child.SetParent(nullptr, true);
    for (float v : {child.transform().LocalPosition().x, child.transform().LocalScale().x}) {
        EXPECT_TRUE(std::isfinite(v));
    }
    eng::Mat4 m = parent.transform().WorldToLocalMatrix();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_TRUE(std::isfinite(m[i][j]));
}

TEST_F(Transforms, SiblingOrder) {
    auto& parent = scene.Create("Content");
    // Holds the children in order of creation and does not follow the moves: kids[0] is always
    // "a". The current order is what names() reads.
    std::vector<eng::SceneObject*> kids;
    for (const char* n : {"a", "b", "c", "d"})
        kids.push_back(&scene.Create(n, &parent));
    auto names = [&] {
        std::string s;
        for (int i = 0; i < parent.ChildCount(); ++i)
            s += parent.Child(i)->Name();
        return s;
    };
    // The index is the place after the move: d lands at 1 and pushes b and c back.
    kids[3]->SetSiblingIndex(1);
    EXPECT_EQ(names(), "adbc");
    kids[0]->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(names(), "dbca");
    kids[2]->SetAsFirstSibling();
    EXPECT_EQ(names(), "cdba");
    kids[2]->SetAsLastSibling();
    EXPECT_EQ(names(), "dbac");
    EXPECT_EQ(kids[0]->SiblingIndex(), 2);
    // Four children end at index 3; one past the end gives null.
    EXPECT_EQ(parent.Child(4), nullptr);

    // A moved child goes last under its new parent.
    auto& other = scene.Create("Other");
    scene.Create("x", &other);
    // Leaving closes the gap in the old parent, so "dbac" becomes "dac".
    kids[1]->SetParent(&other);
    EXPECT_EQ(other.Child(1), kids[1]);
    EXPECT_EQ(names(), "dac");
}

TEST_F(Transforms, ParentUnderItsOwnChildIsRefused) {
    auto& a = scene.Create("a");
    auto& b = scene.Create("b", &a);
    int warnings = eng::log::WarningCount();
    // b is a child of a, so this would close a loop, and the next line would make a its own
    // parent. Both calls leave the links as they were and add one warning each.
    a.SetParent(&b);
    a.SetParent(&a);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(eng::log::WarningCount(), warnings + 2);
}

}  // namespace
