/*
 * Checks how waiting times and bubbles are skipped with gems or with a rewarded ad. SetUp fills
 * the services with a price curve, ad rules and fakes for ads, time and UI blocking. Tests bring a
 * cell into a waiting or bubbled state, then usually call ShowAndPress. Gem actions can be checked
 * right after the press. Ad actions stay pending until FakeAds::End closes the ad, and RunFrames
 * then lets the waiting code go on. Ad waits follow the fake time controller, while the item
 * records are stamped with the fixture's Now.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Quillmoor/Advertisement/AdConfig.h"
#include "Quillmoor/Advertisement/GlobalAdConfig.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/Board/IBubbleAnalyticsController.h"
#include "Quillmoor/Board/Item.h"
#include "Quillmoor/Board/ItemDataVariables.h"
#include "Quillmoor/Board/ItemManager.h"
#include "Quillmoor/GameSave/AdSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Settings/GlobalGameConfig.h"
#include "Quillmoor/Transaction/ITransactionController.h"
#include "Quillmoor/Transaction/ITransactionEvent.h"
#include "Quillmoor/Transaction/TransactionEventFactory.h"
#include "Support/BoardFixture.h"
#include "Support/FakeTimeController.h"
#include "Support/FakeUIBlockController.h"

namespace Tarnwick::Quillmoor::Board::Tests {
namespace {

using Action = SelectedItemActionType;
using Gameplay::Data::ItemData;
using Platform::TimeSpan;

// Ads that load when told and end when the test says, rewarding or not.
class FakeAds final : public Advertisement::IAdvertisementController {
public:
    void PreloadAllRewardedAds() override {}
    void Initialize() override {}
    [[nodiscard]] bool IsRewardedAdLoaded(std::string_view /*placement*/) const override { return loaded; }
    // Holds one pending ad: the callback and the completion source are kept until End, and another
    // call would replace them. A new source is needed for each ad, because a completed one cannot
    // be waited on again.
    [[nodiscard]] Platform::Async::Task<> ShowRewardedAd(std::string placement,
                                                         Platform::Async::CancellationToken /*ct*/,
                                                         std::function<void()> onUserRewarded) override {
        shown.push_back(std::move(placement));
        reward_ = std::move(onUserRewarded);
        ending_ = Platform::Async::TaskCompletionSource<>();
        return ending_.GetTask();
    }
    // The ad closes, with or without the reward earned.
    void End(bool rewarded) {
        // The reward comes before the completion, so code that resumes after the ad already knows
        // whether it was earned. Clearing the callback prevents a second End from rewarding again.
        if (rewarded && reward_) {
            reward_();
        }
        reward_ = nullptr;
        ending_.TrySetResult();
    }

    // Tests switch this off to see which action is offered when no ad is ready.
    bool loaded = true;
    std::vector<std::string> shown;

private:
    std::function<void()> reward_;
    Platform::Async::TaskCompletionSource<> ending_;
};

// Keeps the whole events and not just their names, as these tests also read the currency, the
// amount and the product.
class RecordingTransactions final : public Transaction::ITransactionController {
public:
    void ConfirmTransaction(std::shared_ptr<const Transaction::ITransactionEvent> transactionEvent) override {
        confirmed.push_back(std::move(transactionEvent));
    }
    std::vector<std::shared_ptr<const Transaction::ITransactionEvent>> confirmed;
};

// Writes each event as one short text such as "collected Tool4 Gems", so that kind, item and
// payment can be compared in a single list.
class RecordingBubbleAnalytics final : public IBubbleAnalyticsController {
public:
    void SendBubbleCreated(const ItemData& itemData) override {
        events.push_back("created " + itemData.GetId());
    }
    void SendBubbleExpired(const ItemData& itemData) override {
        events.push_back("expired " + itemData.GetId());
    }
    void SendBubbleCollected(const ItemData& itemData, BubblePopType type) override {
        events.push_back("collected " + itemData.GetId() + (type == BubblePopType::Ads ? " Ads" : " Gems"));
    }
    std::vector<std::string> events;
};

