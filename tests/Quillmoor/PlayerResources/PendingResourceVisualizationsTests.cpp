/*
 * Checks the bookkeeping of rewards that are granted but not yet shown. The controller hands out a
 * handle for each reward list and reports, per resource code, the sum over the handles still
 * alive; disposing or releasing a handle takes its share out again. The last test covers a handle
 * that lives longer than its controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Quillmoor/PlayerResources/PendingResourceVisualizationsController.h"

namespace Tarnwick::Quillmoor::PlayerResources {
namespace {

using Reward = Rewards::PlayerRewardDefinition::RewardWithId;
using Kind = Rewards::PlayerRewardDefinition::ResourceTypeEnum;

TEST(PendingResourceVisualizationsTest, AHandleHoldsItsResourcesUntilDisposed) {
    PendingResourceVisualizationsController pending;
    // Most kinds have a fixed code, such as Money for "SC" and Gem for "HC", while a Res reward is
    // counted under its own id. The Item reward adds nothing.
    const auto handle = pending.CreatePendingRewardsHandle(
        {Reward("", 30, Kind::Money), Reward("", 3, Kind::Gem), Reward("Tool1", 2, Kind::Item),
         Reward("RES_BingoBalls", 4, Kind::Res), Reward("", 7, Kind::Exp), Reward("", 5, Kind::Energy)});
    EXPECT_EQ(pending.GetPendingResourceAmount("SC"), 30);
    EXPECT_EQ(pending.GetPendingResourceAmount("HC"), 3);
    EXPECT_EQ(pending.GetPendingResourceAmount("RES_BingoBalls"), 4);
    EXPECT_EQ(pending.GetPendingResourceAmount("experience"), 7);
    EXPECT_EQ(pending.GetPendingResourceAmount("EN"), 5);
    EXPECT_EQ(pending.GetPendingResourceAmount("Tool1"), 0) << "items are not resources";
    EXPECT_EQ(handle->GetPendingResourceAmount("SC"), 30);

    handle->Dispose();
    EXPECT_EQ(pending.GetPendingResourceAmount("SC"), 0);
    // A second Dispose must not subtract the 30 again, which would leave -30.
    handle->Dispose();
    EXPECT_EQ(pending.GetPendingResourceAmount("SC"), 0) << "disposing twice is harmless";
}

TEST(PendingResourceVisualizationsTest, LiveHandlesAddUpAndOneCodeInAListIsSummed) {
    PendingResourceVisualizationsController pending;
    const auto first = pending.CreatePendingRewardsHandle({Reward("", 50, Kind::Money)});
    auto second =
        pending.CreatePendingRewardsHandle({Reward("", 10, Kind::Money), Reward("", 20, Kind::Money)});
    // The two entries of one list merge to 10 + 20 = 30; with the first handle's 50 the controller
    // reports 80.
    EXPECT_EQ(second->GetPendingResourceAmount("SC"), 30);
    EXPECT_EQ(pending.GetPendingResourceAmount("SC"), 80);

    // Dropping the last reference has to work like Dispose, so the controller must not keep the
    // handle alive itself.
    second.reset();
    EXPECT_EQ(pending.GetPendingResourceAmount("SC"), 50) << "a handle let go shows its amounts too";
}

TEST(PendingResourceVisualizationsTest, AHandleOutlivingItsControllerOnlyForgetsIt) {
    std::shared_ptr<IPendingResourceVisualization> handle;
    {
        PendingResourceVisualizationsController pending;
        handle = pending.CreatePendingRewardsHandle({Reward("", 5, Kind::Gem)});
    }
    // The controller is already destroyed, so Dispose must not reach back to it. The handle keeps
    // its own amounts and still answers 5.
    handle->Dispose();
    EXPECT_EQ(handle->GetPendingResourceAmount("HC"), 5);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerResources
