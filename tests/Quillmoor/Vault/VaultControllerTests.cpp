/*
 * Takes a vault through its whole life against fakes: filling by merges, popups, purchase, ending
 * and replacement. A test usually puts a vault in the save with Running, triggers the controller
 * with Merge, Idle, Update or a store signal, then reads the save and what the fakes recorded.
 * Tests move the clock themselves, and a pending purchase or open popup waits until the test
 * answers it, so the order of these calls is part of the scenario. RunFrames lets waiting tasks
 * continue after such an answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/Debug.h"
#include "Quillmoor/Shop/UI/ShopCollectPurchaseUIHandle.h"
#include "Quillmoor/UI/Badges/ITimedBadge.h"
#include "VaultControllerFixture.h"

namespace Tarnwick::Quillmoor::Vault::Testing {
namespace {

using Platform::TimeSpan;
using Quillmoor::Shop::ShopPurchaseResult;

// The expectations rest on the fixture's settings: a collection every 3 merges, 10 gems per
// collection, targets of 20 and 25 gems, unlocking at level 5, a run of 72 hours, and a cooldown
// of 24 hours after a purchase or 12 after a timeout. Changing one of them moves the numbers in
// these tests.
class VaultControllerTest : public VaultControllerFixture {};

TEST_F(VaultControllerTest, MergesCollectGemsEveryThirdMergeUpToTheMaximumAndThenStopCounting) {
    Running(0);
    struct Step {
        int merges;
        int32_t collected;
        int32_t mergeCount;
    };
    // The steps share one vault, so each builds on the one before. The three collections add 10,
    // 10 and then only 5, because 20 + 10 is cut to the maximum of 25. Once the vault is full,
    // further merges leave the count at 0.
    for (const Step& step :
         std::vector<Step>{{2, 0, 2}, {1, 10, 0}, {3, 20, 0}, {3, 25, 0}, {1, 25, 0}, {5, 25, 0}}) {
        Merge(step.merges);
        EXPECT_EQ(Vault()->CollectedAmount(), step.collected);
        EXPECT_EQ(Vault()->MergeCount(), step.mergeCount);
    }
    // The second collection reaches 20 and the third 25, so each target event comes right after
    // the collection that reached it. The six merges made when full add no event.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"vault_collect_gems", "vault_collect_gems",
                                                      "vault_min_target_reached", "vault_collect_gems",
                                                      "vault_max_target_reached"}));
    ASSERT_EQ(collect->plays.size(), 3U);
    EXPECT_EQ(collect->plays[2].before, 20);
    EXPECT_EQ(collect->plays[2].amount, 5);
}

TEST_F(VaultControllerTest, ACollectionCrossingBothTargetsReportsMinimumFirstAndItsPopupMarksBoth) {
    config->SetGemAmountPerCollect(30);
    Running(0);
    Merge(3);

    EXPECT_EQ(EventNames(), (std::vector<std::string>{"vault_collect_gems", "vault_min_target_reached",
                                                      "vault_max_target_reached"}));
    // The popup follows once the gem animation has left idle. One popup serves both targets, so
    // both seen flags are set with it.
    collect->LeaveIdle();
    RunFrames(2);
    ASSERT_EQ(uiRoots->Popups().size(), 1U);
    EXPECT_EQ(Contexts(), (std::vector<std::string>{"min_target_reached open"}));
    EXPECT_TRUE(Vault()->HasSeenMinTargetReached());
    EXPECT_TRUE(Vault()->HasSeenMaxTargetReached());
    EXPECT_FALSE(Vault()->HasSeenLastPurchaseChance());
}

TEST_F(VaultControllerTest, TheFirstIdleAtTheUnlockLevelStartsAVaultWithItsBadgeAndItsStartedPopup) {
    level->level = 4;
    auto belowLevel = Idle();
    EXPECT_TRUE(belowLevel.IsCompleted());
    EXPECT_EQ(Vault(), nullptr);

    level->level = 5;
    auto started = Idle();
    ASSERT_NE(Vault(), nullptr);
    EXPECT_EQ(Vault()->StartTime().GetOrElse({}), Start);
    ASSERT_EQ(EventNames().front(), "vault_started");
    EXPECT_EQ(analytics->EventsOf<IVaultAnalyticsEvent>().front()->RemainingTime(), TimeSpan::FromHours(72));
    const auto badge = controller->VaultBadge();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->IsSticky());
    EXPECT_EQ(badge->Expiration(), Start + TimeSpan::FromHours(72));
    EXPECT_EQ(badges->GetPrioritizedBadges(3).size(), 1U);
    ASSERT_EQ(uiRoots->Popups().size(), 1U) << "the Started popup opens in the same idle step";
    EXPECT_FALSE(started.IsCompleted()) << "the pipeline waits while the popup is up";
    EXPECT_TRUE(Vault()->HasSeenVaultPopup());
    EXPECT_FALSE(Vault()->HasSeenLastPurchaseChance());

    UIRoots::Answer(uiRoots->Popups().front(), VaultUIResult::CLOSE);
    RunFrames(2);
    EXPECT_TRUE(started.IsCompleted());
    EXPECT_EQ(Contexts(), (std::vector<std::string>{"started open", "started close"}));
    EXPECT_EQ(shopAnalytics->calls, (std::vector<std::string>{"open Started vault_offer Vault",
                                                              "close Started vault_offer Vault"}));
}

TEST_F(VaultControllerTest, ABoughtVaultPaysItsGemsEndsNowAndTheNextOneWaitsForTheWholeCooldown) {
    resources->General().SetGems(30);
    Running(22);
    auto idle = Idle();
    const auto popups = uiRoots->Popups();
    ASSERT_EQ(popups.size(), 1U);
    EXPECT_EQ(popups.front()->CollectedAmount, 22);
    EXPECT_EQ(popups.front()->LocalizedPrice, "$2.99");

    // The purchase stays pending until the shop's result is set. The minute that passes in between
    // shows that the vault ends when the shop reports success, not when buying began.
    auto buying = popups.front()->Callbacks->TryPurchaseVault(lifetime.Token());
    ASSERT_EQ(shop->bought.size(), 1U);
    clock->Advance(TimeSpan::FromMinutes(1));
    shop->pending.TrySetResult(ShopPurchaseResult::Success);
    RunFrames(2);
    ASSERT_TRUE(buying.IsCompleted());
    EXPECT_TRUE(buying.Result());
    ASSERT_EQ(resources->gains.size(), 1U);
    EXPECT_EQ(resources->gains.front().first, 22);
    EXPECT_EQ(resources->gains.front().second->UserAction(), "Open Vault");
    EXPECT_EQ(resources->gains.front().second->ProductId().GetOrElse(""), "vault_offer");
    EXPECT_TRUE(Vault()->HasPurchased());
    EXPECT_EQ(Vault()->EndTime().GetOrElse({}), Start + TimeSpan::FromMinutes(1));

    UIRoots::Answer(popups.front(), VaultUIResult::PURCHASE);
    RunFrames(2);
    ASSERT_EQ(uiRoots->shown.size(), 2U);
    const auto collectScreen =
        std::dynamic_pointer_cast<Quillmoor::Shop::ShopCollectPurchaseUIHandle>(uiRoots->shown.back().handle);
    ASSERT_NE(collectScreen, nullptr);
    EXPECT_EQ(collectScreen->GemsAmountBefore, 30);
    EXPECT_EQ(collectScreen->GemsAmountCollected, 22);
    static_cast<Tarnwick::UI::IUIHandle&>(*collectScreen).SetComplete();
    RunFrames(2);
    EXPECT_TRUE(idle.IsCompleted());
    EXPECT_EQ(controller->VaultBadge(), nullptr) << "the badge goes with the bought vault";
    EXPECT_EQ(Contexts().back(), "min_target_reached purchase");

    // The cooldown runs from the end time, which is one minute after Start, and its last moment
    // still belongs to it. At exactly 24 hours Update keeps the old vault; one second later it
    // puts a new one in place that starts at the current time.
    clock->SetUtcNow(Start + TimeSpan::FromMinutes(1) + TimeSpan::FromHours(24));
    controller->Update();
    EXPECT_TRUE(Vault()->HasPurchased()) << "at the end of the cooldown the old vault stays";
    clock->Advance(TimeSpan::FromSeconds(1));
    controller->Update();
    EXPECT_FALSE(Vault()->HasPurchased());
    EXPECT_EQ(Vault()->StartTime().GetOrElse({}), clock->CurrentUtc());
}

TEST_F(VaultControllerTest, AFailedPurchaseKeepsThePopupWaitingAndTheSaveAsItWas) {
    Running(22);
    auto idle = Idle();
    const auto popup = uiRoots->Popups().front();
    // Read after the popup has opened, so that seen flags saved on opening are not taken for
    // writes made by the failed purchase.
    const int commandsBefore = saves->commands;

    auto buying = popup->Callbacks->TryPurchaseVault(lifetime.Token());
    shop->pending.TrySetResult(ShopPurchaseResult::Failure);
    RunFrames(2);
    EXPECT_FALSE(buying.Result());
    EXPECT_EQ(saves->commands, commandsBefore);
    EXPECT_TRUE(resources->gains.empty());
    EXPECT_FALSE(idle.IsCompleted());
    UIRoots::Answer(popup, VaultUIResult::CLOSE);
    RunFrames(2);
}

TEST_F(VaultControllerTest, NoPurchaseIsTriedForAVaultThatIsBoughtEndedOrBelowItsMinimum) {
    struct Case {
        const char* name;
        int32_t gems;
        bool bought;
        bool ended;
    };
    // Each case breaks one condition only: the first two hold 22 gems, enough to buy, and the
    // third is one gem short of the minimum of 20. Running sets up the vault again each time, so
    // no flag carries over.
    for (const Case& c : std::vector<Case>{
             {"bought", 22, true, false}, {"ended", 22, false, true}, {"below minimum", 19, false, false}}) {
        SCOPED_TRACE(c.name);
        auto vault = Running(c.gems);
        vault->SetHasPurchased(c.bought);
        if (c.ended) {
            vault->SetEndTime(Start);
        }
        auto buying = controller->TryPurchaseVault(lifetime.Token());
        RunFrames(1);
        ASSERT_TRUE(buying.IsCompleted());
        EXPECT_FALSE(buying.Result());
        EXPECT_TRUE(shop->bought.empty());
    }
}

TEST_F(VaultControllerTest, ThePopupOpensOnlyForARunningVault) {
    auto vault = Running(22);
    vault->SetHasPurchased(true);
    vault->SetEndTime(Start);

    controller->ShowVaultPopup(VaultAnalyticsUIContext::MapBadge);
    RunFrames(1);
    EXPECT_TRUE(uiRoots->shown.empty());
    EXPECT_EQ(
        Logs().Count(Platform::Engine::LogType::Exception, "Attempt to show vault UI without valid vault."),
        1);
}

TEST_F(VaultControllerTest, AStorePurchaseNoPopupWaitsForIsPaidOnceWhenItArrives) {
    Running(22);
    IAP::StoreProduct product;
    product.definition.id = "vault_offer";
    product.transactionID = "t-1";

    // With no purchase of its own waiting, the controller pays out from the signal itself. The
    // gain is there as soon as TryFire returns, without a frame being run.
    signals->Resolve<Platform::Di::SignalBus>()->TryFire(IAP::OnIAPPurchaseCompletedSignal(product));
    ASSERT_EQ(resources->gains.size(), 1U);
    EXPECT_EQ(resources->gains.front().first, 22);
    EXPECT_TRUE(Vault()->HasPurchased());

    // The same product arriving again finds the vault already bought, and that state is what
    // prevents a second payout of 22.
    signals->Resolve<Platform::Di::SignalBus>()->TryFire(IAP::OnIAPPurchaseCompletedSignal(product));
    EXPECT_EQ(resources->gains.size(), 1U) << "a bought vault is not paid again";
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception, "no unbought vault"), 1);
}

TEST_F(VaultControllerTest, AStorePurchaseWhileTheVaultsOwnPurchaseWaitsIsPaidByThatPurchaseOnly) {
    Running(22);
    auto buying = controller->TryPurchaseVault(lifetime.Token());
    IAP::StoreProduct product;
    product.definition.id = "vault_offer";
    // The store signal and the shop result report the same purchase. While TryPurchaseVault waits,
    // the signal pays nothing and leaves the payout to the shop result; paying on both would give
    // the gems twice.
    signals->Resolve<Platform::Di::SignalBus>()->TryFire(IAP::OnIAPPurchaseCompletedSignal(product));
    EXPECT_TRUE(resources->gains.empty());

    shop->pending.TrySetResult(ShopPurchaseResult::Success);
    RunFrames(2);
    ASSERT_EQ(resources->gains.size(), 1U);
}

TEST_F(VaultControllerTest, PastTheDeadlineBelowTheMinimumTheVaultEndsWithoutAPopup) {
    Running(19);
    // One second past the 72 hours and with 19 gems there is nothing left to offer, so the idle
    // step ends the vault at once. The end time is the current time, not the deadline that passed
    // a second earlier.
    clock->Advance(TimeSpan::FromHours(72) + TimeSpan::FromSeconds(1));
    auto idle = Idle();

    EXPECT_TRUE(idle.IsCompleted());
    EXPECT_TRUE(uiRoots->shown.empty());
    EXPECT_EQ(Vault()->EndTime().GetOrElse({}), clock->CurrentUtc());
    EXPECT_FALSE(Vault()->HasPurchased());
    EXPECT_EQ(controller->VaultBadge(), nullptr);

    clock->Advance(TimeSpan::FromHours(12));
    controller->Update();
    EXPECT_TRUE(Vault()->EndTime().HasValue()) << "the timeout cooldown runs from the end";
    clock->Advance(TimeSpan::FromSeconds(1));
    controller->Update();
    EXPECT_FALSE(Vault()->EndTime().HasValue());
}

TEST_F(VaultControllerTest, PastTheDeadlineWithTheMinimumOneLastChancePopupEndsTheVaultWhenClosed) {
    auto vault = Running(20);
    vault->SetHasSeenMinTargetReached(true);
    clock->Advance(TimeSpan::FromHours(72) + TimeSpan::FromSeconds(1));
    auto idle = Idle();

    ASSERT_EQ(uiRoots->Popups().size(), 1U);
    EXPECT_EQ(Contexts(), (std::vector<std::string>{"last_chance open"}));
    EXPECT_TRUE(Vault()->HasSeenLastPurchaseChance());
    // Passing the deadline does not end the vault while the last chance popup is up, since the
    // popup still offers it. Closing the popup does.
    EXPECT_FALSE(Vault()->EndTime().HasValue());
    UIRoots::Answer(uiRoots->Popups().front(), VaultUIResult::CLOSE);
    RunFrames(2);
    EXPECT_TRUE(idle.IsCompleted());
    EXPECT_TRUE(Vault()->EndTime().HasValue()) << "ended as the popup left idle";
}

TEST_F(VaultControllerTest, AProductNamingNoShopUnitStillFillsTheVaultButEveryPopupOnlyLogs) {
    config->SetProductIdentifier(std::string("no_such_unit"));
    Running(0, false);
    Merge(3);
    EXPECT_EQ(Vault()->CollectedAmount(), 10);

    auto idle = Idle();
    EXPECT_TRUE(idle.IsCompleted());
    controller->ShowVaultPopup(VaultAnalyticsUIContext::MapBadge);
    RunFrames(1);
    EXPECT_TRUE(uiRoots->shown.empty());
    // One log comes from the idle step and the other from the direct call. The idle step still
    // completes, so an unknown product identifier does not hold up the pipeline.
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception,
                           "Unable to retrieve shop data variables for vault"),
              2);
}

TEST_F(VaultControllerTest, ASwitchedOffVaultDoesNothingAndLogsNothing) {
    config->SetIsEnabled(false);
    Running(0);
    Merge(3);
    auto idle = Idle();

    EXPECT_TRUE(idle.IsCompleted());
    EXPECT_EQ(Vault()->MergeCount(), 0);
    EXPECT_EQ(controller->VaultBadge(), nullptr);
    EXPECT_TRUE(analytics->Events().empty());
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception), 0);
}

TEST_F(VaultControllerTest, AVaultWithoutAStartTimeIsEndedWithAnError) {
    // A default VaultSave has no start time, so no deadline can be worked out from it, and Update
    // ends it instead of letting it run on. Recording a merge in a save without a vault produces
    // this state, as the save tests show.
    saves->save->SetVaultSave(std::make_shared<VaultSave>());
    controller->Update();

    EXPECT_TRUE(Vault()->EndTime().HasValue());
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception,
                           "Detected vault without a start time in player save."),
              1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Vault::Testing