// The board with the shipped speed-up curve, ads that load, a generator ad with a 300 s cooldown that
// gives back half the charges, and the ad limit of the bubble ad (600 s).
class SpeedUpTest : public Platform::Testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Define("Tool1", "Tool", 1, [](ItemData& d) { d.BubblePrice = 5; });
        Define("Tool4", "Tool", 4, [](ItemData& d) { d.BubblePrice = 20; });
        Define("ToolBox1", "ToolBox", 1, [](ItemData& d) {
            d.SetIsSpawner(true);
            d.SetItemCount(5);
            d.SetRechargeTime(600);
            d.SetSpawnables({"Tool1"});
        });
        Define("Chest1", "Chest", 1, [](ItemData& d) {
            d.SetIsChest(true);
            d.OpeningTime = 600;
            d.SetItemCount(3);
            d.SetSpawnables({"Tool1"});
        });
        // The prices expected by the tests depend on these values: a wait of 600 seconds costs 6
        // gems.
        config->CreatorSpeedUp = {100, 3600, 0.001, 60};
        // Tool1 at level 1 lies within the cap and may be popped with an ad. Tool4 at level 4 lies
        // above it and is offered for gems alone.
        config->BubbleSettings.AdWatchLevelCap = 3;
        config->AdLimits = {{Common::PlayerStateDefinitions::AdLimitType::PopBubble, 5, 600}};
        auto limit = std::make_shared<Advertisement::AdLimitConfigAttribute>();
        limit->SetIsEnabled(true);
        limit->SetCooldownDurationSeconds(300);
        auto row = std::make_shared<Advertisement::AdConfig>();
        row->SetIdentifier("adconfig:spawnerrefill");
        row->SetIsEnabled(true);
        row->SetPlacementName("rewardedVideoSpawnerRefill");
        row->SetLimit(limit);
        // Half of ToolBox1's 5 charges is 2.5, which is rounded up, so an ad gives back 3.
        adConfig->SetCreatorAdSlotRefillRate(0.5F);
        // Starts the server clock level with the fixture's clock. Advancing it later does not move
        // Now.
        time->SetUtcNow(Now());
        services.globalGameConfig = config;
        services.adConfigs = {row};
        services.globalAdConfig = adConfig;
        services.advertisementController = ads;
        services.timeProvider = time;
        services.uiBlockController = blocks;
        services.transactionController = transactions;
        services.bubbleAnalyticsController = analytics;
        Transaction::TransactionEventFactory::Lookups lookups;
        lookups.itemSettings = services.itemSettingsAggregate;
        // The manager belongs to the fixture, so this pointer has a deleter that does nothing. An
        // ordinary shared_ptr would delete the manager when its last copy went away.
        lookups.items =
            std::shared_ptr<const Items::IItemAggregate>(&Manager(), [](const Items::IItemAggregate*) {});
        services.transactionEventFactory = std::make_shared<Transaction::TransactionEventFactory>(lookups);
        resources->gems = 30;
        // Comes after the services are filled in, so that the board is bound to all of them.
        Rebind();
    }

    // A generator that used a charge `secondsAgo` seconds ago and is recharging.
    Item& Recharging(int32_t index, int64_t secondsAgo = 0) {
        auto& cell = Place(index, "ToolBox1");
        RecordAt(index).itemsRemaining = 0;
        RecordAt(index).refillTime = Now().AddSeconds(static_cast<double>(-secondsAgo));
        return cell;
    }
    // Stamps the opening with the current time, so the full 600 seconds are still to wait.
    Item& OpeningChest(int32_t index) {
        auto& cell = Place(index, "Chest1");
        RecordAt(index).opened = Now();
        return cell;
    }
    // Goes through the manager and does not just set the flag in the record, so the reason is
    // stored as well; the transaction name depends on it later.
    Item& Bubbled(int32_t index, const std::string& id, BubbleReason reason = BubbleReason::Merge) {
        auto& cell = Place(index, id);
        Manager().SetItemBubbled(cell, reason);
        return cell;
    }
    // What the info bar does: shows the action, then the press runs it.
    Action ShowAndPress(Item& cell) {
        Manager().SelectItem(&cell);
        const auto shown = Manager().ResolveActionType(*cell.ItemData()).first;
        Manager().InfoAction();
        return shown;
    }
    // Null until something has stored an ad time, which tests use to show that no ad was counted.
    // The pointer is borrowed from the save document.
    [[nodiscard]] GameSave::AdSave* AdSave() {
        return saveController->Document().AdSave().GetOrElse(nullptr).get();
    }

    std::shared_ptr<Gameplay::Settings::GlobalGameConfig> config =
        std::make_shared<Gameplay::Settings::GlobalGameConfig>();
    std::shared_ptr<Advertisement::GlobalAdConfig> adConfig =
        std::make_shared<Advertisement::GlobalAdConfig>();
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    std::shared_ptr<Testing::FakeTimeController> time = std::make_shared<Testing::FakeTimeController>();
    std::shared_ptr<Testing::FakeUIBlockController> blocks =
        std::make_shared<Testing::FakeUIBlockController>();
    std::shared_ptr<RecordingTransactions> transactions = std::make_shared<RecordingTransactions>();
    std::shared_ptr<RecordingBubbleAnalytics> analytics = std::make_shared<RecordingBubbleAnalytics>();
};

