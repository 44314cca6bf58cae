// The game's effect templates: one per kind in the table, each a particle system that shows
// something at once and is fully spent by the time the manager takes it back.

#include "world/effects/effect_templates.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/render/particle_system.h"
#include "support/harness.h"

namespace {

using Vornhelm::Managers::GameVisualEffectManager;
using Type = GameVisualEffectManager::VisualEffectType;

constexpr Type kKinds[] = {Type::Slide,        Type::Build,        Type::Merge,
                           Type::MergePowerUp, Type::LevelPowerUp, Type::LeafExplosion};

class EffectTemplatesTest : public ::testing::Test {
protected:
    EffectTemplatesTest() {
        Vornhelm::Managers::RegisterVisualEffectTemplates(h.engine().templates());
    }

    int LiveParticles(const eng::SceneObject& root) {
        int count = 0;
        for (eng::ParticleSystem* s : root.GetComponentsInChildren<eng::ParticleSystem>(true))
            count += s->ParticleCount();
        return count;
    }

    test::Harness h;
};

TEST_F(EffectTemplatesTest, TheTableHasOneRowPerKindNamingARegisteredTemplate) {
    auto table = Vornhelm::Managers::DefaultVisualEffectTable();
    std::set<Type> seen;
    for (const auto& row : table) {
        EXPECT_TRUE(seen.insert(row.type).second) << "two rows for one kind";
        EXPECT_TRUE(h.engine().templates().Contains(row.particleSystem.Path()))
            << row.particleSystem.Path();
        EXPECT_GE(row.poolSizePerVFX, 1);
        EXPECT_GE(row.increaseFactorPerVFX, 1);
    }
    for (Type kind : kKinds)
        EXPECT_TRUE(seen.contains(kind)) << GameVisualEffectManager::TypeName(kind);
    // The placement pool is the game's default size, which a burst of placements relies on.
    for (const auto& row : table) {
        if (row.type == Type::Build) {
            EXPECT_EQ(row.poolSizePerVFX, 10);
            EXPECT_EQ(row.increaseFactorPerVFX, 2);
        }
    }
}

TEST_F(EffectTemplatesTest, EveryEffectShowsAtOnceAndIsSpentWhenItGoesBack) {
    for (const auto& row : Vornhelm::Managers::DefaultVisualEffectTable()) {
        SCOPED_TRACE(GameVisualEffectManager::TypeName(row.type));
        eng::ParticleSystem* root = row.particleSystem.Instantiate();
        ASSERT_NE(root, nullptr);
        bool preview = row.type == Type::MergePowerUp;
        EXPECT_EQ(root->main.looping, preview);
        // Nothing plays until the manager asks: a pooled copy must not flash when switched on.
        for (eng::ParticleSystem* s :
             root->gameObject().GetComponentsInChildren<eng::ParticleSystem>(true)) {
            EXPECT_FALSE(s->main.playOnAwake);
            if (!preview) {
                // A part outliving the root would be cut off when the manager takes it back.
                EXPECT_LE(GameVisualEffectManager::RunTime(*s),
                          GameVisualEffectManager::RunTime(*root));
            }
        }
        root->Play();
        h.StepFrames(6);
        EXPECT_GT(LiveParticles(root->gameObject()), 0);
        if (!preview) {
            h.AdvanceSeconds(GameVisualEffectManager::RunTime(*root));
            EXPECT_EQ(LiveParticles(root->gameObject()), 0);
        }
        eng::Destroy(&root->gameObject());
    }
}

}  // namespace
