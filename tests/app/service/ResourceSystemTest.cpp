/*
 * Tests when loads and their waiters complete, counted in single frames, and how long a loaded
 * asset is kept. The system under test is a plain member of the fixture, so each test begins with
 * nothing loading or held.
 */
#include "app/service/AssetResourceSystemImpl.h"
#include "rules/definition/UnitConfig.h"
#include "support/EngineTest.h"

namespace Main {
namespace {

class ResourceSystemTest : public EngineTest {
protected:
    Task<Asset<NameConfig>> Load(const std::string& key, EResourceGroup group = EResourceGroup::Config) {
        return resources.LoadResourceAsync<NameConfig>(key, group);
    }

    AssetResourceSystemImpl resources;
};

TEST_F(ResourceSystemTest, WaitersGoOneFrameAfterTheLastLoadAndIgnoreLaterOnes) {
    EXPECT_TRUE(resources.WaitResourceLoaded().IsCompleted());
    const auto load = Load("NameConfig");
    // The load takes the first step and its waiter one more.
    const auto early = resources.WaitResourceLoaded();
    Step();
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_FALSE(early.IsCompleted());

    // Begun while the early waiter is still pending, which must not prolong its wait. The late
    // waiter covers this load and so needs two steps of its own.
    Load("NameConfig").Forget();
    const auto late = resources.WaitResourceLoaded();
    Step();
    EXPECT_TRUE(early.IsCompleted());
    EXPECT_FALSE(late.IsCompleted());
    Step();
    EXPECT_TRUE(late.IsCompleted());
}

TEST_F(ResourceSystemTest, AFailedLoadFailsItsCallerAndHoldsNobodyUp) {
    const auto load = Load("NoSuchTable");
    const auto waiter = resources.WaitResourceLoaded();
    Step(2);
    EXPECT_THROW(load.Result(), std::runtime_error);
    // The error reaches only the caller of the load; the waiter succeeds.
    EXPECT_EQ(waiter.Status(), ETaskStatus::Succeeded);
}

TEST_F(ResourceSystemTest, AnAssetStaysUntilItsGroupIsReleased) {
    // Watches the asset without owning it. The inner scope also drops the task, so that only the
    // group can keep the asset alive.
    std::weak_ptr<const NameConfig> asset;
    {
        const auto load = Load("NameConfig", EResourceGroup::Battle);
        Step();
        asset = load.Result();
    }
    resources.ReleaseGroupResource(EResourceGroup::UI);
    EXPECT_FALSE(asset.expired());
    resources.ReleaseGroupResource(EResourceGroup::Battle);
    EXPECT_TRUE(asset.expired());
}

}  // namespace
}  // namespace Main
