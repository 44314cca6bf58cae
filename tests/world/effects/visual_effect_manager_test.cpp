// The visual-effect manager: one pool per kind of its table, callbacks half a second after a
// play and returns once the last particle can have died, stops that hand a system back and
// call off its play's own return, looping and delayed plays, and effects that ride on an
// item being handed back before the item goes.

#include "world/effects/game_visual_effect_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "support/harness.h"
#include "world/effects/effect_templates.h"

namespace {

using Vornhelm::Managers::GameVisualEffectManager;
using Type = GameVisualEffectManager::VisualEffectType;
using Record = GameVisualEffectManager::VFXParticleObject;

// Templates whose run time (duration + longest start lifetime) the tests know.
void RegisterTimed(eng::Templates& templates, const char* path, float duration,
                   eng::MinMax lifetime) {
    templates.Register(path, [duration, lifetime](eng::SceneObject& root) {
        auto& system = root.AddComponent<eng::ParticleSystem>();
        system.main.duration = duration;
        system.main.startLifetime = lifetime;
        system.main.looping = false;
        system.main.playOnAwake = false;
    });
}

Record Row(Type type, const char* path, int size = 10, int factor = 2) {
    Record record;
    record.type = type;
    record.particleSystem = Vornhelm::Databases::TemplateOf<eng::ParticleSystem>(path);
    record.poolSizePerVFX = size;
    record.increaseFactorPerVFX = factor;
    return record;
}

class EffectManagerTest : public ::testing::Test {
protected:
    EffectManagerTest() {
        eng::Templates& templates = h.engine().templates();
        // 1 s of emission, particles living up to 1.5 s: back 2.5 s after the play.
        RegisterTimed(templates, "Test/Long", 1.0f, {0.5f, 1.5f});
        // 0.3 s in all.
        RegisterTimed(templates, "Test/Short", 0.2f, 0.1f);
    }

    // The manager as the scene makes it: table set while its object is off, built when on.
    GameVisualEffectManager& MakeManager(std::vector<Record> table) {
        eng::SceneObject& object = h.scene().Create("VisualEffects");
        object.SetActive(false);
        auto& made = object.AddComponent<GameVisualEffectManager>();
        made.visualEffectsParticles = std::move(table);
        object.SetActive(true);
        return made;
    }
    GameVisualEffectManager& Standard() {
        return MakeManager({Row(Type::Merge, "Test/Long"), Row(Type::Build, "Test/Short"),
                            Row(Type::Slide, "Test/Long", 1, 1),
                            Row(Type::MergePowerUp, "Test/Long", 1, 1)});
    }

    static bool Waiting(GameVisualEffectManager& m, Type type, eng::ParticleSystem* system) {
        return m.PoolFor(type)->IsWaiting(system);
    }

    test::Harness h;
};

TEST_F(EffectManagerTest, BuildsOnePoolPerRowUnderItself) {
    GameVisualEffectManager& manager = Standard();
    EXPECT_EQ(GameVisualEffectManager::Instance(), &manager);
    ASSERT_NE(manager.PoolFor(Type::Merge), nullptr);
    EXPECT_EQ(manager.PoolFor(Type::Merge)->QueueSize(), 10);
    EXPECT_EQ(manager.PoolFor(Type::LevelPowerUp), nullptr);
    // 10 + 10 + 1 + 1 copies, all switched off below the manager.
    ASSERT_EQ(manager.gameObject().ChildCount(), 22);
    for (int i = 0; i < 22; ++i)
        EXPECT_FALSE(manager.gameObject().Child(i)->ActiveSelf());
}

TEST_F(EffectManagerTest, ASecondManagerTakesItselfAwayAndBuildsNothing) {
    GameVisualEffectManager& first = Standard();
    eng::SceneObject& other = h.scene().Create("MoreEffects");
    other.SetActive(false);
    auto& second = other.AddComponent<GameVisualEffectManager>();
    second.visualEffectsParticles = {Row(Type::Merge, "Test/Long")};
    other.SetActive(true);
    EXPECT_EQ(GameVisualEffectManager::Instance(), &first);
    EXPECT_EQ(other.GetComponent<GameVisualEffectManager>(), nullptr);
    EXPECT_EQ(other.ChildCount(), 0);
}

TEST_F(EffectManagerTest, AKindWithoutAPoolPlaysNothing) {
    GameVisualEffectManager& manager = Standard();
    EXPECT_EQ(manager.PlayVFX(Type::LeafExplosion, eng::Vec3(0.0f), false, nullptr), nullptr);
    EXPECT_EQ(manager.PlayVFXDelayed(Type::LeafExplosion, eng::Vec3(0.0f), 1.0f, false, nullptr),
              nullptr);
    // Stops without a system are ignored.
    manager.StopVFX(nullptr, Type::Merge);
    manager.StopVFXInstant(nullptr, Type::Merge);
}

TEST_F(EffectManagerTest, APlayPlacesActivatesAndPlaysTheSystem) {
    GameVisualEffectManager& manager = Standard();
    eng::ParticleSystem* system = manager.PlayVFX(Type::Merge, {4.0f, 1.0f, -3.0f}, false, nullptr);
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->gameObject().ActiveSelf());
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->transform().Position(), eng::Vec3(4.0f, 1.0f, -3.0f));
    EXPECT_FALSE(Waiting(manager, Type::Merge, system));
}

