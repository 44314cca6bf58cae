// Finding components by type (base types included, in component order) on an object, its
// children and its parents, and objects by path.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene.h"
#include "support/harness.h"

namespace {

// Looks up components by type and objects by path, and compares the pointers found with the
// references handed out when the tree was built. Bounce and Shake share the base Clicky, so a
// search for Clicky has to match both, while Label is unrelated and must be passed over. Each test
// builds its own small tree in the fixture's scene, then varies the starting object, the direction
// of the search or the active state.
struct Clicky : eng::Component {};
struct Bounce : Clicky {};
struct Shake : Clicky {};
struct Label : eng::Component {};

class Lookup : public ::testing::Test {
protected:
    test::Harness h;
    // Bound from h, so it has to be declared after it.
    eng::Scene& scene = h.scene();
};

TEST_F(Lookup, BaseTypeFindsDerivedComponentsInComponentOrder) {
    auto& item = scene.Create("Item");
    auto& shake = item.AddComponent<Shake>();
    // A Label between the two matches shows that a component of another type is skipped and does
    // not end the search.
    item.AddComponent<Label>();
    auto& bounce = item.AddComponent<Bounce>();
    EXPECT_EQ(item.GetComponent<Clicky>(), &shake);
    EXPECT_EQ(item.GetComponents<Clicky>(), (std::vector<Clicky*>{&shake, &bounce}));
    EXPECT_EQ(item.GetComponent<Bounce>(), &bounce);
    // Everything derives from Component, so this asks for the first in the list: the first one
    // added, with nothing built in ahead of it.
    EXPECT_EQ(item.GetComponent<eng::Component>(), &shake);
    EXPECT_TRUE(item.GetComponents<Label>().size() == 1);
}

TEST_F(Lookup, ChildrenSearchIsDepthFirstAndSkipsInactiveUnlessAsked) {
    // Button
    //   Icon (inactive)   Label a
    //     Deep            Label b
    //   Text              Label c
    auto& button = scene.Create("Button");
    auto& icon = scene.Create("Icon", &button);
    auto& deep = scene.Create("Deep", &icon);
    auto& text = scene.Create("Text", &button);
    auto& a = icon.AddComponent<Label>();
    auto& b = deep.AddComponent<Label>();
    auto& c = text.AddComponent<Label>();
    // This also hides Deep, which is still active in its own right, and leaves c as the one label
    // a plain search can reach.
    icon.SetActive(false);

    EXPECT_EQ(button.GetComponentInChildren<Label>(), &c);
    EXPECT_EQ(button.GetComponentInChildren<Label>(true), &a);
    EXPECT_EQ(button.GetComponentsInChildren<Label>(), (std::vector<Label*>{&c}));
    EXPECT_EQ(button.GetComponentsInChildren<Label>(true), (std::vector<Label*>{&a, &b, &c}));
    // Searching from an inactive object finds nothing unless inactive ones are included.
    EXPECT_EQ(icon.GetComponentInChildren<Label>(), nullptr);
    // The parent search begins at the object itself, so it gives Deep's own label b and not a on
    // Icon.
    EXPECT_EQ(deep.GetComponentInParent<Label>(true), &b);
    EXPECT_EQ(text.GetComponentInParent<Clicky>(), nullptr);
}

TEST_F(Lookup, OwnComponentComesBeforeChildrenAndParentSearchClimbs) {
    auto& root = scene.Create("Root");
    auto& child = scene.Create("Child", &root);
    auto& onRoot = root.AddComponent<Bounce>();
    auto& onChild = child.AddComponent<Bounce>();
    EXPECT_EQ(root.GetComponentInChildren<Bounce>(), &onRoot);
    EXPECT_EQ(child.GetComponentInParent<Bounce>(), &onChild);
    EXPECT_EQ(child.GetComponentInParent<Shake>(), nullptr);
    child.RemoveComponent(onChild);
    // The same query gave the child's own component a moment ago; with that removed it climbs to
    // the root's.
    EXPECT_EQ(child.GetComponentInParent<Bounce>(), &onRoot);
    EXPECT_EQ(scene.FindComponent<Bounce>(), &onRoot);
}

TEST_F(Lookup, PathsTryEverySiblingOfTheSameName) {
    auto& canvas = scene.Create("Canvas");
    auto& first = scene.Create("Panel", &canvas);
    auto& second = scene.Create("Panel", &canvas);
    scene.Create("Title", &first);
    auto& play = scene.Create("Play", &second);
    // Path lookup ignores the active state: Play sits under this inactive panel and is still
    // expected.
    second.SetActive(false);

    struct PathCase {
        const char* path;
        eng::SceneObject* expected;
    };
    // "Canvas/Panel/Play" must back out of the first Panel, which has no Play, and try the second.
    // Leading, doubled and trailing slashes make no difference, and a scene path has to begin at a
    // root, so "Panel/Play" finds nothing.
    const PathCase cases[] = {
        {"Canvas/Panel/Play", &play},
        {"Canvas/Panel", &first},
        {"/Canvas//Panel/Play/", &play},
        {"Canvas/Missing", nullptr},
        {"", nullptr},
        {"Panel/Play", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scene.Find(c.path), c.expected) << c.path;
    // From an object the path is relative and leaves out the object's own name.
    EXPECT_EQ(canvas.Find("Panel/Play"), &play);
    EXPECT_EQ(h.FindObject("Canvas/Panel/Title"), first.Find("Title"));
}

}  // namespace