// The lower of the two prices applies. Short waits follow the linear bound, one gem plus one for
// each full minute: 59 seconds cost 1 and 60 cost 2. At 600 seconds that bound would be 11, but
// the curve gives 6.
TEST_F(SpeedUpTest, PricesFollowTheLinearBoundThenTheCurve) {
    const std::vector<std::pair<int32_t, int32_t>> cases = {{0, 1},     {59, 1},    {60, 2},    {600, 6},
                                                            {1800, 16}, {3600, 51}, {7200, 99}, {36000, 101}};
    for (const auto& [seconds, price] : cases) {
        EXPECT_EQ(Manager().GetSpeedUpPrice(seconds), price) << seconds << " s";
    }
}

// With a constant of 0 the linear bound is left out, not applied as a price of zero. The effect
// shows at 0 seconds, where the curve asks 4 gems and the bound would have asked 1.
TEST_F(SpeedUpTest, ARowWithoutItsLinearConstantIsPricedByTheCurveAlone) {
    config->CreatorSpeedUp.LinearConstant = 0;
    EXPECT_EQ(Manager().GetSpeedUpPrice(600), 6);
    EXPECT_EQ(Manager().GetSpeedUpPrice(0), 4);
}

// The full wait of 600 seconds costs 6 of the 30 gems. The spend names the chest as its product,
// and the chest is ready at once.
TEST_F(SpeedUpTest, GemsFinishAnOpeningChestAndReportTheSpend) {
    auto& chest = OpeningChest(21);
    Manager().SelectItem(&chest);

    Manager().SpeedUpSelectedItem();

    EXPECT_EQ(resources->gems, 24);
    ASSERT_EQ(transactions->confirmed.size(), 1U);
    const auto& spend = *transactions->confirmed.front();
    EXPECT_EQ(spend.CurrencyType(), "HC");
    EXPECT_EQ(spend.UserAction(), "Speed Up");
    EXPECT_EQ(spend.ProductId().GetOrElse(""), "Chest1");
    EXPECT_TRUE(DataAt(21).ReadyToSpawn());
    EXPECT_EQ(DataAt(21).WaitingSeconds(), 0);
}

// The price is 6 and the player has 5. The shortage is signalled once, and the gems and the
// remaining wait stay the same.
TEST_F(SpeedUpTest, TooFewGemsStartTheOutOfGemsFlowAndChangeNothing) {
    auto& chest = OpeningChest(21);
    resources->gems = 5;
    Manager().SelectItem(&chest);

    Manager().SpeedUpSelectedItem();

    EXPECT_EQ(resources->gems, 5);
    EXPECT_EQ(resources->outOfGems, 1);
    EXPECT_TRUE(transactions->confirmed.empty());
    EXPECT_EQ(DataAt(21).WaitingSeconds(), 600);
}

TEST_F(SpeedUpTest, NothingToPayNothingBought) {
    services.globalGameConfig = nullptr;  // no curve: every price is 0
    // The changed services take effect only after binding again.
    Rebind();
    auto& chest = OpeningChest(21);
    Manager().SelectItem(&chest);

    Manager().SpeedUpSelectedItem();

    // A price of 0 means that the skip is not available, not that it is free: the chest goes on
    // waiting, and the flow for missing gems does not start either.
    EXPECT_EQ(resources->gems, 30);
    EXPECT_EQ(resources->outOfGems, 0);
    EXPECT_TRUE(transactions->confirmed.empty());
    EXPECT_EQ(DataAt(21).WaitingSeconds(), 600);
}

