/*
 * Checks when DynamicBundleController starts, expires, brings back and sells offers, and what it
 * writes to the save. Make binds a new controller over a save, clock, shop and id list that
 * outlive it, so a second Make plays the next game context. Nothing runs on a timer here: a test
 * moves the clock, and the next GetActiveBundles expires ended offers, starts available ones and
 * returns those running. The results are compared as saved JSON, event strings and the number of
 * player state signals. Settings, definitions and loaded entries have to be in place before Make.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/Delay.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/Debug.h"
#include "Quillmoor/DynamicBundles/BundleBoughtEventArgs.h"
#include "Quillmoor/DynamicBundles/BundleExpiredEventArgs.h"
#include "Quillmoor/DynamicBundles/BundleStartedEventArgs.h"
#include "Quillmoor/DynamicBundles/DynamicBundleAutomationCommands.h"
#include "Quillmoor/DynamicBundles/DynamicBundleController.h"
#include "Quillmoor/DynamicBundles/GlobalDynamicBundleConfig.h"
#include "Quillmoor/DynamicBundles/IDynamicBundle.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/Gameplay/Signals/PlayerStateChangedSignal.h"
#include "Quillmoor/IAP/OnIAPPurchaseCompletedSignal.h"
#include "Quillmoor/Shop/IShopContentProviderController.h"
#include "Quillmoor/Shop/IShopManager.h"
#include "Quillmoor/Shop/ShopTestSupport.h"
#include "Support/EngineFixture.h"
#include "Support/FrameHost.h"
#include "Support/MemorySaveController.h"

namespace Tarnwick::Quillmoor::DynamicBundles {
namespace {

using Json = nlohmann::ordered_json;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;
using Platform::Async::Task;
using Shop::ShopPurchaseResult;

const DateTime Now(2026, 12, 10, 12, 0, 0, 0, DateTimeKind::Utc);
// Two hours in seconds: an offer started at Now, 12:00, ends at 14:00.
constexpr int32_t Live = 7200;

// The default unlock level of 9 equals the player level the fixture sets, so a definition is open
// unless a test asks for a higher level.
DynamicBundleDataConfig Definition(const std::string& id, int32_t tier, int32_t unlockLevel = 9) {
    DynamicBundleDataConfig row;
    row.Identifier = id;
    row.Tier = tier;
    row.UnlockLevel = unlockLevel;
    row.LiveTimeInSeconds = Live;
    row.Coins = 1000;
    return row;
}

// The live-ops list, as the test sets it.
class ListedBundles final : public Shop::IShopContentProviderController {
public:
    [[nodiscard]] std::vector<std::string> GetBundleIdentifiers() const override { return ids; }
    std::vector<std::string> ids;
};

// The shop's purchase: answers at once with `answer`, or, without one, waits until the test answers.
class FakeShopManager final : public Shop::IShopManager {
public:
    [[nodiscard]] Platform::Ui::SpritePtr CoinSprite() const override { return nullptr; }
    [[nodiscard]] Platform::Ui::SpritePtr GemSprite() const override { return nullptr; }
    Task<ShopPurchaseResult> MakePurchase(std::shared_ptr<Shop::ShopDataVariables> /*unit*/,
                                          Tarnwick::Common::Option<std::string> /*userAction*/,
                                          Platform::Async::CancellationToken /*ct*/) override {
        // Reaching this method at all fails the test; the result below only satisfies the return
        // type.
        ADD_FAILURE() << "dynamic bundles buy through Buy";
        return Task<ShopPurchaseResult>::FromResult(ShopPurchaseResult::Failure);
    }
    Task<ShopPurchaseResult> Buy(std::shared_ptr<Shop::ShopDataVariables> unit,
                                 Platform::Async::CancellationToken ct) override {
        // Recorded before any answer, so `units` shows that the shop was asked even when the
        // purchase fails or is still waiting.
        units.push_back(unit ? unit->shopDataName : "");
        if (answer) {
            return Task<ShopPurchaseResult>::FromResult(*answer);
        }
        // A new source for each waiting purchase, since a completed one cannot be answered again.
        // The test answers through this member.
        pending = Platform::Async::TaskCompletionSource<ShopPurchaseResult>();
        return Wait(pending.GetTask(), ct);
    }

    std::optional<ShopPurchaseResult> answer = ShopPurchaseResult::Success;
    Platform::Async::TaskCompletionSource<ShopPurchaseResult> pending;
    std::vector<std::string> units;

