/*
 * Exercises the shared helpers: component singletons, the pools for plain objects and scene
 * objects, the context map, and the random, sorting and string utilities. The pool tests tell
 * reuse from fresh creation by comparing addresses, and the order of releases fixes which object
 * must come back. Destruction is checked after a Step, because a removed object stays reachable
 * until the frame advances. The random tests either replay a seed or check bounds that hold for
 * any draw.
 */
#include "SimpleFramework/common/Context.h"
#include "SimpleFramework/common/Node.h"
#include "SimpleFramework/common/ReferencePool.h"
#include "SimpleFramework/common/SceneObjectPool.h"
#include "SimpleFramework/util/RandomUtils.h"
#include "SimpleFramework/util/SortUtils.h"
#include "SimpleFramework/util/StringUtils.h"
#include "engine/core/Delay.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace SimpleFramework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using SingletonTest = EngineTest;
using PoolTest = EngineTest;
using UtilsTest = EngineTest;

// Counts Init calls, so a test can tell an initialised singleton from a duplicate that was merely
// attached.
struct Counted final : ComponentSingleton<Counted> {
    void Init() override { ++inits; }
    int inits = 0;
};

TEST_F(SingletonTest, MakesOneComponentRemovesDuplicatesAndReplacesADestroyedOne) {
    const Ref<Counted> first = Counted::Instance();
    EXPECT_EQ(first->Owner().Name(), "Counted");

    // The duplicate is never initialised, but its removal waits for the next frame, so its counter
    // can still be read before Step.
    const Ref<Counted> duplicate = SceneObject::Create("Second").Add<Counted>();
    EXPECT_EQ(duplicate->inits, 0);
    Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(&Counted::Instance(), first.Get());
    EXPECT_EQ(first->inits, 1);

    // DestroyNow takes effect without a Step, so the very next Instance() call has to build a
    // replacement.
    first->Owner().DestroyNow();
    EXPECT_TRUE(Counted::Instance().IsAlive());
    EXPECT_EQ(CommonComponent::Instance().Owner().Name(), "CommonComponent");
}

TEST_F(SingletonTest, AComponentAskedForBeforeItsCreationIsKeptAndOutlivesItsScene) {
    struct Early final : Component {
        // The root asks for the singleton in its own Awake while its child carries a Counted too.
        // The component handed out must be initialised exactly once and survive the destruction of
        // that root.
        void Awake() override { seen = Counted::Instance(); }
        Ref<Counted> seen;
    };
    const Template scene("SingletonScene", [](Builder root) { root.With<Early>().Child("Root").With<Counted>(); });

    SceneObject& root = scene.Instantiate();
    const Ref<Counted> seen = root.Get<Early>()->seen;
    root.Destroy();
    Step();

    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->inits, 1);
}

TEST_F(PoolTest, HandsObjectsBackOldestFirstAndClearsOnlyReferences) {
    auto& pool = ReferencePool::Instance();
    const auto list = pool.Acquire<std::vector<int>>();
    const auto otherList = pool.Acquire<std::vector<int>>();
    const auto node = pool.Acquire<Node<int>>();
    list->push_back(7);
    node->value = 7;
    pool.Release(list);
    pool.Release(otherList);
    // Released through the interface pointer, the node must still be found again by its concrete
    // type.
    pool.Release(std::shared_ptr<IReference>(node));

    // The list was released before otherList, so a first-in, first-out queue returns it first; a
    // stack would return otherList.
    EXPECT_EQ(pool.Acquire<std::vector<int>>(), list);
    // A plain container keeps its contents, so whoever acquires one may find old elements. The
    // node, which is an IReference, is reset to 0.
    EXPECT_THAT(*list, ElementsAre(7));
    EXPECT_EQ(pool.Acquire<Node<int>>(), node);
    EXPECT_EQ(node->value, 0);
}

TEST_F(PoolTest, ASecondReleaseIsAnErrorAndDoesNotHandTheObjectOutTwice) {
    auto& pool = ReferencePool::Instance();
    const auto node = pool.Acquire<Node<int>>();
    pool.Release(node);
    // The second release is reported and ignored. Were it queued, both acquires below would return
    // the same node and two owners would share it.
    pool.Release(node);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("released twice")));
    EXPECT_EQ(pool.Acquire<Node<int>>(), node);
    EXPECT_NE(pool.Acquire<Node<int>>(), node);
}

TEST_F(PoolTest, AnObjectThatIsGivenBackEarlyIsQueuedOnce) {
    auto& pool = ReferencePool::Instance();
    auto node = pool.Acquire<Node<int>>();
    // ReleaseRef empties the pointer that it is given, so the address is kept for the comparisons.
    const Node<int>* address = node.get();
    ObjectUtils::ReleaseRef(node);
    EXPECT_EQ(node, nullptr);
    {
        Pooled<Node<int>> handle;
        EXPECT_EQ(handle.Get(), address);
        // After Dispose the handle no longer owns the node, which is acquired again before the
        // block ends. The handle's destructor must not release it a second time, or the last line
        // would get the same node.
        handle.Dispose();
        node = pool.Acquire<Node<int>>();
    }
    EXPECT_EQ(node.get(), address);
    EXPECT_NE(pool.Acquire<Node<int>>(), node);
}

TEST(NodeTest, NodesAreAlikeByTheirValuesAndNotByTheirLinks) {
    Node<int> a;
    Node<int> b;
    a.value = b.value = 4;
    // Only a has a link, yet both comparison and hash ignore it. Clear then resets b's value, so 4
    // no longer matches.
    a.next = &b;
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    b.Clear();
    EXPECT_TRUE(a != b);
}

