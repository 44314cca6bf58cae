// Component life cycle: which hooks run, in which order, for the ways an object can be made,
// switched on and off, and removed.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "recorder.h"
#include "support/harness.h"

namespace {

using test::Journal;
using test::Recorder;

// Drives objects through scripted changes in a harness-run engine and compares the hooks heard by
// Recorder components with an exact expected list. World joins the shared journal to the harness,
// and its two helpers build objects and recorders that write into that journal. Each table case
// hands a fresh World to its action, which may push "-" as a marker between what happened at once
// and what a later frame brought. The free-standing tests apply the same journal to template
// copies, whose hooks wait for the finished tree, and then turn to the timing of fixed steps.
struct World {
    // Declared first: the engine's teardown still writes into it.
    Journal journal;
    // Members are destroyed in reverse order, so the harness goes while the journal that the
    // recorders hold by reference is still alive.
    test::Harness h;

    eng::SceneObject& Make(const std::string& name, eng::SceneObject* parent = nullptr) {
        return h.scene().Create(name, parent);
    }
    // On an active object Awake and OnEnable are already in the journal when this returns, so
    // extra work set on the returned recorder comes too late for them. Cases that need it in time
    // switch the object off first.
    Recorder& Add(eng::SceneObject& o, const std::string& name) {
        return o.AddComponent<Recorder>(journal, name);
    }
};

// The expected list is the whole journal, markers included, so an extra hook fails a case just as
// a missing one does.
struct LifeCase {
    const char* name;
    std::function<void(World&)> act;
    std::vector<std::string> expected;
};

class LifeCycle : public ::testing::TestWithParam<LifeCase> {};

// The comparison runs while the World is still alive, so hooks written during its teardown never
// count.
TEST_P(LifeCycle, HooksRunInOrder) {
    World w;
    GetParam().act(w);
    EXPECT_EQ(w.journal, GetParam().expected);
}

const LifeCase kLifeCases[] = {
    {"AddedToActiveObjectWakesAtOnceAndStartsInTheFirstFrame",
     [](World& w) {
         w.Add(w.Make("o"), "a");
         // The marker shows that Awake and OnEnable ran inside Add, while Start waited for a
         // frame. The second frame shows that Start is not repeated.
         w.journal.push_back("-");
         w.h.StepFrames(2);
     },
     {"a.Awake", "a.OnEnable", "-", "a.Start", "a.Update", "a.LateUpdate", "a.Update",
      "a.LateUpdate"}},
    {"AddedToInactiveObjectWaitsForActivation",
     [](World& w) {
         auto& o = w.Make("o");
         o.SetActive(false);
         w.Add(o, "a");
         // This frame runs before the marker, yet the expected list begins with the marker: a
         // component on an inactive object hears nothing at all, not even Awake.
         w.h.StepFrames(1);
         w.journal.push_back("-");
         o.SetActive(true);
         w.h.StepFrames(1);
     },
     {"-", "a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
    {"DisabledComponentWakesButNeitherEnablesNorStarts",
     [](World& w) {
         auto& o = w.Make("o");
         o.SetActive(false);
         auto& a = w.Add(o, "a");
         // Disabled while its object is off, the component has never been enabled, so no OnDisable
         // is expected. Activation then brings Awake alone, and the frame after it adds nothing.
         a.SetEnabled(false);
         o.SetActive(true);
         w.h.StepFrames(1);
         w.journal.push_back("-");
         a.SetEnabled(true);
         w.h.StepFrames(1);
     },
     {"a.Awake", "-", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
    {"AwakeAndStartRunOnceWhateverTheToggling",
     [](World& w) {
         auto& o = w.Make("o");
         w.Add(o, "a");
         w.h.StepFrames(1);
         // Off and on again brings OnDisable and OnEnable, but the next frame goes straight to
         // Update because Start has already run.
         o.SetActive(false);
         o.SetActive(true);
         w.h.StepFrames(1);
     },
     {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnEnable",
      "a.Update", "a.LateUpdate"}},
    {"ParentActivationReachesActiveChildrenOnly",
     [](World& w) {
         auto& p = w.Make("p");
         p.SetActive(false);
         auto& c1 = w.Make("c1", &p);
         auto& c2 = w.Make("c2", &p);
         // c2 is off in its own right, whereas c1 is off only through p. Activating p therefore
         // wakes c1 and leaves c2 without a single entry, even when p goes off again. Parents come
         // before children in both directions.
         c2.SetActive(false);
         w.Add(p, "p");
         w.Add(c1, "c1");
         w.Add(c2, "c2");
         p.SetActive(true);
         w.journal.push_back("-");
         p.SetActive(false);
     },
     {"p.Awake", "p.OnEnable", "c1.Awake", "c1.OnEnable", "-", "p.OnDisable", "c1.OnDisable"}},
    {"DestroyRunsDisableForTheWholeTreeBeforeAnyDestroyHook",
     [](World& w) {
         auto& p = w.Make("p");
         auto& c = w.Make("c", &p);
         w.Add(p, "p");
         w.Add(c, "c");
         // Drops the Awake and OnEnable entries, so the list begins with what Destroy causes.
         w.journal.clear();
         // Nothing is written before the marker, so Destroy only schedules the removal. The tree
         // still lives through one full frame, Start to LateUpdate, and is then taken down in two
         // passes, disable before destroy, each with the parent first.
         eng::Destroy(&p);
         w.journal.push_back("-");
         w.h.StepFrames(1);
     },
     {"-", "p.Start", "c.Start", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate",
      "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}},
    {"DestroyHooksOnlyForComponentsThatWereCreated",
     [](World& w) {
         auto& p = w.Make("p");
         auto& sleeping = w.Make("sleeping", &p);
         // Switched off before its recorder is added, so "s" never wakes. A component that had no
         // Awake gets no OnDestroy either, and the list holds p's hooks alone.
         sleeping.SetActive(false);
         w.Add(p, "p");
         w.Add(sleeping, "s");
         w.journal.clear();
         eng::Destroy(&p);
         w.h.StepFrames(1);
     },
     {"p.Start", "p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}},
    {"ComponentAddedDuringUpdateStartsNextFrameBeforeItsUpdate",
     [](World& w) {
         auto& o = w.Make("o");
         auto& a = w.Add(o, "a");
         // b arrives in the middle of the update pass: its Awake and OnEnable run inside a's
         // Update, but it is left out of that frame's LateUpdate. In the next frame b.Start comes
         // ahead of every Update, a's included.
         a.onUpdate = [&w](Recorder& self) {
             // Cleared first so that the second frame's Update does not add another b.
             self.onUpdate = nullptr;
             w.Add(self.gameObject(), "b");
         };
         w.journal.clear();
         w.h.StepFrames(2);
     },
     {"a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate", "b.Start", "a.Update",
      "b.Update", "a.LateUpdate", "b.LateUpdate"}},
    {"DisabledBeforeItsFirstFrameStartsOnlyOnceEnabled",
     [](World& w) {
         auto& o = w.Make("o");
         auto& a = w.Add(o, "a");
         // The component was enabled when added, so OnDisable runs here although Start never has.
         // Start stays pending through the idle frame and runs in the first frame that finds the
         // component enabled, after its second OnEnable.
         a.SetEnabled(false);
         w.h.StepFrames(1);
         w.journal.push_back("-");
         a.SetEnabled(true);
         w.h.StepFrames(1);
     },
     {"a.Awake", "a.OnEnable", "a.OnDisable", "-", "a.OnEnable", "a.Start", "a.Update",
      "a.LateUpdate"}},
    {"OnEnableThatSwitchesItsObjectOffStopsTheRestOfTheObject",
     [](World& w) {
         auto& o = w.Make("o");
         o.SetActive(false);
         auto& a = w.Add(o, "a");
         w.Add(o, "b");
         // Set while the object is still off, hence before a has woken. Activation wakes and
         // enables a, which switches the object off again and so gets its OnDisable; the walk then
         // ends before b, which does not even get Awake.
         a.onEnable = [](Recorder& self) {
             self.onEnable = nullptr;
             self.gameObject().SetActive(false);
         };
         o.SetActive(true);
     },
     {"a.Awake", "a.OnEnable", "a.OnDisable"}},
    {"RemoveComponentRunsItsHooksAtOnce",
     [](World& w) {
         auto& o = w.Make("o");
         auto& a = w.Add(o, "a");
         w.Add(o, "b");
         w.journal.clear();
         // Both closing hooks are written before the marker, unlike Destroy, which leaves them to
         // the frame. The neighbour b starts and updates as usual afterwards.
         o.RemoveComponent(a);
         w.journal.push_back("-");
         w.h.StepFrames(1);
     },
     {"a.OnDisable", "a.OnDestroy", "-", "b.Start", "b.Update", "b.LateUpdate"}},
    {"ComponentRemovingItselfInUpdateIsSafeAndNotCalledAgain",
     [](World& w) {
         auto& o = w.Make("o");
         auto& a = w.Add(o, "a");
         // Removal from inside the component's own Update brings OnDisable and OnDestroy next in
         // the journal; the LateUpdate of the same frame and the whole second frame stay silent.
         a.onUpdate = [](Recorder& self) { self.gameObject().RemoveComponent(self); };
         w.journal.clear();
         w.h.StepFrames(2);
     },
     {"a.Start", "a.Update", "a.OnDisable", "a.OnDestroy"}},
    {"PauseReachesEnabledComponentsOnly",
     [](World& w) {
         auto& o = w.Make("o");
         w.Add(o, "a");
         w.Add(o, "b").SetEnabled(false);
         w.journal.clear();
         // No frame has been stepped, so a hears the pause before it has had Start. Being enabled
         // is what counts, and b hears neither call.
         w.h.engine().NotifyApplicationPause(true);
         w.h.engine().NotifyApplicationPause(false);
     },
     {"a.Pause", "a.Resume"}},
};

// The case name becomes the end of the test name. GoogleTest needs these to be unique and made of
// letters, digits or underscores, so a space in a new case's name would break the suite.
INSTANTIATE_TEST_SUITE_P(Cases, LifeCycle, ::testing::ValuesIn(kLifeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LifeCycleInstantiate, TreeIsWiredBeforeAnyHookRuns) {
    World w;
    // -1 tells "Awake never ran" apart from a search that ran and found nothing.
    int componentsSeenByAwake = -1;
    w.h.engine().templates().Register("Items/Crate", [&](eng::SceneObject& root) {
        auto& a = w.Add(root, "root");
        auto& child = w.h.scene().Create("Lid", &root);
        w.Add(child, "lid");
        // Assigned after Add, this still takes effect because hooks are held back while the
        // builder runs. It is called after the builder has returned, so it captures the test's own
        // counter and no local of the builder.
        a.onAwake = [&componentsSeenByAwake](Recorder& self) {
            componentsSeenByAwake =
                static_cast<int>(self.gameObject().GetComponentsInChildren<Recorder>().size());
        };
        EXPECT_TRUE(w.journal.empty()) << "hooks ran while the template was being built";
    });
    eng::SceneObject* copy = eng::Instantiate("Items/Crate");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Crate");
    // The search includes the object it starts from: root and lid make two.
    EXPECT_EQ(componentsSeenByAwake, 2);
    EXPECT_EQ(w.journal, (Journal{"root.Awake", "root.OnEnable", "lid.Awake", "lid.OnEnable"}));
    // A copy switched off by its caller has had its creation and enable already.
    copy->SetActive(false);
    EXPECT_EQ(w.journal.back(), "lid.OnDisable");
}

TEST(LifeCycleInstantiate, InactiveTemplateWakesOnFirstActivation) {
    World w;
    w.h.engine().templates().Register("Cards/Card", [&](eng::SceneObject& root) {
        w.Add(root, "card");
        // No hook has run by this point, so switching the root off leaves no OnDisable behind, and
        // the copy comes out asleep with an empty journal.
        root.SetActive(false);
    });
    eng::SceneObject* copy = eng::Instantiate("Cards/Card");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(w.journal.empty());
    copy->SetActive(true);
    EXPECT_EQ(w.journal, (Journal{"card.Awake", "card.OnEnable"}));
}

TEST(LifeCycleInstantiate, NestedTemplateWaitsForTheOuterOne) {
    World w;
    auto& templates = w.h.engine().templates();
    templates.Register("Parts/Wheel", [&](eng::SceneObject& root) { w.Add(root, "wheel"); });
    templates.Register("Carts/Cart", [&](eng::SceneObject& root) {
        w.Add(root, "cart");
        // The inner Instantiate finishes while the outer builder is still running. If it woke its
        // own copy then, wheel's hooks would be written ahead of cart's; both sets must wait for
        // the outermost call and run parent first.
        eng::Instantiate("Parts/Wheel", &root);
        EXPECT_TRUE(w.journal.empty()) << "the inner copy woke before the outer was built";
    });
    ASSERT_NE(eng::Instantiate("Carts/Cart"), nullptr);
    EXPECT_EQ(w.journal, (Journal{"cart.Awake", "cart.OnEnable", "wheel.Awake", "wheel.OnEnable"}));
}

TEST(LifeCycleFixed, FixedStepsFollowTheFixedDelta) {
    World w;
    // Switched on before the first frame, so no fixed step can go unrecorded.
    w.Add(w.Make("o"), "a").noteFixedSteps = true;
    w.h.StepFrames(60);  // one second at 60 Hz; the default fixed step is 0.02 s
    auto fixed = std::count(w.journal.begin(), w.journal.end(), "a.FixedUpdate");
    // The first frame (1/60 s) is shorter than a step, so the component has started by the
    // first step and hears all fifty.
    EXPECT_EQ(fixed, 50);
    // Fifty steps of 0.02 s make one second, reported here as a million: the fixed clock counts in
    // microseconds.
    EXPECT_EQ(w.h.engine().clock().FixedTime(), 1'000'000);
}

// DeltaTime depends on where it is read: inside FixedUpdate it is the step, elsewhere the frame.
// Ten frames at 60 Hz last about 0.167 s, room for eight steps of 0.02 s.
TEST(LifeCycleFixed, InsideAFixedStepTimeReportsTheStep) {
    test::Harness h;
    struct Probe : eng::Component {
        std::vector<float> deltas;
        void FixedUpdate() override { deltas.push_back(eng::Time::DeltaTime()); }
    };
    auto& probe = h.scene().Create("o").AddComponent<Probe>();
    h.StepFrames(10);
    // Without a recorded step the loop below would check nothing and still pass.
    ASSERT_FALSE(probe.deltas.empty());
    for (float d : probe.deltas)
        EXPECT_FLOAT_EQ(d, 0.02f);
    // Read outside the steps, the value must be the frame length again, not left at 0.02.
    EXPECT_NEAR(eng::Time::DeltaTime(), 1.0f / 60.0f, 1e-6f);
}

}  // namespace