private:
    // Waits under the token first, so a cancellation can end the wait although no answer ever
    // comes, and then awaits the task for its result. The parameters are taken by value because
    // the coroutine needs its own copies after Buy has returned.
    static Task<ShopPurchaseResult> Wait(Task<ShopPurchaseResult> answer,
                                         Platform::Async::CancellationToken ct) {
        auto answered = Platform::Async::WaitUntil([answer] { return answer.IsCompleted(); }, ct);
        co_await answered;
        co_return co_await answer;
    }
};

// The controller as its installer binds it, over a save in memory, a fixed clock, the live-ops list, a
// shop whose hidden section sells "db_gold" and "db_gems", and a shop manager double.
class DynamicBundleControllerTest : public ::testing::Test {
protected:
    DynamicBundleControllerTest() {
        // The log handler is global, so the one found here is kept and put back by the destructor.
        previousLogs_ = Platform::Engine::Debug::GetLogHandler();
        Platform::Engine::Debug::SetLogHandler(logs);
        world.time->SetUtcNow(Now);
        world.level->level = 9;
        listed->ids = {"db_gold", "db_gems"};
        definitions = {Definition("db_gold", 1), Definition("db_gems", 2)};
        world.AddSection("Dynamic Bundles", {SoldUnit("db_gold"), SoldUnit("db_gems")});
        signals = world.container->Resolve<Platform::Di::SignalBus>();
        // Declared only if the shop world's container has not declared it already.
        if (!signals->IsSignalDeclared<IAP::OnIAPPurchaseCompletedSignal>()) {
            world.container->DeclareSignal<IAP::OnIAPPurchaseCompletedSignal>();
        }
        world.container->DeclareSignal<Gameplay::Signals::PlayerStateChangedSignal>();
        stateChanges = signals->Subscribe<Gameplay::Signals::PlayerStateChangedSignal>([this] { ++changes; });
    }
    ~DynamicBundleControllerTest() override { Platform::Engine::Debug::SetLogHandler(previousLogs_); }

    // Shop data name, bundle id and product id are all the same text, so a bundle, its shop unit
    // and a store product can each be found by the one id.
    static std::shared_ptr<Shop::ShopDataVariables> SoldUnit(const std::string& id) {
        auto unit = Shop::Testing::Unit(id, "RC", 0);
        unit->bundleId = id;
        unit->productId = id;
        return unit;
    }

    // A new controller, its events recorded; `initialize` as the game context does after the shop.
    std::shared_ptr<DynamicBundleController> Make(bool withSettings = true, bool initialize = true) {
        // Each controller gets its own container, which is kept until the fixture ends. Earlier
        // controllers therefore live on beside a new one, and the events of all of them go into
        // the same list.
        auto container = Platform::Di::Container::Create();
        // A copy of the list: changing `definitions` after Make does not reach a controller that
        // already exists.
        container->Bind<DynamicBundleController::Definitions>().FromInstance(
            std::make_shared<DynamicBundleController::Definitions>(definitions));
        // Bound in both cases, only empty without settings, so the controller can be resolved
        // either way and has to deal with the empty option itself.
        container->Bind<DynamicBundleController::SettingsOption>().FromInstance(
            std::make_shared<DynamicBundleController::SettingsOption>(
                withSettings ? DynamicBundleController::SettingsOption(settings)
                             : DynamicBundleController::SettingsOption()));
        container->Bind<Platform::Di::SignalBus>().FromInstance(signals);
        container->Bind<GameSave::IGameSaveController>().FromInstance(saves);
        container->Bind<Tarnwick::Time::ITimeController>().FromInstance(world.time);
        container->Bind<PlayerLevel::IPlayerLevelAggregate>().FromInstance(world.level);
        container->Bind<Shop::IShopContentProviderController>().FromInstance(listed);
        container->Bind<Shop::ShopAggregate>().FromInstance(world.shop);
        container->Bind<Shop::IShopManager>().FromInstance(shopManager);
        container->BindInterfacesAndSelfTo<DynamicBundleController>().AsSingle();
        containers_.push_back(container);
        auto controller = container->Resolve<DynamicBundleController>();
        // The three subscriptions come before Initialize, so events raised while initializing
        // would be recorded too.
        subscriptions_.push_back(controller->BundleStarted().Subscribe(
            [this](const BundleStartedEventArgs& args) { events.push_back("started " + args.Identifier); }));
        subscriptions_.push_back(controller->BundleExpired().Subscribe(
            [this](const BundleExpiredEventArgs& args) { events.push_back("expired " + args.Identifier); }));
        subscriptions_.push_back(controller->BundleBought().Subscribe(
            [this](const BundleBoughtEventArgs& args) { events.push_back("bought " + args.Identifier); }));
        if (initialize) {
            controller->Initialize();
        }
        return controller;
    }