// Puts one item in each state side by side. The two bubbles differ only in their item, which shows
// the effect of the level cap.
TEST_F(SpeedUpTest, TheBarOffersWhatTheItemNeeds) {
    auto& opening = OpeningChest(21);
    auto& closed = Place(22, "Chest1");
    auto& recharging = Recharging(23);
    auto& bubbled = Bubbled(24, "Tool1");
    auto& high = Bubbled(25, "Tool4");
    auto& plain = Place(26, "Tool1");
    auto& webbed = Place(27, "Tool1");
    RecordAt(27).webbed = true;
    const std::vector<std::pair<Item*, Action>> cases = {{&opening, Action::SkipWithHc},
                                                         {&closed, Action::OpenChest},
                                                         {&recharging, Action::SkipWithAd},
                                                         {&bubbled, Action::PopBubbleWithAd},
                                                         {&high, Action::PopBubble},
                                                         {&plain, Action::None},
                                                         {&webbed, Action::None}};
    for (const auto& [cell, expected] : cases) {
        EXPECT_EQ(Manager().ResolveActionType(*cell->ItemData()).first, expected)
            << cell->ItemData()->GetId();
    }
    // Without a loaded ad, both ad offers fall back to their gem versions, so the player still has
    // a way to go on.
    ads->loaded = false;
    EXPECT_EQ(Manager().ResolveActionType(*recharging.ItemData()).first, Action::SkipWithHc);
    EXPECT_EQ(Manager().ResolveActionType(*bubbled.ItemData()).first, Action::PopBubble);
}

// The ad becomes unavailable between showing the bar and pressing it. Running the replacement
// action at once would spend gems on a button that had offered an ad.
TEST_F(SpeedUpTest, APressWhoseActionChangedSinceItWasShownDoesNothingButSaveTheBoard) {
    auto& bubbled = Bubbled(24, "Tool1");
    Manager().SelectItem(&bubbled);
    ASSERT_EQ(Manager().ResolveActionType(*bubbled.ItemData()).first, Action::PopBubbleWithAd);
    ads->loaded = false;
    const int writes = saveController->boardWrites;

    // This press notices that the action is no longer the one shown. It pays nothing, leaves the
    // bubble in place and writes the board once.
    Manager().InfoAction();
    EXPECT_TRUE(ads->shown.empty());
    EXPECT_TRUE(RecordAt(24).bubble);
    EXPECT_EQ(saveController->boardWrites, writes + 1);

    // The bar now shows the gem pop; the next press pops for gems.
    Manager().InfoAction();
    EXPECT_FALSE(RecordAt(24).bubble);
    // Tool1's bubble price of 5 is taken from the 30 gems.
    EXPECT_EQ(resources->gems, 25);
}

TEST_F(SpeedUpTest, TheBarsButtonSkipsAnOpeningChestForGems) {
    auto& chest = OpeningChest(21);
    EXPECT_EQ(ShowAndPress(chest), Action::SkipWithHc);
    EXPECT_EQ(resources->gems, 24);
    EXPECT_TRUE(DataAt(21).ReadyToSpawn());
}

// The UI block has to last from the start of the ad until the reward has been handled. The time of
// the ad is stored twice, in the generator's record and in the ad save.
TEST_F(SpeedUpTest, TheGeneratorAdRefillsPartOfTheChargesUnderABlock) {
    auto& generator = Recharging(30);
    EXPECT_EQ(ShowAndPress(generator), Action::SkipWithAd);
    ASSERT_EQ(ads->shown, (std::vector<std::string>{"rewardedVideoSpawnerRefill"}));
    EXPECT_EQ(blocks->HeldCount(), 1U);

    ads->End(true);
    // Ending the ad only completes its task; the code waiting for it gets its turn in the
    // following frames.
    RunFrames(2);

    EXPECT_EQ(blocks->HeldCount(), 0U);
    EXPECT_EQ(RecordAt(30).itemsRemaining, 3);  // ceiling(0.5 x 5)
    EXPECT_EQ(RecordAt(30).adWatchTime, time->CurrentUtc());
    EXPECT_EQ(DataAt(30).WaitingSeconds(), 0);
    ASSERT_NE(AdSave(), nullptr);
    EXPECT_EQ(AdSave()->LastCreatorCooldownSkipAdPlayedTime().GetOrElse({}), time->CurrentUtc());
}

