// Destroy takes effect at the end of the frame: until then the object is still present (its
// handle alive, lookups find it); afterwards it is gone together with its children, and what
// it owned (routines, tweens on it) stops quietly.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/routine/waits.h"
#include "engine/tween/factories.h"
#include "recorder.h"
#include "support/harness.h"

namespace {

using test::Journal;
using test::Recorder;

class Destruction : public ::testing::Test {
protected:
    // Declared before the harness so that it is destroyed after it; recorders hold on to it while
    // the scene is torn down.
    Journal journal;
    test::Harness h;
    // Refers into h, so it must be initialised after it.
    eng::Scene& scene = h.scene();
};

// Reads another object's liveness from late in the frame, after the destroy call.
struct LateProbe : eng::Component {
    // A handle, not a pointer, because it can still be asked once the object is gone.
    eng::LifeHandle watched;
    bool aliveInLateUpdate = false;
    void LateUpdate() override { aliveInLateUpdate = watched.Alive(); }
};

TEST_F(Destruction, ObjectCountsAsPresentForTheRestOfTheFrame) {
    auto& tile = scene.Create("Tile");
    auto& item = scene.Create("Item", &tile);
    auto& killer = scene.Create("Killer").AddComponent<Recorder>(journal, "killer");
    auto& probe = scene.Create("Probe").AddComponent<LateProbe>();
    // The destroy call comes in Update and the probe looks in LateUpdate of the same frame, so it
    // sees the object between the request and the teardown.
    probe.watched = item.Handle();
    bool foundAfterDestroy = false;
    killer.onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        eng::Destroy(&item);
        foundAfterDestroy = scene.Find("Tile/Item") == &item;
    };
    // Taken before the step, since item itself may no longer be touched afterwards.
    eng::LifeHandle itemHandle = item.Handle();
    h.StepFrames(1);
    EXPECT_TRUE(foundAfterDestroy);
    EXPECT_TRUE(probe.aliveInLateUpdate);
    EXPECT_FALSE(itemHandle.Alive());
    EXPECT_EQ(scene.Find("Tile/Item"), nullptr);
    // The parent's child list must be updated too, not just the lookup by path.
    EXPECT_EQ(tile.ChildCount(), 0);
}

TEST_F(Destruction, ChildrenGoWithTheirParent) {
    auto& root = scene.Create("Board");
    auto& tile = scene.Create("Tile", &root);
    auto& item = scene.Create("Item", &tile);
    eng::LifeHandle tileHandle = tile.Handle();
    eng::LifeHandle itemHandle = item.Handle();
    eng::Destroy(&root);
    // The mark reaches a grandchild at once, before any frame has run, while its handle still
    // counts as alive.
    EXPECT_TRUE(item.IsDestroyPending());
    EXPECT_TRUE(itemHandle.Alive());
    h.StepFrames(1);
    EXPECT_FALSE(tileHandle.Alive());
    EXPECT_FALSE(itemHandle.Alive());
    EXPECT_EQ(scene.RootCount(), 0);
}

TEST_F(Destruction, RepeatedAndOverlappingDestroysRunHooksOnce) {
    auto& parent = scene.Create("Parent");
    auto& child = scene.Create("Child", &parent);
    scene.Create("Other").AddComponent<Recorder>(journal, "other");
    parent.AddComponent<Recorder>(journal, "parent");
    child.AddComponent<Recorder>(journal, "child");
    // Drops what creating the objects wrote, so the counts cover only the destruction.
    journal.clear();
    // The child is reached twice, by its own request and through its parent, and the parent is
    // asked for twice; each hook must still run once.
    eng::Destroy(&child);
    eng::Destroy(&parent);
    eng::Destroy(&parent);
    h.StepFrames(1);
    auto count = [&](const std::string& entry) {
        return std::count(journal.begin(), journal.end(), entry);
    };
    EXPECT_EQ(count("child.OnDestroy"), 1);
    EXPECT_EQ(count("parent.OnDestroy"), 1);
    EXPECT_EQ(count("other.OnDestroy"), 0);
}