    // Replaces the whole save with one that holds these entries, given as the text of a JSON
    // array. If it cannot be read, the assertion returns from this helper before the assignment,
    // so the old save stays and the test goes on with a recorded failure.
    void Load(const std::string& entries) {
        auto read =
            GameSave::SaveConverter::FromJson(R"({"dynamicBundlesSave":{"dynamicBundles":)" + entries + "}}");
        ASSERT_TRUE(read.Ok()) << read.Error().ToString();
        saves->save = read.Value();
    }
    // Goes through the save converter, so tests compare what would really be stored. An isActive
    // of false is left out of that JSON, which is why tests ask whether the field is contained. A
    // save without the section counts as having no entries.
    [[nodiscard]] Json Entries() const {
        const Json written = Json::parse(GameSave::SaveConverter::ToJson(*saves->save));
        return written.contains("dynamicBundlesSave") ? written["dynamicBundlesSave"]["dynamicBundles"]
                                                      : Json::array();
    }
    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<const IDynamicBundle>>& bundles) {
        std::vector<std::string> ids;
        for (const auto& bundle : bundles) {
            ids.push_back(bundle->Identifier());
        }
        return ids;
    }
    void Advance(TimeSpan span) { world.time->Advance(span); }
    [[nodiscard]] DateTime Clock() const { return world.time->CurrentUtc(); }
    // An error can arrive as an Error or as an Exception entry, so both are counted. One logged
    // both ways would give 2 and fail the checks for exactly 1.
    [[nodiscard]] int Errors(std::string_view text) {
        return logs->Count(Platform::Engine::LogType::Error, text) +
               logs->Count(Platform::Engine::LogType::Exception, text);
    }
    DynamicBundlePurchaseResult Buy(DynamicBundleController& controller, const std::string& id) {
        // Active looks the bundle up with GetActiveBundles, so offers may expire or start here,
        // before the purchase begins.
        auto buying = controller.Buy(Active(controller, id), {});
        return host.PumpUntilComplete(buying, 600);
    }
    static std::shared_ptr<const IDynamicBundle> Active(DynamicBundleController& controller,
                                                        const std::string& id) {
        for (auto& bundle : controller.GetActiveBundles()) {
            if (bundle->Identifier() == id) {
                return bundle;
            }
        }
        // Only records the failure; the caller still receives null.
        ADD_FAILURE() << id << " is not active";
        return nullptr;
    }

    Platform::Testing::FrameHost host;
    std::shared_ptr<Platform::Testing::LogCapture> logs = std::make_shared<Platform::Testing::LogCapture>();
    Shop::Testing::ShopWorld world;
    std::shared_ptr<Platform::Di::SignalBus> signals;
    std::shared_ptr<Testing::MemorySaveController> saves = std::make_shared<Testing::MemorySaveController>();
    std::shared_ptr<ListedBundles> listed = std::make_shared<ListedBundles>();
    std::shared_ptr<FakeShopManager> shopManager = std::make_shared<FakeShopManager>();
    // Bundles open at level 9, and an ended offer stays away for 86400 s, one day. A test that
    // needs another interval replaces this object before Make.
    std::shared_ptr<GlobalDynamicBundleConfig> settings =
        std::make_shared<GlobalDynamicBundleConfig>(9, 86400, 3600);
    std::vector<DynamicBundleDataConfig> definitions;
    std::vector<std::string> events;
    int changes = 0;

private:
    std::shared_ptr<Platform::Engine::IEngineLogHandler> previousLogs_;
    Platform::Subscription stateChanges;
    std::vector<std::shared_ptr<Platform::Di::Container>> containers_;
    // Declared after the containers and therefore destroyed before them, so the subscriptions end
    // while the controllers still exist.
    std::vector<Platform::Subscription> subscriptions_;
};

std::string Ticks(DateTime time) {
    return std::to_string(time.Ticks());
}