// Even without a reward the block has to be released, or the game would remain blocked after a
// cancelled ad.
TEST_F(SpeedUpTest, AnAdEndedWithoutTheRewardChangesNothingAndReleasesTheBlock) {
    auto& generator = Recharging(30);
    ShowAndPress(generator);
    ads->End(false);
    RunFrames(2);
    EXPECT_EQ(blocks->HeldCount(), 0U);
    EXPECT_EQ(RecordAt(30).itemsRemaining, 0);
}

// The reward belongs to the generator that was in the cell when the ad began. The Tool4 now there
// must keep a fresh record, and no ad time may be stored, so no cooldown starts.
TEST_F(SpeedUpTest, TheCellMergedAwayDuringTheAdGetsNoReward) {
    auto& generator = Recharging(30);
    ShowAndPress(generator);
    // Something else takes the cell while the ad plays.
    Place(30, "Tool4");
    ads->End(true);
    RunFrames(2);
    EXPECT_EQ(IdAt(30), "Tool4");
    EXPECT_EQ(RecordAt(30).itemsRemaining, DataAt(30).ItemCount());
    EXPECT_EQ(RecordAt(30).adWatchTime, Platform::DateTime());
    EXPECT_EQ(AdSave(), nullptr);
    EXPECT_EQ(blocks->HeldCount(), 0U);
}

// The chest is waiting and an ad is loaded, so the refusal can come only from its being a chest.
TEST_F(SpeedUpTest, AChestNeverOffersTheAd) {
    auto& chest = OpeningChest(21);
    EXPECT_FALSE(Manager().CanSpeedupWithAd(*chest.ItemData()));
}

// The first generator's ad also holds back the second, although that one has not used an ad
// itself. The wait has to be longer than 300 seconds: at 300 the ad is still refused, at 301 it is
// allowed.
TEST_F(SpeedUpTest, TheSharedCooldownMakesASecondGeneratorWaitLongerThanTheCooldown) {
    adConfig->SetCreatorAdSlotSharedCooldown(true);
    auto& first = Recharging(30);
    auto& second = Recharging(31);
    ShowAndPress(first);
    ads->End(true);
    RunFrames(2);

    EXPECT_FALSE(Manager().CanSpeedupWithAd(*second.ItemData()));
    time->Advance(TimeSpan::FromSeconds(300));
    EXPECT_FALSE(Manager().CanSpeedupWithAd(*second.ItemData())) << "exactly the cooldown is not enough";
    time->Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(Manager().CanSpeedupWithAd(*second.ItemData()));
}

// The ad has refilled the first generator, so it is emptied again before the check. Otherwise it
// could be refused simply because it has nothing to wait for.
TEST_F(SpeedUpTest, EachGeneratorHasItsOwnCooldownWhenNotShared) {
    auto& first = Recharging(30);
    auto& second = Recharging(31);
    ShowAndPress(first);
    ads->End(true);
    RunFrames(2);
    // The first generator recharges again and waits for its own cooldown; the second may go at once.
    RecordAt(30).itemsRemaining = 0;
    RecordAt(30).refillTime = Now();
    EXPECT_FALSE(Manager().CanSpeedupWithAd(*first.ItemData()));
    EXPECT_TRUE(Manager().CanSpeedupWithAd(*second.ItemData()));
}

// Popping costs Tool4's bubble price, which takes the gems from 30 to 10. The item gets a new
// record, and the old bubble reason goes with the old one.
TEST_F(SpeedUpTest, AGemPopFreesTheItemAsNewAndReportsThePriceAndReason) {
    auto& bubbled = Bubbled(24, "Tool4", BubbleReason::Merge);
    // Keeping the old record alive also ensures that a new one cannot reuse its address, so the
    // comparison of pointers is reliable.
    const auto oldRecord = bubbled.ItemData()->itemDataVariables;
    EXPECT_EQ(ShowAndPress(bubbled), Action::PopBubble);

    EXPECT_EQ(resources->gems, 10);
    EXPECT_FALSE(RecordAt(24).bubble);
    EXPECT_NE(bubbled.ItemData()->itemDataVariables, oldRecord);
    EXPECT_EQ(RecordAt(24).bubbleReason, BubbleReason::Undefined);
    ASSERT_EQ(transactions->confirmed.size(), 1U);
    const auto& spend = *transactions->confirmed.front();
    EXPECT_EQ(spend.UserAction(), "Bubble");
    EXPECT_EQ(spend.CurrencyType(), "HC");
    EXPECT_FLOAT_EQ(spend.CurrencyAmount(), 20.0F);
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"collected Tool4 Gems"}));
}

