// Tap reactions of placed items: the bounce and the shake always come back to rest, also
// when tapped again before they end, and the burst plays once per tap, stopping only its own
// play when tapped again.

#include <gtest/gtest.h>

#include "board/clicky/clicky_bounce.h"
#include "board/clicky/clicky_particle.h"
#include "board/clicky/clicky_shake.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "support/harness.h"
#include "world/effects/game_visual_effect_manager.h"

namespace board_test {
namespace {

using Grid::Clicky::ClickyBounce;
using Grid::Clicky::ClickyShake;
using Vornhelm::Managers::GameVisualEffectManager;
using Type = GameVisualEffectManager::VisualEffectType;

class TapReactionTest : public ::testing::Test {
protected:
    // An item's root with its model as the child the reactions move.
    eng::Transform& MakeModel(const char* name, eng::Vec3 at = eng::Vec3(0.0f)) {
        eng::SceneObject& root = h.scene().Create(name);
        root.transform().SetPosition(at);
        return h.scene().Create("Model", &root).transform();
    }

    // The effect manager with a leaf burst of 0.3 s and a pool of one system, so that a
    // burst that went back by itself is the very system the next play takes.
    GameVisualEffectManager& MakeEffects() {
        h.engine().templates().Register("Test/Leaves", [](eng::SceneObject& root) {
            auto& system = root.AddComponent<eng::ParticleSystem>();
            system.main.duration = 0.2f;
            system.main.startLifetime = 0.1f;
            system.main.looping = false;
            system.main.playOnAwake = false;
        });
        eng::SceneObject& object = h.scene().Create("VisualEffects");
        object.SetActive(false);
        auto& manager = object.AddComponent<GameVisualEffectManager>();
        GameVisualEffectManager::VFXParticleObject row;
        row.type = Type::LeafExplosion;
        row.particleSystem = Vornhelm::Databases::TemplateOf<eng::ParticleSystem>("Test/Leaves");
        row.poolSizePerVFX = 1;
        row.increaseFactorPerVFX = 1;
        manager.visualEffectsParticles = {row};
        object.SetActive(true);
        return manager;
    }

    ClickyParticle& Burst(const char* name, eng::Vec3 at) {
        eng::SceneObject& root = h.scene().Create(name);
        root.transform().SetPosition(at);
        auto& burst = root.AddComponent<ClickyParticle>();
        burst.effectType = Type::LeafExplosion;
        return burst;
    }

    // Bursts out with a play now.
    static int Out(const GameVisualEffectManager& effects) {
        const auto* pool = effects.PoolFor(Type::LeafExplosion);
        return pool->QueueSize() - static_cast<int>(pool->Waiting());
    }

    test::Harness h;
};

TEST_F(TapReactionTest, TheBounceSquashesThenComesBackToFullSize) {
    eng::Transform& model = MakeModel("Item");
    auto& bounce = model.gameObject().Parent()->AddComponent<ClickyBounce>();
    bounce.target = &model;

    bounce.OnClicked();
    h.AdvanceSeconds(0.05);
    EXPECT_NE(model.LocalScale().x, 1.0f) << "bouncing";
    // Tapped again half-way: it starts over from full size and still ends there.
    bounce.OnClicked();
    EXPECT_EQ(model.LocalScale(), eng::Vec3(1.0f));
    h.AdvanceSeconds(0.12);
    EXPECT_NE(model.LocalScale().x, 1.0f);
    h.AdvanceSeconds(0.3);
    EXPECT_EQ(model.LocalScale(), eng::Vec3(1.0f));
    EXPECT_FALSE(bounce.sequence.IsActive());

    // Taken away mid-bounce: nothing is left running on a model that is gone.
    bounce.OnClicked();
    h.StepFrames(2);
    eng::Sequence running = bounce.sequence;
    ASSERT_TRUE(running.IsActive());
    eng::Destroy(model.gameObject().Parent());
    h.StepFrames(2);
    EXPECT_FALSE(running.IsActive());
}

TEST_F(TapReactionTest, TheShakeJoltsThenComesBackToWhereTheModelStands) {
    eng::Transform& model = MakeModel("Item", {3.0f, 0.0f, 5.0f});
    auto& shake = model.gameObject().Parent()->AddComponent<ClickyShake>();
    shake.target = &model;

    shake.OnClicked();
    bool moved = false;
    for (int i = 0; i < 4; ++i) {
        h.StepFrames(1);
        moved = moved || model.LocalPosition() != eng::Vec3(0.0f);
    }
    EXPECT_TRUE(moved);
    shake.OnClicked();
    EXPECT_EQ(model.LocalPosition(), eng::Vec3(0.0f));
    h.AdvanceSeconds(0.2);
    EXPECT_EQ(model.LocalPosition(), eng::Vec3(0.0f));
    EXPECT_FALSE(shake.tween.IsActive());

    // It runs on time the game's pace does not slow: with the game stopped it still ends.
    eng::Time::SetTimeScale(0.0f);
    shake.OnClicked();
    h.AdvanceSeconds(0.2);
    eng::Time::SetTimeScale(1.0f);
    EXPECT_EQ(model.LocalPosition(), eng::Vec3(0.0f));
    EXPECT_FALSE(shake.tween.IsActive());
}

TEST_F(TapReactionTest, TheBurstPlaysOncePerTapWhereTheItemStands) {
    GameVisualEffectManager& effects = MakeEffects();
    ClickyParticle& burst = Burst("Item", {2.0f, 0.0f, 4.0f});

    burst.OnClicked();
    eng::ParticleSystem* first = burst.system;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(effects.IsPlaying(first));
    EXPECT_EQ(first->transform().Position(), eng::Vec3(2.0f, 0.0f, 4.0f));
    EXPECT_EQ(Out(effects), 1);

    // A second tap stops the first burst and plays one new one: never two at once.
    burst.OnClicked();
    EXPECT_TRUE(effects.IsPlaying(burst.system));
    EXPECT_EQ(Out(effects), 1);

    // Left alone, the burst goes back to its pool by itself.
    h.AdvanceSeconds(0.4);
    EXPECT_FALSE(effects.IsPlaying(burst.system));
    EXPECT_EQ(Out(effects), 0);
}

TEST_F(TapReactionTest, ATapStopsOnlyItsOwnBurstNeverAnotherItemsPlay) {
    GameVisualEffectManager& effects = MakeEffects();
    ClickyParticle& a = Burst("A", {0.0f, 0.0f, 0.0f});
    ClickyParticle& b = Burst("B", {6.0f, 0.0f, 0.0f});

    a.OnClicked();
    // A's burst has run its course and gone back; B's tap takes that same system.
    h.AdvanceSeconds(0.4);
    b.OnClicked();
    eng::ParticleSystem* bBurst = b.system;
    ASSERT_NE(bBurst, nullptr);
    ASSERT_EQ(bBurst, a.system) << "the pool of one hands out the same system";

    // Tapping A again must not take B's burst away from it.
    a.OnClicked();
    EXPECT_TRUE(effects.IsPlaying(bBurst));
    EXPECT_EQ(bBurst->transform().Position(), eng::Vec3(6.0f, 0.0f, 0.0f));
    ASSERT_NE(a.system, nullptr);
    EXPECT_NE(a.system, bBurst);
    EXPECT_EQ(a.system->transform().Position(), eng::Vec3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(Out(effects), 2);
}

}  // namespace
}  // namespace board_test