TEST_F(DynamicBundleControllerTest, ListedBundlesStartForTheirLiveTimeAndStayUntilTheirEnd) {
    const auto controller = Make();
    // Initialize alone starts nothing; the first GetActiveBundles below does.
    EXPECT_EQ(Entries(), Json::array());

    EXPECT_EQ(Ids(controller->GetActiveBundles()), (std::vector<std::string>{"db_gold", "db_gems"}));
    const std::string end = Ticks(Now + TimeSpan::FromSeconds(Live));
    EXPECT_EQ(Entries(), Json::parse(R"([{"identifier":"db_gold","isActive":true,"endTime":)" + end +
                                     R"(},{"identifier":"db_gems","isActive":true,"endTime":)" + end + "}]"));
    EXPECT_EQ(events, (std::vector<std::string>{"started db_gold", "started db_gems"}));
    // Two offers started, but the signal is sent once per update and not once per offer.
    EXPECT_EQ(changes, 1);
    const auto first = controller->GetActiveBundles();
    EXPECT_EQ(first[0]->Settings().Coins, 1000);
    EXPECT_EQ(first[0]->Model().EndTime().GetOrElse(DateTime()), Now + TimeSpan::FromSeconds(Live));

    // An end equal to now is still running; past it, the offer ends and stays away for the interval.
    Advance(TimeSpan::FromSeconds(Live));
    EXPECT_EQ(controller->GetActiveBundles().size(), 2U);
    EXPECT_EQ(changes, 1);
    Advance(TimeSpan::FromTicks(1));
    EXPECT_TRUE(controller->GetActiveBundles().empty());
    EXPECT_EQ(events.back(), "expired db_gems");
    EXPECT_EQ(changes, 2);
    // Expiring drops isActive and keeps endTime, because the time until the offer may return is
    // counted from it.
    EXPECT_EQ(Entries()[0], Json::parse(R"({"identifier":"db_gold","endTime":)" + end + "}"));
    // The clock now stands one tick past the end plus one day, so both offers start again. They
    // reuse their entries, hence still two.
    Advance(TimeSpan::FromSeconds(86400));
    EXPECT_EQ(controller->GetActiveBundles().size(), 2U);
    EXPECT_EQ(Entries().size(), 2U);
}

TEST_F(DynamicBundleControllerTest,
       BelowTheUnlockLevelAtInitializeNothingStartsThisContextButOldOffersExpire) {
    // One below the level of 9 in the settings. The loaded offer ended a second ago but is still
    // marked active, so there is something to expire.
    world.level->level = 8;
    Load(R"([{"identifier":"db_gold","isActive":true,"endTime":)" + Ticks(Now - TimeSpan::FromSeconds(1)) +
         "}]");
    const auto controller = Make();
    EXPECT_TRUE(controller->AvailableBundleIdentifiers().empty());
    EXPECT_TRUE(controller->GetActiveBundles().empty());
    EXPECT_EQ(events, (std::vector<std::string>{"expired db_gold"}));

    // The level in the settings is checked when the controller initializes, so a later rise does
    // not help this one. Three days are longer than the one-day interval, so it is not the
    // cooldown that keeps db_gold away.
    world.level->level = 20;
    Advance(TimeSpan::FromDays(3));
    EXPECT_TRUE(controller->GetActiveBundles().empty());
    EXPECT_EQ(Entries().size(), 1U);

    // The next game context reads the list.
    EXPECT_EQ(Make()->GetActiveBundles().size(), 2U);
}

TEST_F(DynamicBundleControllerTest, WithoutAReappearIntervalAnExpiredBundleStartsAgainInTheSameUpdate) {
    // With an interval of 0, an offer that ended a second ago may return at once. Expiry and start
    // then fall into one update, in that order and with a single signal.
    settings = std::make_shared<GlobalDynamicBundleConfig>(9, 0, 3600);
    listed->ids = {"db_gold"};
    Load(R"([{"identifier":"db_gold","isActive":true,"endTime":)" + Ticks(Now - TimeSpan::FromSeconds(1)) +
         R"(,"hasBeenSeen":true}])");
    const auto controller = Make();
    EXPECT_EQ(Ids(controller->GetActiveBundles()), std::vector<std::string>{"db_gold"});
    EXPECT_EQ(events, (std::vector<std::string>{"expired db_gold", "started db_gold"}));
    EXPECT_EQ(changes, 1);
    // The entry is reused with a new end, and hasBeenSeen survives the restart.
    EXPECT_EQ(Entries(), Json::parse(R"([{"identifier":"db_gold","isActive":true,"endTime":)" +
                                     Ticks(Now + TimeSpan::FromSeconds(Live)) + R"(,"hasBeenSeen":true}])"));
}

