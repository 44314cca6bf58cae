// The object pool: first-in, first-out hand-out, growth by its factor with the engine-log
// warning, returns that never queue a copy twice, and copies that come back from whatever
// they rode on before that goes away.

#include "framework/pool/game_object_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "support/harness.h"
#include "support/log_capture.h"

namespace {

using Vornhelm::Managers::GameObjectPool;

class Spark : public eng::Component {};

using SparkPool = GameObjectPool<Spark>;
using SparkTemplate = SparkPool::Template;

constexpr const char* kSparkPath = "Effects/Spark";

class ObjectPoolTest : public ::testing::Test {
protected:
    ObjectPoolTest() {
        h.engine().templates().Register(kSparkPath, [](eng::SceneObject& root) {
            root.AddComponent<Spark>();
            root.transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
        });
        parent = &h.scene().Create("Pool");
        parent->transform().SetPosition({10.0f, 0.0f, 10.0f});
    }

    SparkPool Make(int size, int factor) {
        return SparkPool(SparkTemplate(kSparkPath), size, factor, &parent->transform());
    }
    // The pool parent's children in sibling order, which is the order they were made.
    std::vector<Spark*> Made() const {
        std::vector<Spark*> made;
        for (int i = 0; i < parent->ChildCount(); ++i)
            made.push_back(parent->Child(i)->GetComponent<Spark>());
        return made;
    }