// Run time 1 + 1.5 s: the callback after half a second, the system back after 2.5 s.
TEST_F(EffectManagerTest, ALongEffectCallsBackAtHalfASecondAndReturnsAtItsEnd) {
    GameVisualEffectManager& manager = Standard();
    int calls = 0;
    eng::ParticleSystem* system =
        manager.PlayVFX(Type::Merge, eng::Vec3(0.0f), false, [&calls] { ++calls; });
    h.StepFrames(29);
    EXPECT_EQ(calls, 0);
    h.StepFrames(1);
    EXPECT_EQ(calls, 1);
    h.StepFrames(119);
    EXPECT_FALSE(Waiting(manager, Type::Merge, system));
    EXPECT_TRUE(system->gameObject().ActiveSelf());
    h.StepFrames(1);
    EXPECT_TRUE(Waiting(manager, Type::Merge, system));
    EXPECT_FALSE(system->gameObject().ActiveSelf());
    EXPECT_EQ(calls, 1);
}

TEST_F(EffectManagerTest, AShortEffectCallsBackAndReturnsTogetherAtItsEnd) {
    GameVisualEffectManager& manager = Standard();
    int calls = 0;
    eng::ParticleSystem* system =
        manager.PlayVFX(Type::Build, eng::Vec3(0.0f), false, [&calls] { ++calls; });
    h.StepFrames(17);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Waiting(manager, Type::Build, system));
    h.StepFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Waiting(manager, Type::Build, system));
}

// The slide pool holds one system, so the second play gets the same one back.
TEST_F(EffectManagerTest, AStoppedSlideIsBackNextFrameAndItsOldPlayNeverTakesItAgain) {
    GameVisualEffectManager& manager = Standard();
    int firstCalls = 0;
    eng::ParticleSystem* system =
        manager.PlayVFX(Type::Slide, eng::Vec3(0.0f), false, [&firstCalls] { ++firstCalls; });
    h.StepFrames(24);  // 0.4 s
    manager.StopVFX(system, Type::Slide);
    EXPECT_FALSE(Waiting(manager, Type::Slide, system));
    h.StepFrames(1);
    EXPECT_TRUE(Waiting(manager, Type::Slide, system));

    eng::ParticleSystem* again = manager.PlayVFX(Type::Slide, {1.0f, 0.0f, 0.0f}, false, nullptr);
    ASSERT_EQ(again, system);
    // Past the first play's 2.5 s, inside the second's.
    h.StepFrames(140);
    EXPECT_FALSE(Waiting(manager, Type::Slide, system));
    EXPECT_TRUE(system->gameObject().ActiveSelf());
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(manager.PoolFor(Type::Slide)->QueueSize(), 1);
}