TEST_F(DynamicBundleControllerTest, ABoughtBundleReturnsAtItsPurchasePlusTheIntervalAndIsNeverUnseen) {
    settings = std::make_shared<GlobalDynamicBundleConfig>(9, 3600, 3600);
    listed->ids = {"db_gold"};
    const auto controller = Make();
    EXPECT_TRUE(controller->HasUnseenBundles());
    Advance(TimeSpan::FromSeconds(60));
    const DateTime bought = Clock();
    ASSERT_TRUE(Buy(*controller, "db_gold").BoughtShopDataVariables.HasValue());

    // Brings the clock to one tick before the purchase time plus 3600 s. The next tick reaches
    // that sum exactly, and reaching it is enough for the offer to return.
    Advance(TimeSpan::FromSeconds(3600) - TimeSpan::FromTicks(1));
    EXPECT_TRUE(controller->GetActiveBundles().empty());
    Advance(TimeSpan::FromTicks(1));
    const auto again = controller->GetActiveBundles();
    ASSERT_EQ(Ids(again), std::vector<std::string>{"db_gold"});
    EXPECT_TRUE(again[0]->Model().IsBought());
    EXPECT_EQ(again[0]->Model().LastBoughtTime().GetOrElse(DateTime()), bought);
    // MarkBundlesAsSeen was never called, so it is the earlier purchase that keeps the returned
    // offer from counting as unseen.
    EXPECT_FALSE(controller->HasUnseenBundles());
}

TEST_F(DynamicBundleControllerTest, TheCooldownRunsFromTheLaterOfTheEndAndTheLastPurchase) {
    listed->ids = {"db_gold"};
    settings = std::make_shared<GlobalDynamicBundleConfig>(9, 100, 3600);
    struct Case {
        const char* name;
        std::string entry;
        bool startsNow;
    };
    // The interval is 100 s, so a time 150 s ago has run out and one 50 s ago has not. With an end
    // 50 s ago and a purchase 150 s ago the later time decides, 50 is less than 100, and the offer
    // stays away. A time missing from the entry holds nothing back.
    const std::string earlier = Ticks(Now - TimeSpan::FromSeconds(150));
    const std::string recent = Ticks(Now - TimeSpan::FromSeconds(50));
    const std::vector<Case> cases = {
        {"end recent", R"("endTime":)" + recent + R"(,"lastBoughtTime":)" + earlier, false},
        {"purchase recent", R"("endTime":)" + earlier + R"(,"lastBoughtTime":)" + recent, false},
        {"both long ago", R"("endTime":)" + earlier + R"(,"lastBoughtTime":)" + earlier, true},
        {"only a recent end", R"("endTime":)" + recent, false},
        {"only a recent purchase", R"("lastBoughtTime":)" + recent, false},
        {"no times", R"("isBought":true)", true},
    };
    for (const auto& c : cases) {
        Load(R"([{"identifier":"db_gold",)" + c.entry + "}]");
        // Each case loads a new save and makes a new controller, so a start in one case cannot
        // affect the next.
        EXPECT_EQ(Make()->GetActiveBundles().size(), c.startsNow ? 1U : 0U) << c.name;
    }
}