// The argument is unused in the body but ties the coroutine to that object's task scope, which is
// how Cancel reaches it during the delay.
Task<> HoldAList(Object&) {
    const Pooled<std::vector<int>> list;
    list->push_back(3);
    co_await Delay(1s);
}

TEST_F(PoolTest, AnUnwoundCoroutineGivesItsObjectBack) {
    Object owner;
    HoldAList(owner).Forget();
    owner.Tasks().Cancel();
    // The 3 is still there because vectors are not cleared on release, so finding it proves that
    // the unwound coroutine returned its list.
    EXPECT_THAT(*Pooled<std::vector<int>>(), ElementsAre(3));
}

TEST_F(PoolTest, SceneObjectsComeBackInTheOrderTheyWereParkedAndStrangersAreDestroyed) {
    const Template spark("Spark", [](Builder) {});
    auto& pool = SceneObjectPool::Instance();
    SceneObject& a = pool.Spawn(spark);
    SceneObject& b = pool.Spawn(spark);
    // Parked in the order b, a, which is the reverse of spawning, so the spawns below show that
    // parking order decides.
    pool.Unspawn(b);
    pool.Unspawn(a);
    EXPECT_FALSE(a.IsActiveSelf());
    EXPECT_EQ(a.Path(), "SceneObjectPool/Spark.Pool.0/Spark");
    pool.Unspawn(a);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("released twice")));

    EXPECT_EQ(&pool.Spawn(spark), &b);
    EXPECT_EQ(&pool.Spawn(spark), &a);
    EXPECT_TRUE(a.IsActiveInHierarchy());
    EXPECT_EQ(a.Parent(), nullptr);

    const Ref<SceneObject> stranger = SceneObject::Create("Stranger");
    // This object did not come from Spawn, so the pool has no place for it and destroys it by the
    // next frame.
    pool.Unspawn(*stranger);
    Step();
    EXPECT_FALSE(stranger);
}

TEST(ContextTest, KeepsTheLatestValueAndDefaultsAMissingOne) {
    Context context;
    context.AddContext("count", 1);
    context.AddContext("count", 2);
    EXPECT_EQ(context.GetContext<int>("count"), 2);
    // A value read as the wrong type throws, whereas a missing key yields a default value, here 0.
    EXPECT_THROW(context.GetContext<bool>("count"), std::bad_any_cast);
    context.ClearContext("count");
    EXPECT_FALSE(context.HasContext("count"));
    EXPECT_EQ(context.GetContext<int>("count"), 0);
}

TEST_F(UtilsTest, ShuffleDrawsEveryPartnerFromTheWholeRange) {
    std::array expected{0, 1, 2, 3, 4, 5};
    Random::Seed(9);
    // Each position swaps with an index from the whole array, not just from the part that is left:
    // a draw of 0.5 gives index 3.
    for (int& value : expected) std::swap(value, expected.at(static_cast<std::size_t>(Random::Value() * 6)));
    // Matching this draw afterwards proves that Shuffle used exactly six random values.
    const float nextDraw = Random::Value();

    std::array shuffled{0, 1, 2, 3, 4, 5};
    Random::Seed(9);
    // The end of 99 lies past the array and must be cut back to its last element.
    RandomUtils::Shuffle(shuffled, 0, 99);
    EXPECT_EQ(shuffled, expected);
    EXPECT_EQ(Random::Value(), nextDraw);
}

TEST_F(UtilsTest, RandomIndexRepeatsOnlyOnceTheRangeIsUsedUp) {
    for (int run = 0; run < 20; ++run) {
        const auto indexes = RandomUtils::RandomIndex(5, 4, 6);
        ASSERT_EQ(indexes.size(), 5U);
        // Five picks from the three values 4 to 6 make one full round and then two picks of a
        // second round, which must differ from each other.
        EXPECT_THAT(std::span(indexes).first(3), testing::UnorderedElementsAre(4, 5, 6));
        EXPECT_NE(indexes[3], indexes[4]);
    }
    EXPECT_THROW(RandomUtils::RandomIndex(std::vector<int>(), 1), std::invalid_argument);
}

TEST_F(UtilsTest, RandomByWeightFollowsTheWeights) {
    std::array<int, 3> hits{};
    for (int draw = 0; draw < 4000; ++draw) {
        ++hits.at(static_cast<std::size_t>(RandomUtils::RandomByWeight(std::array{1.F, 0.F, 3.F})));
    }
    // The weights add up to 4, so index 0 is expected in a quarter of 4000 draws. The tolerance of
    // 120 is over four standard deviations.
    EXPECT_NEAR(hits[0], 1000, 120);
    EXPECT_EQ(hits[1], 0);
    EXPECT_EQ(RandomUtils::RandomByWeight(std::array{0.F, 0.F}), 0);
}

TEST_F(UtilsTest, EqualValuesRankByIndex) {
    const std::array values{3, 1, 3, 2};
    // The indices in ascending order of value: 1 at index 1, 2 at index 3, then the two 3s by
    // index. Ranks are the inverse: index 0 comes third, so its rank is 2.
    EXPECT_THAT(SortUtils::SortIndexByValue(values), ElementsAre(1, 3, 0, 2));
    EXPECT_THAT(SortUtils::SortRankByValue(values), ElementsAre(2, 0, 3, 1));
    EXPECT_THAT(SortUtils::SortRankByValue(values, std::greater()), ElementsAre(0, 3, 1, 2));
    EXPECT_EQ(StringUtils::ToArrayString(values), "[3, 1, 3, 2, ]");
}

}  // namespace
}  // namespace SimpleFramework