// Every way of stopping calls off the play's own callback and return.
TEST_F(EffectManagerTest, StopsCallOffThePlaysCallback) {
    struct Case {
        const char* name;
        bool instant;
        int stopAfterFrames;
    };
    const Case cases[] = {{"StopVFX before the callback", false, 12},
                          {"StopVFXInstant before the callback", true, 12},
                          {"StopVFXInstant at once", true, 0}};
    GameVisualEffectManager& manager = Standard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        eng::ParticleSystem* system =
            manager.PlayVFX(Type::Merge, eng::Vec3(0.0f), false, [&calls] { ++calls; });
        h.StepFrames(c.stopAfterFrames);
        if (c.instant) {
            manager.StopVFXInstant(system, Type::Merge);
            EXPECT_TRUE(Waiting(manager, Type::Merge, system));
        } else {
            manager.StopVFX(system, Type::Merge);
        }
        h.StepFrames(180);
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(Waiting(manager, Type::Merge, system));
        EXPECT_EQ(manager.PoolFor(Type::Merge)->QueueSize(), 10);
    }
}

// A reset that comes after its effect already went back must not pull the system out of
// a later play.
TEST_F(EffectManagerTest, StoppingASystemThatIsAlreadyBackDoesNothing) {
    GameVisualEffectManager& manager = Standard();
    eng::ParticleSystem* system = manager.PlayVFX(Type::Slide, eng::Vec3(0.0f), false, nullptr);
    h.AdvanceSeconds(2.6);
    ASSERT_TRUE(Waiting(manager, Type::Slide, system));
    manager.StopVFX(system, Type::Slide);
    manager.StopVFXInstant(system, Type::Slide);
    EXPECT_EQ(manager.PoolFor(Type::Slide)->Waiting(), 1u);
    eng::ParticleSystem* again = manager.PlayVFX(Type::Slide, eng::Vec3(0.0f), false, nullptr);
    ASSERT_EQ(again, system);
    h.StepFrames(2);
    EXPECT_TRUE(system->gameObject().ActiveSelf());
}

TEST_F(EffectManagerTest, ALoopingPlayStaysOutUntilStopped) {
    GameVisualEffectManager& manager = Standard();
    int calls = 0;
    eng::ParticleSystem* preview =
        manager.PlayVFX(Type::MergePowerUp, eng::Vec3(0.0f), true, [&calls] { ++calls; });
    h.AdvanceSeconds(5.0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(manager.IsPlaying(preview));
    EXPECT_TRUE(preview->gameObject().ActiveSelf());
    manager.StopVFX(preview, Type::MergePowerUp);
    h.StepFrames(1);
    EXPECT_TRUE(Waiting(manager, Type::MergePowerUp, preview));
    EXPECT_EQ(calls, 0);
}

TEST_F(EffectManagerTest, ADelayedPlayIsShownAtOnceAndStartsAfterItsDelay) {
    GameVisualEffectManager& manager = Standard();
    int calls = 0;
    eng::ParticleSystem* system =
        manager.PlayVFXDelayed(Type::Build, {2.0f, 0.0f, 2.0f}, 1.0f, false, [&calls] { ++calls; });
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->gameObject().ActiveSelf());
    EXPECT_FALSE(system->IsPlaying());
    h.StepFrames(59);
    EXPECT_FALSE(system->IsPlaying());
    h.StepFrames(1);
    EXPECT_TRUE(system->IsPlaying());
    // Then as any play of 0.3 s.
    h.StepFrames(17);
    EXPECT_EQ(calls, 0);
    h.StepFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Waiting(manager, Type::Build, system));
}

TEST_F(EffectManagerTest, StoppingADelayedPlayBeforeItStartsHandsItBackUnplayed) {
    GameVisualEffectManager& manager = Standard();
    eng::ParticleSystem* system =
        manager.PlayVFXDelayed(Type::Build, eng::Vec3(0.0f), 1.0f, false, nullptr);
    h.StepFrames(10);
    manager.StopVFXInstant(system, Type::Build);
    h.StepFrames(60);
    EXPECT_TRUE(Waiting(manager, Type::Build, system));
    EXPECT_FALSE(system->gameObject().ActiveSelf());
}