TEST_F(DynamicBundleControllerTest,
       EqualTiersComeInFirstStartOrderAfterLowerTiersAndADoubleListingStartsOnce) {
    definitions = {Definition("b", 2), Definition("a", 1), Definition("c", 1)};
    listed->ids = {"b", "c", "c", "a", "b"};
    const auto controller = Make();
    // Entries are created in the order b, c, a, and repeated ids are skipped. Sorting by tier
    // moves c and a, both tier 1, ahead of b, tier 2, and leaves c before a because it started
    // first.
    EXPECT_EQ(Ids(controller->GetActiveBundles()), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(Entries().size(), 3U);
    EXPECT_EQ(Entries()[0]["identifier"], "b");
    EXPECT_EQ(events, (std::vector<std::string>{"started b", "started c", "started a"}));
}

TEST_F(DynamicBundleControllerTest, SavedEntriesThatCanStartComeFirstInSavedOrder) {
    definitions = {Definition("a", 1), Definition("b", 1), Definition("c", 1)};
    listed->ids = {"c", "a", "b"};
    const std::string longAgo = Ticks(Now - TimeSpan::FromDays(5));
    // The ends lie five days back, well over the interval of one day, so b and a may start. They
    // go first in saved order, and c, which has no entry yet, follows. All tiers are equal, so the
    // result shows the plain start order.
    Load(R"([{"identifier":"b","endTime":)" + longAgo + R"(},{"identifier":"a","endTime":)" + longAgo + "}]");
    const auto controller = Make();
    EXPECT_EQ(Ids(controller->GetActiveBundles()), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(events, (std::vector<std::string>{"started b", "started a", "started c"}));
}

TEST_F(DynamicBundleControllerTest, AnUnlistedBundleRunsToItsEndAndNeverStartsAgain) {
    // The list only decides what may start. An offer already running in the save is shown until
    // its own end, listed or not.
    listed->ids = {"db_gems"};
    Load(R"([{"identifier":"db_gold","isActive":true,"endTime":)" + Ticks(Now + TimeSpan::FromSeconds(10)) +
         "}]");
    const auto controller = Make();
    EXPECT_EQ(Ids(controller->GetActiveBundles()), (std::vector<std::string>{"db_gold", "db_gems"}));
    Advance(TimeSpan::FromSeconds(11));
    EXPECT_EQ(Ids(controller->GetActiveBundles()), std::vector<std::string>{"db_gems"});
    // After three days the interval of db_gold is over, so only the missing listing keeps it away.
    // The listed db_gems has ended and started again by then.
    Advance(TimeSpan::FromDays(3));
    EXPECT_EQ(Ids(controller->GetActiveBundles()), std::vector<std::string>{"db_gems"});
}

TEST_F(DynamicBundleControllerTest, ADefinitionAboveTheLevelWaitsWithoutAnEntryAndALevelUpStartsIt) {
    definitions = {Definition("db_gold", 1), Definition("db_gems", 2, 10)};
    const auto controller = Make();
    EXPECT_EQ(Ids(controller->GetActiveBundles()), std::vector<std::string>{"db_gold"});
    EXPECT_EQ(Entries().size(), 1U);
    // Unlike the level in the settings, the one in a definition is compared at every update, so
    // the same controller notices the rise.
    world.level->level = 10;
    EXPECT_EQ(Ids(controller->GetActiveBundles()), (std::vector<std::string>{"db_gold", "db_gems"}));
}

TEST_F(DynamicBundleControllerTest,
       AListedIdWithoutADefinitionNeverStartsAndAnEntryWithoutOneIsHiddenButExpires) {
    listed->ids = {"gone", "db_gold"};
    Load(R"([{"identifier":"removed","isActive":true,"endTime":)" + Ticks(Now + TimeSpan::FromSeconds(10)) +
         "}]");
    const auto controller = Make();
    EXPECT_EQ(Ids(controller->GetActiveBundles()), std::vector<std::string>{"db_gold"});
    // The entries are "removed", loaded from the save, and "db_gold", just started. The listed id
    // "gone" has no definition and gets no entry.
    EXPECT_EQ(Entries().size(), 2U);
    Advance(TimeSpan::FromSeconds(11));
    (void)controller->GetActiveBundles();
    // Entry 0 is "removed". It was never returned as active, yet it expires like any other once
    // its 10 s are over.
    EXPECT_FALSE(Entries()[0].contains("isActive"));
    EXPECT_EQ(events, (std::vector<std::string>{"started db_gold", "expired removed"}));
}

TEST_F(DynamicBundleControllerTest, OnlyAnUpdateThatChangesSomethingSignalsThePlayerState) {
    const auto controller = Make();
    (void)controller->GetActiveBundles();
    (void)controller->GetActiveBundles();
    (void)controller->HasUnseenBundles();
    // The first call started both offers; the two calls after it found nothing to change and sent
    // no signal.
    EXPECT_EQ(changes, 1);
    Advance(TimeSpan::FromSeconds(Live + 1));
    (void)controller->GetActiveBundles();
    (void)controller->GetActiveBundles();
    // Both offers expired in one update, which adds one signal, and the repeated call adds none.
    EXPECT_EQ(changes, 2);
}

TEST_F(DynamicBundleControllerTest, RefusedSaveCommandsStillRaiseTheEvents) {
    saves->refuse = true;
    const auto controller = Make();
    // The active list is read from the save, which took neither start, so it is empty although
    // both events were raised.
    EXPECT_TRUE(controller->GetActiveBundles().empty());
    EXPECT_EQ(events, (std::vector<std::string>{"started db_gold", "started db_gems"}));
    // One refused command per offer: a refused start is not tried again within the same call.
    EXPECT_EQ(saves->refused, 2);
}

TEST_F(DynamicBundleControllerTest, WithoutSettingsDynamicBundlesAreOffWithOneWarning) {
    const auto controller = Make(false);
    EXPECT_TRUE(controller->GetActiveBundles().empty());
    EXPECT_FALSE(controller->HasUnseenBundles());
    EXPECT_FALSE(controller->IsEnabled());
    EXPECT_EQ(Entries(), Json::array());
    // Several questions were asked of the controller above, but the missing settings are reported
    // once, not per call.
    EXPECT_EQ(logs->Count(Platform::Engine::LogType::Warning, "DynamicBundleSettings"), 1);
}

TEST_F(DynamicBundleControllerTest, TheDumpShowsTheSavedEntriesAsTheyStandAndStartsNothing) {
    Load(R"([{"identifier":"db_gold","isActive":true,"endTime":)" + Ticks(Now - TimeSpan::FromSeconds(1)) +
         R"(,"isBought":true,"lastBoughtTime":)" + Ticks(Now - TimeSpan::FromDays(2)) + "}]");
    const auto controller = Make();
    const DynamicBundleAutomationCommands dump(controller, saves);

    // The ended entry is still shown active, and no listed bundle starts for the dump.
    EXPECT_EQ(Json::parse(dump.ToJson()), Json::parse(R"({"enabled":true,"available":["db_gold","db_gems"],
        "entries":[{"identifier":"db_gold","isActive":true,"endTime":"2026-12-10T11:59:59Z","isBought":true,
        "lastBoughtTime":"2026-12-08T12:00:00Z","hasBeenSeen":false}],"badge":null,
        "blockedByRecentBundleUnlock":false,"lastPopupTime":null})"));
    EXPECT_EQ(Entries().size(), 1U);
    EXPECT_TRUE(events.empty());

    // Asked by the game, the ended one expires and the other listed one starts.
    EXPECT_EQ(Ids(controller->GetActiveBundles()), (std::vector<std::string>{"db_gems"}));
    // The dump spells out false and null where the saved JSON leaves such fields out, and it
    // writes times as dates, not as ticks. The offer db_gold ended a second ago, so its one-day
    // interval keeps it inactive.
    const Json entries = Json::parse(dump.ToJson())["entries"];
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0]["isActive"], false);
    EXPECT_EQ(entries[1],
              Json::parse(R"({"identifier":"db_gems","isActive":true,"endTime":"2026-12-10T14:00:00Z",
        "isBought":false,"lastBoughtTime":null,"hasBeenSeen":false})"));
}

