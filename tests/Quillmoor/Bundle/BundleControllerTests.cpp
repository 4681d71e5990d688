/*
 * Exercises the whole life of a bundle offer: which one is chosen, how it starts, expires or is
 * bought, and when the next may follow. Tests describe a past through saved entries and then let
 * Make start the controller, or use Make(false) to ask for a computed value alone. Time passes
 * only through the fixture, so deadlines can be checked to the second. The later tests cover
 * locked players, resumed offers, missing configuration and a restart in which two controllers
 * live side by side over one save.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BundleControllerFixture.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"

namespace Tarnwick::Quillmoor::Bundle::Testing {
namespace {

using Platform::Engine::LogType;

// Both texts are compared with what the controller logs, so they have to change together with its
// messages.
constexpr const char* NoBundleWarning = "Couldn't find a bundle to start";
constexpr const char* OutOfBundlesWarning = "Can't resolve current tier as we are out of available bundles";

class BundleControllerTest : public BundleControllerFixture {};

// The tier offered after purchases, by the definitions' tiers, what was bought (row indices, all at one
// time) and how long ago.
TEST_F(BundleControllerTest, TheTierStepsDownFromTheBaseTierByEachOpenTiersDownSellTime) {
    struct Case {
        const char* name;
        std::vector<int32_t> tiers;
        std::vector<std::size_t> bought;
        // Seconds for which each tier holds, with tier n at index n - 1.
        std::vector<int32_t> downSell;
        double secondsAgo;
        int32_t expected;
    };
    // With times 60, 120 and 300 and a start at tier 3, tier 3 holds for 300 s and tier 2 until
    // 300 + 120 = 420 s: 200 s gives 3, 400 s gives 2 and 500 s gives 1. In the fourth case tiers
    // 2 and 3 are both unbought, and the answer after 10 s is already 2, so the walk begins at the
    // lower of them. The limit itself counts as passed: a time of 120 s still holds at 119 and
    // steps down at 120.
    const std::vector<Case> cases{
        {"fewer purchases at tier 3 make it the base", {1, 1, 2, 2, 3}, {0, 2}, {60, 120, 300}, 200, 3},
        {"past tier 3's time, tier 2 holds", {1, 1, 2, 2, 3}, {0, 2}, {60, 120, 300}, 400, 2},
        {"past every time, the lowest tier", {1, 1, 2, 2, 3}, {0, 2}, {60, 120, 300}, 500, 1},
        {"a sold-out tier 1 is passed over", {1, 1, 2, 3}, {0, 1}, {60, 120, 300}, 10, 2},
        {"and the walk stays at tier 2", {1, 1, 2, 3}, {0, 1}, {60, 120, 300}, 100000, 2},
        {"a sum one second later than now holds", {1, 1, 2}, {0}, {60, 120}, 119, 2},
        {"a sum equal to now steps down", {1, 1, 2}, {0}, {60, 120}, 120, 1},
        {"a tier beyond the list steps after 0 s", {1, 1, 4}, {0}, {60, 120, 300}, 0, 1},
        {"nothing bought: the lowest tier", {2, 3, 1}, {}, {60}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture and reuse the names "b0", "b1" and so on, so rows and save
        // have to start empty each time.
        rows.clear();
        saves->Document().SetShopSave(std::make_shared<GameSave::ShopSave>());
        Rows(c.tiers);
        settings->bundleDownSellTime = c.downSell;
        const DateTime purchase = Start() - TimeSpan::FromSeconds(c.secondsAgo);
        for (const std::size_t index : c.bought) {
            SavedBought(rows[index]->identifier, purchase);
        }
        // The controller is not initialised, so no offer starts and adds an entry that could alter
        // the answer.
        EXPECT_EQ(Make(false)->GetCurrentTier(), c.expected);
    }
    // Every case leaves at least one offer unbought, so none may report that the offers have run
    // out.
    EXPECT_EQ(logs->Count(LogType::Warning, OutOfBundlesWarning), 0);
}

TEST_F(BundleControllerTest, WithEveryOfferBoughtTheTierIsZeroAndNothingStarts) {
    Rows({1, 2});
    // Three days is well past the 3600 s interval, so Make tries to start an offer at once instead
    // of waiting.
    SavedBought("b0", Start() - TimeSpan::FromDays(3));
    SavedBought("b1", Start() - TimeSpan::FromDays(3));
    Make();

    EXPECT_EQ(controller->GetCurrentTier(), 0);
    // Counted as at least one because each request for the tier may warn, and the line above makes
    // a request of its own.
    EXPECT_GE(logs->Count(LogType::Warning, OutOfBundlesWarning), 1);
    EXPECT_EQ(logs->Count(LogType::Warning, NoBundleWarning), 1);
    EXPECT_EQ(ActiveId(), "");
    EXPECT_EQ(Fired("unlocked"), 0);
}

TEST_F(BundleControllerTest, WithNothingBoughtOnlyTheLowestTierStarts) {
    Row("t3", 3);
    Row("t2", 2);
    Row("t1", 1);
    Make();
    // Tiers 2 and 3 have unbought offers as well, but with no purchase the tier stays at the
    // lowest.
    EXPECT_EQ(ActiveId(), "t1");
}

TEST_F(BundleControllerTest, AmongNewOffersTheHighestUnlockLevelAndThenTheLaterRowStarts) {
    Row("first", 1, 8);
    Row("second", 1, 8);
    Row("earlier", 1, 6);
    Make();
    // "earlier" is the last row and still loses with level 6, so the level is compared before the
    // position. Between the two rows at level 8 the later one wins.
    EXPECT_EQ(ActiveId(), "second");
}

TEST_F(BundleControllerTest, WhenAllWereShownTheOneShownLongestAgoStartsAndTheEarlierRowOnATie) {
    Row("a");
    Row("b");
    Row("c");
    SavedExpired("a", Start() - TimeSpan::FromDays(2));
    SavedExpired("b", Start() - TimeSpan::FromDays(5));
    SavedExpired("c", Start() - TimeSpan::FromDays(5));
    Make();
    // "b" and "c" both ended five days ago. Here the earlier row wins the tie, the reverse of the
    // rule for new offers.
    EXPECT_EQ(ActiveId(), "b");
}

TEST_F(BundleControllerTest, AStartSavesTheOfferSeenAndActiveForItsLiveTimeThenTellsAndShowsItsBadge) {
    Row("bundle_t1");
    Make();

    // Reads the serialised save, not the controller's objects, to show that the start really
    // reached it.
    const auto shop = Platform::Json::JsonValue::parse(saves->SubSaveJson("shopSave"));
    ASSERT_EQ(shop["bundles"].size(), 1U);
    const auto& entry = shop["bundles"][0];
    EXPECT_EQ(entry["identifier"], "bundle_t1");
    EXPECT_EQ(entry["isActive"], true);
    EXPECT_EQ(entry["hasBeenSeen"], true);
    const DateTime end = Start() + TimeSpan::FromSeconds(86400);
    // The end time is stored as a tick count, here the start plus the row's live time of one day.
    EXPECT_EQ(entry["endTime"].get<int64_t>(), end.Ticks());
    // The flag of an offer not bought is left out of the save instead of being written as false.
    EXPECT_FALSE(entry.contains("isBought"));
    // The change of player state is announced before the new offer.
    EXPECT_EQ(fired, (std::vector<std::string>{"state", "unlocked"}));

    ASSERT_EQ(badges->shown.size(), 1U);
    EXPECT_EQ(badges->shown[0]->Expiration(), end);
    EXPECT_FALSE(badges->shown[0]->IsSticky());
    EXPECT_EQ(controller->ScheduledExpirations(), std::vector<std::string>{"bundle_t1"});
}

TEST_F(BundleControllerTest, TheBadgeNeedsBothATemplateAndItsTimerSwitchedOn) {
    struct Case {
        const char* name;
        bool hasBadge;
        bool named;
        bool timer;
        bool shown;
    };
    for (const Case& c : std::vector<Case>{{"no badge", false, false, false, false},
                                           {"no template", true, false, true, false},
                                           {"timer off", true, true, false, false},
                                           {"both", true, true, true, true}}) {
        SCOPED_TRACE(c.name);
        rows.clear();
        // The cases share one recorder, so badges from the case before must go before the count
        // below means anything.
        badges->shown.clear();
        saves->Document().SetShopSave(std::make_shared<GameSave::ShopSave>());
        auto row = Row("only");
        if (!c.hasBadge) {
            row->badge.reset();
        } else {
            if (!c.named) {
                row->badge->prefabName.reset();
            }
            row->badge->isTimerEnabled = c.timer;
        }
        Make();
        // The offer itself starts in all four cases; a missing or switched-off badge only means
        // that nothing is shown for it.
        EXPECT_EQ(ActiveId(), "only");
        EXPECT_EQ(badges->shown.size(), c.shown ? 1U : 0U);
    }
}

TEST_F(BundleControllerTest, AValidatedStartOfAnOfferThatCannotStartIsRefusedWithAnError) {
    auto row = Row("higher", 2);
    Row("lower", 1);
    Make(false);
    // Nothing has been bought, so tier 1 is the current tier and the tier 2 row does not pass the
    // validation asked for by the second argument. The refusal must also leave the save without a
    // new entry.
    EXPECT_FALSE(controller->StartBundle(*row, true));
    EXPECT_EQ(logs->Count(LogType::Exception, "Tried to start bundle 'higher' while it can't be started."),
              1);
    EXPECT_TRUE(SavedIds().empty());
    // The debug menu starts it anyway.
    EXPECT_TRUE(controller->StartBundle(*row, false));
    EXPECT_EQ(ActiveId(), "higher");
}

TEST_F(BundleControllerTest, AtItsEndTheOfferExpiresAndTheNextStartsAfterTheReappearInterval) {
    Row("a");
    Row("b");
    Make();
    // Both rows are new and have the same unlock level, so the later one starts.
    ASSERT_EQ(ActiveId(), "b");
    const DateTime end = Start() + TimeSpan::FromDays(1);
    fired.clear();

    // One second before the end the offer still runs; the next second reaches the end exactly, and
    // that is enough to expire it.
    PassSeconds(86399);
    EXPECT_EQ(ActiveId(), "b");
    PassSeconds(1);
    EXPECT_EQ(ActiveId(), "");
    // The saved list holds only offers that have been started, so its first entry is "b", although
    // "a" is the first row.
    EXPECT_FALSE(ShopList()[0]->IsActive());
    EXPECT_EQ(ShopList()[0]->EndTime().GetOrElse({}), end);
    EXPECT_EQ(fired, std::vector<std::string>{"expired"});
    EXPECT_TRUE(badges->shown.empty());
    EXPECT_TRUE(controller->ScheduledExpirations().empty());
    EXPECT_EQ(controller->GetTimeOfNextBundleAppearing().GetOrElse({}), end + TimeSpan::FromSeconds(3600));
    EXPECT_TRUE(controller->AreBundlesOnCooldown());

    // The interval is exact in the same way: 3599 s after the end nothing runs, and at 3600 s the
    // next offer starts.
    PassSeconds(3599);
    EXPECT_EQ(ActiveId(), "");
    PassSeconds(1);
    EXPECT_EQ(ActiveId(), "a");
    EXPECT_EQ(badges->shown.size(), 1U);
}

TEST_F(BundleControllerTest, TheNextAppearanceIsTheLaterOfTheLastPurchaseAndTheLastEndPlusTheInterval) {
    Row("a");
    Row("b");
    Row("c");
    SavedBought("a", Start() - TimeSpan::FromSeconds(600));
    SavedExpired("b", Start() - TimeSpan::FromSeconds(1200));
    Make(false);
    // The purchase 600 s ago is later than the end 1200 s ago, so the next appearance is at -600 +
    // 3600 = 3000 s from the start.
    EXPECT_EQ(controller->GetTimeOfNextBundleAppearing().GetOrElse({}),
              Start() + TimeSpan::FromSeconds(3000));

    // Now the end, 100 s ago, is the later of the two: -100 + 3600 = 3500 s.
    ShopList()[1]->SetEndTime(Start() - TimeSpan::FromSeconds(100));
    EXPECT_EQ(controller->GetTimeOfNextBundleAppearing().GetOrElse({}),
              Start() + TimeSpan::FromSeconds(3500));
    // An entry never shown counts for nothing.
    ShopList()[1]->SetHasBeenSeen(false);
    EXPECT_EQ(controller->GetTimeOfNextBundleAppearing().GetOrElse({}),
              Start() + TimeSpan::FromSeconds(3000));
}

TEST_F(BundleControllerTest, APurchaseIsSavedToldAndEndsTheOfferAndItsWait) {
    Row("a");
    Row("b");
    Make();
    fired.clear();
    // A minute passes first, so that the time of purchase cannot be mistaken for the time of the
    // start.
    PassSeconds(60);
    const DateTime now = clock->CurrentUtc();

    // The running offer is "b", so this also shows that the lookup by identifier ignores case.
    controller->Buy(controller->GetModel("B"));
    const auto& entry = *ShopList()[0];
    EXPECT_TRUE(entry.IsBought());
    EXPECT_FALSE(entry.IsActive());
    EXPECT_EQ(entry.LastBoughtTime().GetOrElse({}), now);
    // Buying brings the end forward from the planned one to the moment of purchase.
    EXPECT_EQ(entry.EndTime().GetOrElse({}), now);
    EXPECT_EQ(fired, (std::vector<std::string>{"state", "bought"}));
    EXPECT_TRUE(badges->shown.empty());
    EXPECT_TRUE(controller->ScheduledExpirations().empty());

    // The old end passes without an expiry; the next offer came after the interval.
    PassSeconds(86400);
    EXPECT_EQ(Fired("expired"), 0);
    EXPECT_EQ(ActiveId(), "a");

    // Buying an empty model is ignored and raises no second signal.
    controller->Buy({});
    EXPECT_EQ(Fired("bought"), 1);
}

TEST_F(BundleControllerTest, ABoughtOfferNeverStartsAgain) {
    Row("only");
    Make();
    controller->Buy(controller->GetActiveBundle());
    // The interval of 3600 s ends within this span and one new start is tried. The only offer is
    // already bought, so it ends in a single warning, and the one "unlocked" is still that of the
    // first start.
    PassSeconds(7200);
    EXPECT_EQ(ActiveId(), "");
    EXPECT_EQ(Fired("unlocked"), 1);
    EXPECT_EQ(logs->Count(LogType::Warning, NoBundleWarning), 1);
}

TEST_F(BundleControllerTest, ARestartedExpiredOfferKeepsItsPlaceInTheListAndItsSeenFlag) {
    Row("a");
    Row("b");
    SavedExpired("a", Start() - TimeSpan::FromDays(9));
    SavedExpired("b", Start() - TimeSpan::FromDays(2));
    Make();
    EXPECT_EQ(ActiveId(), "a");
    // The restart reuses the entry that "a" already has. A second entry for it, or a move to the
    // end of the list, would fail here.
    EXPECT_EQ(SavedIds(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(ShopList()[0]->HasBeenSeen());
}

TEST_F(BundleControllerTest, WithAZeroIntervalTheNextOfferStartsAtOnceAndKeepsItsBadge) {
    settings->reappearIntervalSeconds = 0;
    Row("a");
    Row("b");
    Make();
    // No time passes after this call: with no interval to wait for, the next offer starts within
    // the purchase itself.
    controller->Buy(controller->GetActiveBundle());
    EXPECT_EQ(ActiveId(), "a");
    ASSERT_EQ(badges->shown.size(), 1U);
    // The one badge left must belong to the new offer, so clearing away the bought offer's badge
    // must not take its successor's with it.
    EXPECT_EQ(badges->shown[0], controller->ActiveBundleBadge());
}

// The clock jumps past a running offer's end and the interval after it: the older wait wakes first and
// finds the offer still running; the offer's own expiry then starts the next.
TEST_F(BundleControllerTest, AStartWhileAnOfferRunsOnlyWarns) {
    Row("a");
    Row("b");
    Row("c");
    Make();
    controller->Buy(controller->GetActiveBundle());  // "c": a wait for the end of the interval
    // The option is read through its begin(), so one dereference gives the shared pointer and the
    // second gives the row. Passing false skips validation, which the cooldown after the purchase
    // could otherwise fail.
    ASSERT_TRUE(controller->StartBundle(**controller->GetConfigById("b").begin(), false));
    // "c" was bought at the start, so its wait is due at 3600 s, while "b" runs until 86400 s.
    // After the jump to 90000 s the interval following "b" is over as well, so "a" starts without
    // another wait.
    PassSeconds(86400 + 3600);
    EXPECT_EQ(logs->Count(LogType::Warning, "Active bundle was found when trying to start a bundle."), 1);
    EXPECT_EQ(ActiveId(), "a");
    // One each for "c" from Make, "b" started by hand and "a" after the expiry.
    EXPECT_EQ(Fired("unlocked"), 3);
}

TEST_F(BundleControllerTest, BelowTheUnlockLevelTheStartArmsNothingButStillCountsAsInitialised) {
    level->level = 7;
    Row("a");
    // This offer ended a day ago, yet below the unlock level it is neither expired nor given a
    // badge: its entry stays active.
    SavedActive("a", Start() - TimeSpan::FromDays(1));
    Make();
    EXPECT_TRUE(controller->IsInitialized());
    EXPECT_FALSE(controller->AreBundlesUnlocked());
    EXPECT_TRUE(controller->ScheduledExpirations().empty());
    EXPECT_TRUE(ShopList()[0]->IsActive());
    EXPECT_EQ(Fired("expired"), 0);
    EXPECT_TRUE(badges->shown.empty());
}

TEST_F(BundleControllerTest, AnOfferThatEndedWhileTheGameWasClosedExpiresAtStartAndTheNextIsScheduled) {
    Row("a");
    Row("b");
    SavedActive("a", Start() - TimeSpan::FromSeconds(600));
    Make();
    EXPECT_TRUE(controller->IsInitialized());
    EXPECT_FALSE(ShopList()[0]->IsActive());
    EXPECT_EQ(fired, std::vector<std::string>{"expired"});
    EXPECT_EQ(ActiveId(), "");
    // The offer ended 600 s before the start, and the interval counts from that end, not from the
    // launch: 3600 - 600 = 3000 s are left.
    PassSeconds(3000);
    EXPECT_EQ(ActiveId(), "b");
}

TEST_F(BundleControllerTest, ARunningOfferGetsItsWaitAndBadgeBackAtStart) {
    Row("a");
    SavedActive("a", Start() + TimeSpan::FromSeconds(600));
    Make();
    EXPECT_EQ(controller->ScheduledExpirations(), std::vector<std::string>{"a"});
    ASSERT_EQ(badges->shown.size(), 1U);
    EXPECT_EQ(badges->shown[0]->Expiration(), Start() + TimeSpan::FromSeconds(600));
    // Resuming a saved offer is not a new unlock, so the signal must stay silent.
    EXPECT_EQ(Fired("unlocked"), 0);
    PassSeconds(600);
    EXPECT_EQ(Fired("expired"), 1);
}

TEST_F(BundleControllerTest, ALevelUpStartsAnOfferOnlyWhenUnlockedIdleAndOffCooldown) {
    struct Case {
        const char* name;
        int32_t level;
        bool running;
        bool cooldown;
        bool starts;
    };
    for (const Case& c : std::vector<Case>{{"below the unlock level", 7, false, false, false},
                                           {"an offer runs", 8, true, false, false},
                                           {"on cooldown", 8, false, true, false},
                                           {"free", 8, false, false, true}}) {
        SCOPED_TRACE(c.name);
        rows.clear();
        saves->Document().SetShopSave(std::make_shared<GameSave::ShopSave>());
        Row("a");
        Row("b");
        if (c.running) {
            SavedActive("a", Start() + TimeSpan::FromDays(1));
        }
        if (c.cooldown) {
            // Ten seconds after its end the offer is still well inside the 3600 s interval.
            SavedExpired("a", Start() - TimeSpan::FromSeconds(10));
        }
        level->level = 7;
        Make();  // locked: nothing happens at start
        fired.clear();
        // The level is raised on the shared aggregate before the handler runs, so the aggregate
        // and the signal agree.
        level->level = c.level;
        controller->HandlePlayerLevelUp(PlayerLevel::PlayerLevelUpSignal{c.level});
        EXPECT_EQ(Fired("unlocked"), c.starts ? 1 : 0);
        if (c.starts) {
            // Neither row has been shown and both unlock at level 8, so the later one is chosen.
            EXPECT_EQ(ActiveId(), "b");
        }
        // TearDown disposes only the last controller, so each round ends its own.
        controller->Dispose();
    }
}

TEST_F(BundleControllerTest, WithoutTheTableOrTheSettingsBundlesAreOffWithOneWarning) {
    for (const bool settingsMissing : {true, false}) {
        SCOPED_TRACE(settingsMissing ? "no settings" : "no table");
        logs->Clear();
        // Exactly one of the two is missing in each round: first the settings, then the table.
        withSettings = !settingsMissing;
        withRows = settingsMissing;
        Row("a");
        Make();
        EXPECT_TRUE(controller->IsInitialized());
        EXPECT_EQ(ActiveId(), "");
        // Clearing the log at the top of the loop makes this a count for the current round alone.
        EXPECT_EQ(logs->Count(LogType::Warning), 1);
        controller->HandlePlayerLevelUp(PlayerLevel::PlayerLevelUpSignal{9});
        EXPECT_EQ(ActiveId(), "");
        // Without settings there is no unlock level to reach, so bundles count as locked. With
        // only the table missing, the player's level 10 passes the limit of 8 and they count as
        // unlocked, although none can start.
        EXPECT_EQ(settingsMissing, !controller->AreBundlesUnlocked());
    }
}

TEST_F(BundleControllerTest, ATapOnTheBadgeRaisesTheConversionTriggerWithTheRunningOffer) {
    Row("a");
    Make();
    std::vector<std::string> triggered;
    const auto listening = controller->TriggerConversionPopup().Subscribe(
        [&](const IBundleController::Model& model) { triggered.push_back(model->Identifier()); });
    // The tap is made by calling the first handler attached to the badge's click event, so a shown
    // badge has to exist first.
    ASSERT_EQ(badges->shown.size(), 1U);
    (*badges->shown[0]->BadgeClicked().begin())();
    EXPECT_EQ(triggered, std::vector<std::string>{"a"});
}

// After a restart the old context's waits, badge and tap do nothing; the new context's own do it all.
TEST_F(BundleControllerTest, AfterARestartOnlyTheNewContextActs) {
    Row("a");
    Row("b");
    Make();
    // Make will replace the fixture's pointer, and the old controller has to live on for the
    // checks below.
    const auto old = controller;
    old->Buy(old->GetActiveBundle());  // "b": the old context waits for the interval
    ASSERT_TRUE(old->StartBundle(**old->GetConfigById("a").begin(), false));
    const auto oldBadge = old->ActiveBundleBadge();
    ASSERT_NE(oldBadge, nullptr);
    std::vector<std::string> oldTriggers;
    const auto oldListening = old->TriggerConversionPopup().Subscribe(
        [&](const IBundleController::Model& model) { oldTriggers.push_back(model->Identifier()); });

    // The restart: the old context's token goes, the old controller lives on.
    context.Cancel();
    // A cancelled source stays cancelled, so the new controller needs the token of a fresh one.
    context = Platform::Async::CancellationTokenSource();
    const auto oldBadges = badges;
    // The old controller keeps the recorder it was made with. Giving the new one its own shows
    // which of the two touched a badge.
    badges = std::make_shared<RecordingBadges>();
    Make();
    // Taken after the new controller has started, so the comparison at the end covers the tap and
    // the time that passes.
    const int oldSetups = oldBadges->setups;
    const int oldRemovals = oldBadges->removals;
    fired.clear();

    (*oldBadge->BadgeClicked().begin())();
    EXPECT_TRUE(oldTriggers.empty());
    // The old context has two waits that fall due in this span: one for the interval after buying
    // "b", at 3600 s, and one for the end of "a", at 86400 s. If either still acted, fired would
    // hold extra entries.
    PassSeconds(86400 + 3600);
    // "b" is bought, so "a" is the only offer left to start. Its interval is already over when the
    // expiry is noticed, so the new start is announced before "expired".
    EXPECT_EQ(fired, (std::vector<std::string>{"state", "unlocked", "expired"}))
        << "the new context expired the offer and started it again, once";
    EXPECT_EQ(ActiveId(), "a");
    EXPECT_EQ(oldBadges->setups, oldSetups);
    EXPECT_EQ(oldBadges->removals, oldRemovals);
    EXPECT_EQ(badges->shown.size(), 1U);
    // TearDown knows only the newer controller, so the old one is disposed here.
    old->Dispose();
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Bundle::Testing