    test::Harness h;
    eng::SceneObject* parent = nullptr;
};

TEST_F(ObjectPoolTest, ConstructionMakesInactiveCopiesUnderTheParentAndHandsThemOutInOrder) {
    SparkPool pool = Make(3, 2);
    std::vector<Spark*> made = Made();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(pool.QueueSize(), 3);
    for (Spark* spark : made) {
        ASSERT_NE(spark, nullptr);
        EXPECT_FALSE(spark->gameObject().ActiveSelf());
        // Copies made at construction keep the template's own pose under the parent.
        EXPECT_EQ(spark->transform().LocalPosition(), eng::Vec3(1.0f, 2.0f, 3.0f));
    }
    for (Spark* expected : made) {
        Spark* handed = pool.GetObject();
        EXPECT_EQ(handed, expected);
        // Placing and activating it is the caller's business.
        EXPECT_FALSE(handed->gameObject().ActiveSelf());
    }
}

TEST_F(ObjectPoolTest, TenThenGrowthByTwoWithOneWarningPerGrowth) {
    test::LogCapture log;
    SparkPool pool = Make(10, 2);
    const std::string warning = "Object pool empty. Increasing pool size for Spark with factor: 2";
    for (int i = 0; i < 10; ++i)
        ASSERT_NE(pool.GetObject(), nullptr);
    EXPECT_EQ(log.Count("Object pool empty"), 0);

    Spark* eleventh = pool.GetObject();
    EXPECT_EQ(log.Count(warning), 1);
    ASSERT_EQ(Made().size(), 12u);
    EXPECT_EQ(eleventh, Made()[10]);
    // Growth copies stand at the world origin, not at the template's pose.
    EXPECT_EQ(eleventh->transform().Position(), eng::Vec3(0.0f));

    Spark* twelfth = pool.GetObject();
    EXPECT_EQ(twelfth, Made()[11]);
    EXPECT_EQ(log.Count(warning), 1);

    Spark* thirteenth = pool.GetObject();
    EXPECT_EQ(log.Count(warning), 2);
    EXPECT_EQ(thirteenth, Made()[12]);
    EXPECT_EQ(pool.QueueSize(), 14);
    EXPECT_EQ(pool.Waiting(), 1u);
}

TEST_F(ObjectPoolTest, ReturnedCopiesQueueBehindTheWaitingOnes) {
    SparkPool pool = Make(2, 1);
    Spark* first = pool.GetObject();
    first->gameObject().SetActive(true);
    pool.ReturnObject(first);
    EXPECT_FALSE(first->gameObject().ActiveSelf());
    Spark* second = pool.GetObject();
    EXPECT_NE(second, first);
    EXPECT_EQ(pool.GetObject(), first);
}

TEST_F(ObjectPoolTest, AReturnToAnEmptyQueueIsHandedOutAgainWithoutGrowing) {
    SparkPool pool = Make(1, 2);
    Spark* only = pool.GetObject();
    pool.ReturnObject(only);
    EXPECT_EQ(pool.GetObject(), only);
    EXPECT_EQ(pool.QueueSize(), 1);
}

TEST_F(ObjectPoolTest, ReturningTheSameCopyTwiceQueuesItOnce) {
    SparkPool pool = Make(1, 1);
    Spark* only = pool.GetObject();
    pool.ReturnObject(only);
    pool.ReturnObject(only);
    EXPECT_EQ(pool.Waiting(), 1u);
    EXPECT_EQ(pool.GetObject(), only);
    // The queue is empty now: the next one is a new copy, not the same one a second time.
    Spark* next = pool.GetObject();
    EXPECT_NE(next, only);
    EXPECT_EQ(pool.QueueSize(), 2);
}

TEST_F(ObjectPoolTest, AnEmptyStartGrowsOnTheFirstRequest) {
    test::LogCapture log;
    SparkPool pool = Make(0, 2);
    EXPECT_EQ(pool.QueueSize(), 0);
    EXPECT_NE(pool.GetObject(), nullptr);
    EXPECT_EQ(log.Count("for Spark with factor: 2"), 1);
    EXPECT_EQ(pool.QueueSize(), 2);
}

TEST_F(ObjectPoolTest, AFactorBelowOneStillGrowsByOneCopy) {
    SparkPool pool = Make(0, 0);
    EXPECT_NE(pool.GetObject(), nullptr);
    EXPECT_EQ(pool.QueueSize(), 1);
}

TEST_F(ObjectPoolTest, AMissingTemplateHandsOutNothing) {
    SparkPool pool(SparkTemplate("Effects/Nowhere"), 2, 2, &parent->transform());
    EXPECT_EQ(pool.QueueSize(), 0);
    EXPECT_EQ(pool.GetObject(), nullptr);
}

// A copy handed back while it rides on something else (an effect under a moving item)
// comes home first, so destroying its rider cannot take a waiting copy with it.
TEST_F(ObjectPoolTest, AReturnedCopyComesBackUnderThePoolBeforeItsRiderGoes) {
    SparkPool pool = Make(1, 1);
    Spark* spark = pool.GetObject();
    eng::SceneObject& rider = h.scene().Create("Item");
    rider.transform().SetLocalScale(eng::Vec3(0.0f));
    spark->gameObject().SetParent(&rider);
    spark->gameObject().SetActive(true);
    eng::LifeHandle alive = spark->gameObject().Handle();

    pool.ReturnObject(spark);
    h.scene().Destroy(rider);
    h.StepFrames(1);

    ASSERT_TRUE(alive.Alive());
    EXPECT_EQ(spark->gameObject().Parent(), parent);
    // The rider's zero scale is not carried home.
    EXPECT_EQ(spark->transform().LocalScale(), eng::Vec3(1.0f));
    EXPECT_EQ(pool.GetObject(), spark);
}

TEST_F(ObjectPoolTest, AWaitingCopyThatWasDestroyedIsNeverHandedOut) {
    SparkPool pool = Make(2, 1);
    std::vector<Spark*> made = Made();
    h.scene().Destroy(made[0]->gameObject());
    h.StepFrames(1);
    EXPECT_EQ(pool.GetObject(), made[1]);
    Spark* grown = pool.GetObject();
    ASSERT_NE(grown, nullptr);
    EXPECT_TRUE(grown->gameObject().Handle().Alive());
}

}  // namespace