TEST_F(DynamicBundleControllerTest, TheDumpOfDisabledOrLockedBundlesListsNothing) {
    // Both dumps list nothing, and "enabled" tells the cases apart: false without settings, true
    // when only the player's level is too low.
    EXPECT_EQ(Json::parse(DynamicBundleAutomationCommands(Make(false), saves).ToJson()),
              Json::parse(R"({"enabled":false,"available":[],"entries":[],"badge":null,
                  "blockedByRecentBundleUnlock":false,"lastPopupTime":null})"));
    world.level->level = 8;
    EXPECT_EQ(Json::parse(DynamicBundleAutomationCommands(Make(), saves).ToJson()),
              Json::parse(R"({"enabled":true,"available":[],"entries":[],"badge":null,
                  "blockedByRecentBundleUnlock":false,"lastPopupTime":null})"));
}

TEST_F(DynamicBundleControllerTest, MarkingSeenClearsTheUnseenActiveBundles) {
    const auto controller = Make();
    // This question already starts the listed offers, so there are active bundles for the next
    // call to mark.
    EXPECT_TRUE(controller->HasUnseenBundles());
    controller->MarkBundlesAsSeen();
    EXPECT_FALSE(controller->HasUnseenBundles());
    EXPECT_EQ(Entries()[1]["hasBeenSeen"], true);
}

TEST_F(DynamicBundleControllerTest, ABundleWithoutAShopUnitIsNotBoughtAndNothingChanges) {
    // Defined and listed, so the offer starts, but the shop section made by the fixture sells only
    // the other two ids.
    definitions.push_back(Definition("db_extra", 3));
    listed->ids = {"db_extra"};
    const auto controller = Make();
    // Looked up before the snapshot, because the lookup starts the offer and so writes to the
    // save. After it, any further command would belong to Buy.
    const auto bundle = Active(*controller, "db_extra");
    const Json before = Entries();
    const int commands = saves->commands;
    auto buying = controller->Buy(bundle, {});
    EXPECT_FALSE(host.PumpUntilComplete(buying, 60).BoughtShopDataVariables.HasValue());
    EXPECT_EQ(
        Errors("Failed to purchase dynamic bundle 'db_extra': no shop data variables in shop aggregate"), 1);
    // The missing unit is noticed before the shop manager is asked.
    EXPECT_TRUE(shopManager->units.empty());
    EXPECT_EQ(saves->commands, commands);
    EXPECT_EQ(Entries(), before);
}