TEST_F(EffectManagerTest, ACallbackMayStopItsOwnSystem) {
    GameVisualEffectManager& manager = Standard();
    eng::ParticleSystem* system = nullptr;
    system = manager.PlayVFX(Type::Merge, eng::Vec3(0.0f), false,
                             [&] { manager.StopVFXInstant(system, Type::Merge); });
    h.StepFrames(30);
    EXPECT_TRUE(Waiting(manager, Type::Merge, system));
    // Handed out again, it is not taken back when the first play's time is up.
    eng::ParticleSystem* next = nullptr;
    for (int i = 0; i < 10 && next != system; ++i)
        next = manager.PlayVFX(Type::Merge, eng::Vec3(0.0f), true, nullptr);
    ASSERT_EQ(next, system);
    h.AdvanceSeconds(3.0);
    EXPECT_TRUE(manager.IsPlaying(system));
    EXPECT_EQ(manager.PoolFor(Type::Merge)->Waiting(), 0u);
}

// Eleven placements at once with the game's table: the ten pooled systems, then the first
// of two new ones.
TEST_F(EffectManagerTest, ElevenBuildsTakeTheTenPooledSystemsThenGrowByTwo) {
    Vornhelm::Managers::RegisterVisualEffectTemplates(h.engine().templates());
    GameVisualEffectManager& manager = MakeManager(Vornhelm::Managers::DefaultVisualEffectTable());
    const auto* pool = manager.PoolFor(Type::Build);
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->QueueSize(), 10);
    std::vector<eng::ParticleSystem*> systems;
    for (int i = 0; i < 11; ++i)
        systems.push_back(
            manager.PlayVFX(Type::Build, eng::Vec3(float(i) * 10.0f), false, nullptr));
    for (eng::ParticleSystem* s : systems)
        ASSERT_NE(s, nullptr);
    EXPECT_EQ(pool->QueueSize(), 12);
    EXPECT_EQ(pool->Waiting(), 1u);
    // Growth appends two copies below the manager; the eleventh play took the first.
    eng::SceneObject& root = manager.gameObject();
    EXPECT_EQ(&systems[10]->gameObject(), root.Child(root.ChildCount() - 2));
}

// ---- effects that ride on an item

class RidingEffectTest : public EffectManagerTest {
protected:
    RidingEffectTest() : manager(&Standard()) {
        item = &h.scene().Create("Item");
        system = manager->PlayVFX(Type::Slide, eng::Vec3(0.0f), false, nullptr);
        system->gameObject().SetParent(item);
        alive = system->gameObject().Handle();
    }
    GameVisualEffectManager* manager;
    eng::SceneObject* item = nullptr;
    eng::ParticleSystem* system = nullptr;
    eng::LifeHandle alive;
};

TEST_F(RidingEffectTest, HandedBackBeforeTheItemIsDestroyedItSurvivesInItsPool) {
    h.scene().Destroy(*item);
    manager->StopVFXInstant(system, Type::Slide);
    h.StepFrames(1);
    ASSERT_TRUE(alive.Alive());
    EXPECT_EQ(system->gameObject().Parent(), &manager->gameObject());
    EXPECT_TRUE(Waiting(*manager, Type::Slide, system));
    EXPECT_EQ(manager->PlayVFX(Type::Slide, eng::Vec3(0.0f), false, nullptr), system);
}

TEST_F(RidingEffectTest, StoppedForTheNextFrameItIsBackBeforeTheItemGoesAtTheEndOfThatFrame) {
    manager->StopVFX(system, Type::Slide);
    h.StepFrames(1);
    h.scene().Destroy(*item);
    h.StepFrames(1);
    ASSERT_TRUE(alive.Alive());
    EXPECT_TRUE(Waiting(*manager, Type::Slide, system));
}

// Nobody handed it back: it goes with the item, and its play's return later finds nothing to
// take back and hands out a live system next time.
TEST_F(RidingEffectTest, DestroyedWithItsItemItIsForgottenRatherThanPooled) {
    h.scene().Destroy(*item);
    h.StepFrames(1);
    ASSERT_FALSE(alive.Alive());
    h.AdvanceSeconds(3.0);
    eng::ParticleSystem* next = manager->PlayVFX(Type::Slide, eng::Vec3(0.0f), false, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->gameObject().Handle().Alive());
    EXPECT_TRUE(next->gameObject().ActiveSelf());
}

}  // namespace