// The same pop as for a merge bubble, but the reason stored when the bubble was made changes the
// reported action from "Bubble" to "Bubble_Creator".
TEST_F(SpeedUpTest, AGeneratorsBubbleIsReportedAsSuch) {
    auto& bubbled = Bubbled(24, "Tool4", BubbleReason::CreatorRandomBubble);
    ShowAndPress(bubbled);
    ASSERT_EQ(transactions->confirmed.size(), 1U);
    EXPECT_EQ(transactions->confirmed.front()->UserAction(), "Bubble_Creator");
}

// No currency changes hands, so the pop appears in the bubble analytics but not among the
// transactions. The next bubble ad is allowed 600 seconds later, the duration from the PopBubble
// limit.
TEST_F(SpeedUpTest, AnAdPopSetsTheNextBubbleAdTimeAndReportsNoTransaction) {
    auto& bubbled = Bubbled(24, "Tool1");
    EXPECT_EQ(ShowAndPress(bubbled), Action::PopBubbleWithAd);
    EXPECT_EQ(ads->shown, (std::vector<std::string>{"rewardedVideoPopBubble"}));
    EXPECT_EQ(blocks->HeldCount(), 1U);

    ads->End(true);
    RunFrames(2);

    EXPECT_EQ(blocks->HeldCount(), 0U);
    EXPECT_FALSE(RecordAt(24).bubble);
    EXPECT_EQ(resources->gems, 30);
    EXPECT_TRUE(transactions->confirmed.empty());
    ASSERT_NE(AdSave(), nullptr);
    EXPECT_EQ(AdSave()->NextBubbleAdAvailableTime().GetOrElse({}), time->CurrentUtc().AddSeconds(600));
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"collected Tool1 Ads"}));
    // The next bubble waits for the ad limit.
    auto& next = Bubbled(25, "Tool1");
    EXPECT_FALSE(Manager().CanPopWithAd(*next.ItemData()));
}

// A missing limit adds no wait, but the time is still stored. One second later the next bubble can
// be popped with an ad.
TEST_F(SpeedUpTest, WithoutABubbleAdLimitTheNextBubbleAdTimeIsNow) {
    config->AdLimits.clear();
    auto& bubbled = Bubbled(24, "Tool1");
    ShowAndPress(bubbled);
    ads->End(true);
    RunFrames(2);
    ASSERT_NE(AdSave(), nullptr);
    EXPECT_EQ(AdSave()->NextBubbleAdAvailableTime().GetOrElse({}), time->CurrentUtc());
    time->Advance(TimeSpan::FromSeconds(1));
    auto& next = Bubbled(25, "Tool1");
    EXPECT_TRUE(Manager().CanPopWithAd(*next.ItemData()));
}

// With the server an hour ahead, the stored time is Now plus 4200 seconds. Reading it on the
// device clock would keep the ad locked in the last check, and writing it with that clock would
// unlock it too early for the first.
TEST_F(SpeedUpTest, TheBubbleAdWaitIsReadOnTheClockItWasWrittenWith) {
    // The device clock runs an hour behind the server's: the wait must still end by the server's time.
    time->SetUtcNow(Now().AddSeconds(3600));
    auto& bubbled = Bubbled(24, "Tool1");
    ShowAndPress(bubbled);
    ads->End(true);
    RunFrames(2);
    auto& next = Bubbled(25, "Tool1");
    // The two steps add up to 599 and 601 seconds, one on each side of the 600-second limit.
    time->Advance(TimeSpan::FromSeconds(599));
    EXPECT_FALSE(Manager().CanPopWithAd(*next.ItemData()));
    time->Advance(TimeSpan::FromSeconds(2));
    EXPECT_TRUE(Manager().CanPopWithAd(*next.ItemData()));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Board::Tests