TEST_F(Destruction, DestroyFromADestroyHookIsDoneTheSameFrame) {
    auto& first = scene.Create("First");
    auto& second = scene.Create("Second");
    eng::LifeHandle secondHandle = second.Handle();
    first.AddComponent<Recorder>(journal, "first").onDestroy = [&](Recorder&) {
        eng::Destroy(&second);
    };
    eng::Destroy(&first);
    h.StepFrames(1);
    // The hook asks for this destroy while the end-of-frame teardown is already under way, so that
    // pass has to take in requests made during it rather than leave them for the next frame.
    EXPECT_FALSE(secondHandle.Alive());
}

TEST_F(Destruction, DestroyedComponentStaysFindableUntilTheEndOfTheFrame) {
    auto& o = scene.Create("o");
    auto& r = o.AddComponent<Recorder>(journal, "r");
    eng::LifeHandle handle = r.Handle();
    eng::Destroy(&r);
    EXPECT_EQ(o.GetComponent<Recorder>(), &r);
    EXPECT_TRUE(r.IsDestroyPending());
    h.StepFrames(1);
    EXPECT_FALSE(handle.Alive());
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    // Destroying a component leaves its object alone.
    EXPECT_TRUE(o.Handle().Alive());
}

TEST_F(Destruction, RoutinesOfADestroyedComponentStop) {
    auto& host = scene.Create("Host").AddComponent<Recorder>(journal, "host");
    int ticks = 0;
    // The counter is a parameter and not a capture: a coroutine keeps its parameters in its own
    // frame, while captures stay in the lambda object.
    auto loop = [](int& counter) -> eng::Routine {
        for (;;) {
            ++counter;
            co_await eng::NextFrame{};
        }
    };
    host.StartRoutine(loop(ticks));
    EXPECT_EQ(ticks, 1);  // ran at once up to its first wait
    h.StepFrames(2);
    EXPECT_EQ(ticks, 3);
    eng::Destroy(&host.gameObject());
    h.StepFrames(1);  // still present during this frame's routine pass
    EXPECT_EQ(ticks, 4);
    // Further frames add nothing, so the routine is gone and not merely late.
    h.StepFrames(3);
    EXPECT_EQ(ticks, 4);
}

TEST_F(Destruction, TweenOnADestroyedObjectDiesQuietly) {
    auto& o = scene.Create("Mover");
    eng::Transform* t = &o.transform();
    bool completed = false;
    // Getter and setter use the bare pointer t, so the tween must not call them once the transform
    // is gone. The handle passed to SetTarget is what tells it.
    eng::Tween tween = eng::tween::To<float>([t] { return t->LocalPosition().x; },
                                             [t](float x) {
                                                 t->SetLocalPosition({x, 0, 0});
                                             },
                                             5.0f, 1.0f)
                           .SetTarget(t, t->Handle())
                           .OnComplete([&] { completed = true; });
    h.StepFrames(3);
    eng::Destroy(&o);
    // Together with the first 3 frames this is past the tween's 60, so a tween that had lived on
    // would have completed by now.
    h.StepFrames(70);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(Destruction, ReparentingIntoAnObjectBeingTornDownIsRefused) {
    auto& doomed = scene.Create("Doomed");
    auto& survivor = scene.Create("Survivor");
    doomed.AddComponent<Recorder>(journal, "doomed").onDestroy = [&](Recorder& self) {
        // Runs while the new parent is being torn down; if accepted, the survivor would hang under
        // an object that is about to vanish.
        survivor.SetParent(&self.gameObject());
    };
    eng::LifeHandle survivorHandle = survivor.Handle();
    int warningsBefore = eng::log::WarningCount();
    eng::Destroy(&doomed);
    h.StepFrames(1);
    EXPECT_TRUE(survivorHandle.Alive());
    // The refused call leaves the survivor a root, as it was.
    EXPECT_EQ(survivor.Parent(), nullptr);
    EXPECT_GT(eng::log::WarningCount(), warningsBefore);
}

}  // namespace