TEST_F(DynamicBundleControllerTest, AnUnsuccessfulPurchaseNamesItsResultAndBuysNothing) {
    for (const auto& [answer, name] :
         {std::pair{ShopPurchaseResult::Failure, "Failure"},
          std::pair{ShopPurchaseResult::NotEnoughResources, "NotEnoughResources"},
          std::pair{ShopPurchaseResult::Deferred, "Deferred"}}) {
        // An empty save for each round, so no offer or cooldown from the round before plays in.
        saves->save = std::make_shared<GameSave::PlayerSave>();
        events.clear();
        shopManager->answer = answer;
        const auto controller = Make();
        EXPECT_FALSE(Buy(*controller, "db_gold").BoughtShopDataVariables.HasValue());
        // The log is not cleared between rounds. The result's name in the text keeps each count at
        // 1.
        EXPECT_EQ(
            Errors(std::string("Failed to purchase dynamic bundle 'db_gold' with purchase result ") + name),
            1);
        EXPECT_FALSE(Entries()[0].contains("isBought")) << name;
        // The last event is still the start of the second offer, so the failed purchase raised
        // none.
        EXPECT_EQ(events.back(), "started db_gems") << name;
    }
}

TEST_F(DynamicBundleControllerTest, ASuccessfulPurchaseEndsTheOfferAsBoughtNow) {
    const auto controller = Make();
    (void)controller->GetActiveBundles();
    // Moves the purchase away from the start, so the saved time can only be that of the purchase.
    Advance(TimeSpan::FromSeconds(30));
    const int before = changes;
    const auto result = Buy(*controller, "db_gold");
    ASSERT_TRUE(result.BoughtShopDataVariables.HasValue());
    EXPECT_EQ(result.BoughtShopDataVariables.GetOrElse(nullptr)->shopDataName, "db_gold");
    EXPECT_EQ(shopManager->units, std::vector<std::string>{"db_gold"});
    const std::string now = Ticks(Clock());
    // Buying ends the offer early: endTime moves from 14:00:00 to 12:00:30, the same value as
    // lastBoughtTime, and isActive is gone.
    EXPECT_EQ(Entries()[0], Json::parse(R"({"identifier":"db_gold","endTime":)" + now +
                                        R"(,"isBought":true,"lastBoughtTime":)" + now + "}"));
    EXPECT_EQ(changes, before + 1);
    EXPECT_EQ(events.back(), "bought db_gold");
    EXPECT_EQ(Ids(controller->GetActiveBundles()), std::vector<std::string>{"db_gems"});
}

TEST_F(DynamicBundleControllerTest, AStoreCompletionNoBuyWaitsForMarksTheRunningOfferBought) {
    const auto controller = Make();
    (void)controller->GetActiveBundles();
    // Plays the store's completion signal for one product, without going through Buy.
    auto complete = [this](const std::string& product) {
        Platform::Services::Store::Product bought;
        bought.definition.id = product;
        bought.transactionID = "t-" + product;
        signals->Fire(IAP::OnIAPPurchaseCompletedSignal(bought));
    };

    // A Buy waiting for the shop owns its completion: one purchase recorded, when the shop answers.
    shopManager->answer.reset();
    auto buying = controller->Buy(Active(*controller, "db_gold"), {});
    // Lets the purchase get under way, so the completion arrives while Buy is waiting for the
    // shop.
    host.RunFrames(2);
    complete("db_gold");
    // The signal alone records nothing here. If it did, the shop's answer below would record the
    // same purchase a second time.
    EXPECT_EQ(std::count(events.begin(), events.end(), "bought db_gold"), 0);
    shopManager->pending.TrySetResult(ShopPurchaseResult::Success);
    EXPECT_TRUE(host.PumpUntilComplete(buying, 60).BoughtShopDataVariables.HasValue());
    EXPECT_EQ(std::count(events.begin(), events.end(), "bought db_gold"), 1);

    // A late completion of a running offer is granted by the store and recorded here.
    Advance(TimeSpan::FromSeconds(5));
    const int before = changes;
    complete("db_gems");
    EXPECT_EQ(events.back(), "bought db_gems");
    // Entry 1 is db_gems. Its purchase time is the moment of the signal, since no Buy was waiting
    // for it.
    EXPECT_EQ(Entries()[1]["lastBoughtTime"], Clock().Ticks());
    EXPECT_EQ(changes, before + 1);

    // Not for an offer that no longer runs, nor for a product of another unit.
    complete("db_gold");
    complete("gems_50");
    EXPECT_EQ(std::count(events.begin(), events.end(), "bought db_gold"), 1);
    // Two starts and two purchases; the last two completions added nothing.
    EXPECT_EQ(events.size(), 4U);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::DynamicBundles
