/*
 * Takes the VIP controller through buying, extending, expiry and cancellation on a fake shop,
 * clock and save, together with the IAP controller on a local store. A test usually loads a save,
 * builds the controller with Make, buys or moves the clock, and then compares the JSON that would
 * be written with the notifications seen. A pass can be granted in two ways, by a purchase that
 * returns success or by a store completion nobody is waiting for, and several tests make sure that
 * one payment grants once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Services/Store/LocalStore.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"
#include "Quillmoor/IAP/IAPController.h"
#include "Quillmoor/IAP/IAPProductContentResolver.h"
#include "Quillmoor/IAP/IIAPAnalyticsController.h"
#include "Quillmoor/IAP/IIAPSucceedController.h"
#include "Quillmoor/IAP/OnIAPPurchaseCompletedSignal.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/Shop/IShopController.h"
#include "Quillmoor/Shop/ShopConfig.h"
#include "Quillmoor/Shop/ShopDataVariables.h"
#include "Quillmoor/VIP/Save/VIPConfig.h"
#include "Quillmoor/VIP/VIPController.h"
#include "Quillmoor/VIP/VIPPassPurchasedArgs.h"
#include "Support/FakeTimeController.h"
#include "Support/FrameHost.h"
#include "Support/MemorySaveController.h"

namespace Tarnwick::Quillmoor::VIP {
namespace {

using Json = nlohmann::ordered_json;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;
using Platform::Async::Task;
using Shop::ShopPurchaseResult;
using Tarnwick::Common::Option;

// All times are measured from this fixed moment, which the fixture also sets on the fake clock.
const DateTime Now(2026, 12, 10, 12, 0, 0, 0, DateTimeKind::Utc);
constexpr int64_t Day = TimeSpan::TicksPerDay;

// Takes an offset in ticks, negative for the past: At(5 * Day) is five days ahead and At(-Day) is
// yesterday at the same time.
DateTime At(int64_t ticksFromNow) {
    return Now + TimeSpan::FromTicks(ticksFromNow);
}

// The shop's purchase: answers at once with `answer`, or, without one, waits for the test to answer (or
// for the token to be cancelled).
class FakeShop final : public Shop::IShopController {
public:
    Task<ShopPurchaseResult> MakePurchase(std::shared_ptr<Shop::ShopDataVariables> unit,
                                          Platform::Async::CancellationToken ct) override {
        // The name is noted before the answer is chosen, so waiting and failed purchases are
        // listed too. A null unit is noted as an empty name.
        units.push_back(unit ? unit->shopDataName : "");
        if (answer) {
            return Task<ShopPurchaseResult>::FromResult(*answer);
        }
        // Each waiting purchase gets a fresh source, so the test's answer goes to the latest one
        // and an earlier answer can't complete it.
        pending = Platform::Async::TaskCompletionSource<ShopPurchaseResult>();
        return Wait(pending.GetTask(), ct);
    }
    [[nodiscard]] Option<CatalogConfig> GetShopCatalogForSection(
        const Shop::IShopSectionConfig&) const override {
        return {};
    }
    [[nodiscard]] Option<SectionConfig> GetShopSectionForCatalog(
        const Shop::IShopCatalogConfig&) const override {
        return {};
    }
    [[nodiscard]] Option<SectionConfig> GetShopSectionConfig(std::string_view) const override { return {}; }

    // Purchases succeed at once unless a test sets another result, or resets this to make the shop
    // wait.
    std::optional<ShopPurchaseResult> answer = ShopPurchaseResult::Success;
    Platform::Async::TaskCompletionSource<ShopPurchaseResult> pending;
    std::vector<std::string> units;

private:
    // Static, with its arguments taken by value: the coroutine keeps its own copies across
    // suspension and doesn't touch the shop object.
    static Task<ShopPurchaseResult> Wait(Task<ShopPurchaseResult> answer,
                                         Platform::Async::CancellationToken ct) {
        // Waits until the answer is there or the token is cancelled. On cancellation the await
        // below throws, so the answer is not read at all.
        auto answered = Platform::Async::WaitUntil([answer] { return answer.IsCompleted(); }, ct);
        co_await answered;
        // The answer is complete by now, so this await only unwraps its result.
        co_return co_await answer;
    }
};

// Starts at 7, the unlock level that Table() sets, so the feature is unlocked unless a test lowers
// the level.
class FixedLevel final : public PlayerLevel::IPlayerLevelAggregate {
public:
    [[nodiscard]] int32_t PlayerLevel() const override { return level; }
    [[nodiscard]] int32_t PlayerExperience() const override { return 0; }
    int32_t level = 7;
};

// Fills the analytics slot the store controller needs and drops what it is sent.
class NoAnalytics final : public IAP::IIAPAnalyticsController {
public:
    void SendIAPSuccess(float /*value*/) override {}
};

// With its default arguments this matches the built-in terms of a week with 20 gems a day, except
// that the feature is switched on. Tests pass false to stop sales, or other days to tell the
// table's duration from the default.
std::shared_ptr<VIPConfig> Table(bool enabled = true, int32_t days = 7) {
    auto config = std::make_shared<VIPConfig>();
    config->SetIsFeatureEnabled(enabled);
    config->SetUnlockLevel(7);
    config->SetDurationInSeconds(days * 86400);
    config->SetGemsIntervalInSeconds(86400);
    config->SetGemsRewardAmount(20);
    config->SetMaxEnergyIncrement(50);
    config->SetExtraBackpackSlotsAmount(4);
    config->SetAdIntervalInSeconds(86400);
    return config;
}

// Keeps all collaborators as members so that tests can change them between steps, for example move
// the clock or reset the shop's answer. The member initialisers run before the constructor body,
// which can therefore use the clock, the container and the save straight away.
class VIPControllerTest : public ::testing::Test {
protected:
    VIPControllerTest() {
        clock->SetUtcNow(Now);
        container->Install<Platform::Di::SignalBusInstaller>();
        // The signal is declared before the bus goes to the store controller and the VIP
        // controller, which both work with it.
        container->DeclareSignal<IAP::OnIAPPurchaseCompletedSignal>();
        signals = container->Resolve<Platform::Di::SignalBus>();
        // This is the actual IAP controller on a local store with an empty shop config. Its
        // products arrive only after some frames, which the test of the purchase switch relies on.
        store = std::make_shared<IAP::IAPController>(
            signals, std::make_shared<NoAnalytics>(),
            std::make_shared<Shop::ShopConfig>(std::vector<Shop::ShopData>()),
            std::make_shared<Platform::Services::Store::LocalStore>(
                Platform::Services::Store::LocalStore::Options{}),
            nullptr, saves, Platform::Di::Lazy<IAP::IIAPSucceedController>(),
            Platform::Di::Lazy<IAP::IAPProductContentResolver>());
    }

    // The saved VIP sub-save, none when absent.
    void Load(const std::string& vipSave) {
        // An empty argument gives a document with no vipSave at all; any other text must be a
        // complete JSON value, because it is pasted in unchanged. The whole save is replaced, so
        // Load belongs before the Make whose controller should start from it.
        auto read =
            GameSave::SaveConverter::FromJson(vipSave.empty() ? "{}" : R"({"vipSave":)" + vipSave + "}");
        ASSERT_TRUE(read.Ok());
        saves->save = read.Value();
    }

    // An empty option stands for a missing table. A test may call this more than once; the
    // recorded lists are emptied each time and then belong to the newest controller.
    std::shared_ptr<VIPController> Make(Option<std::shared_ptr<const IVIPConfig>> table) {
        auto controller = std::make_shared<VIPController>(
            saves, std::make_shared<VIPController::ConfigOption>(std::move(table)), shop, clock, level,
            std::make_shared<Platform::Async::CancellationToken>(context.Token()), store, signals);
        // Initialisation comes before the subscriptions, so the lists hold what a listener sees
        // that joins after startup.
        controller->Initialize();
        purchases.clear();
        purchasedSub = controller->VIPPassPurchased().Subscribe(
            [this](const IVIPController&, const VIPPassPurchasedArgs& args) {
                purchases.push_back(args.IsNewSubscription());
            });
        // Cleared before subscribing, because the subscription reports the current value at once.
        // The first element of activeSeen is therefore the state at startup, and later ones are
        // changes.
        activeSeen.clear();
        activeSub = controller->IsVIPPassActive().Subscribe(
            [this](const bool& value) { activeSeen.push_back(value); });
        return controller;
    }

    // Runs a purchase to its end with a default token. The pump is bounded, so use it only when
    // the shop has an answer ready; tests with a waiting shop start the purchase themselves.
    ShopPurchaseResult Buy(VIPController& controller) {
        auto unit = std::make_shared<Shop::ShopDataVariables>();
        unit->shopDataName = "vip_pass";
        auto buying = controller.PurchaseVIP(unit, {});
        return host.PumpUntilComplete(buying, 600);
    }

    // Goes through the save converter, so the tests compare the stored form, key names and omitted
    // fields included, and not the objects in memory.
    [[nodiscard]] Json Written() const { return Json::parse(GameSave::SaveConverter::ToJson(*saves->save)); }
    [[nodiscard]] Json WrittenVIP() const {
        const Json document = Written();
        // Without a vipSave key the result is a null JSON value, so looking at an absent record
        // doesn't throw here.
        return document.contains("vipSave") ? document["vipSave"] : Json();
    }

    void CompleteInStore(const std::string& productId) {
        Platform::Services::Store::Product product;
        product.definition.id = productId;
        product.transactionID = "t-" + productId;
        // The signal is fired directly on the bus, so the controller hears of a completed product
        // without any purchase running in the store.
        signals->TryFire(IAP::OnIAPPurchaseCompletedSignal(product));
    }

    // The frame host is declared first and so outlives the controllers and tasks held by the
    // members after it.
    Platform::Testing::FrameHost host;
    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    std::shared_ptr<Platform::Di::SignalBus> signals;
    std::shared_ptr<Testing::MemorySaveController> saves =
        std::make_shared<Testing::MemorySaveController>(std::make_shared<GameSave::PlayerSave>());
    std::shared_ptr<Testing::FakeTimeController> clock = std::make_shared<Testing::FakeTimeController>();
    std::shared_ptr<FakeShop> shop = std::make_shared<FakeShop>();
    std::shared_ptr<FixedLevel> level = std::make_shared<FixedLevel>();
    std::shared_ptr<IAP::IAPController> store;
    // Its token is given to each controller as the lifetime of its surroundings and is separate
    // from the token passed to a single purchase.
    Platform::Async::CancellationTokenSource context;
    std::vector<bool> purchases;
    std::vector<bool> activeSeen;
    Platform::Subscription purchasedSub;
    Platform::Subscription activeSub;
};

// The first half has no table, so the week comes from the default duration; the second half starts
// again from an empty save with a table.
TEST_F(VIPControllerTest, TheFirstPurchaseStartsAWeekFromNowWithTheTableAndThePublicCopy) {
    const auto vip = Make({});  // no table: the defaults
    int modifications = 0;
    saves->onModify = [&] { ++modifications; };

    EXPECT_EQ(Buy(*vip), ShopPurchaseResult::Success);

    EXPECT_EQ(shop->units, std::vector<std::string>{"vip_pass"});
    // The comparison is exact: without a table there are no settings to store, so an activeConfig
    // key would fail it.
    EXPECT_EQ(WrittenVIP(), Json({{"startTime", Now.Ticks()}, {"expiryTime", At(7 * Day).Ticks()}}));
    // The public profile carries the same expiry, so the two places must change together.
    EXPECT_EQ(Written()["playerProfileSave"]["publicProfile"]["vipExpiryTime"], At(7 * Day).Ticks());
    EXPECT_EQ(modifications, 3);  // the expiry and its public copy in one, then start and settings
    EXPECT_EQ(purchases, std::vector<bool>{true});
    // The leading false is the state on subscribing; the purchase adds a single true.
    EXPECT_EQ(activeSeen, (std::vector<bool>{false, true}));
    EXPECT_EQ(vip->VIPPassExpiryTime().Value().GetOrElse({}), At(7 * Day));

    // With a table, its settings are stored and stay in force.
    Load("");
    const auto table = Table();
    const auto withTable = Make(std::shared_ptr<const IVIPConfig>(table));
    EXPECT_EQ(Buy(*withTable), ShopPurchaseResult::Success);
    // Seven days of 86400 seconds, copied from the table into the save, so the terms of this pass
    // are kept with it.
    EXPECT_EQ(WrittenVIP()["activeConfig"]["DurationInSeconds"], 604800);
    EXPECT_EQ(WrittenVIP()["activeConfig"]["ExtraBackpackSlotsAmount"], 4);
}

TEST_F(VIPControllerTest, APurchaseDuringThePassExtendsItByTheCurrentDurationAndKeepsStartAndSettings) {
    // The pass began two days ago and has five days left. Its stored settings last one second,
    // which makes it plain later whose duration was used.
    Load(R"({"startTime":)" + std::to_string(At(-2 * Day).Ticks()) + R"(,"expiryTime":)" +
         std::to_string(At(5 * Day).Ticks()) +
         R"(,"activeConfig":{"IsFeatureEnabled":true,"DurationInSeconds":1}})");
    const auto vip = Make(std::shared_ptr<const IVIPConfig>(Table()));
    ASSERT_TRUE(vip->IsVIPPassActive().Value());
    const auto before = vip->ActiveConfig().Value().GetOrElse(nullptr);

    EXPECT_EQ(Buy(*vip), ShopPurchaseResult::Success);

    // The table's seven days are added to the old expiry: 5 + 7 = 12 days from now. Counting from
    // now would give 7, and using the stored setting would add just one second.
    EXPECT_EQ(WrittenVIP()["expiryTime"], At(12 * Day).Ticks());
    EXPECT_EQ(WrittenVIP()["startTime"], At(-2 * Day).Ticks());
    // The stored settings keep exactly their two keys; the table's values are not merged into
    // them.
    EXPECT_EQ(WrittenVIP()["activeConfig"],
              Json::parse(R"({"IsFeatureEnabled":true,"DurationInSeconds":1})"));
    // False marks an extension of a running pass; a new run reports true.
    EXPECT_EQ(purchases, std::vector<bool>{false});
    // The pass was active before and after, so listeners get no second notification.
    EXPECT_EQ(activeSeen, std::vector<bool>{true});
    EXPECT_EQ(vip->ActiveConfig().Value().GetOrElse(nullptr)->Duration(), TimeSpan::FromSeconds(1));
    EXPECT_NE(before, nullptr);
}

TEST_F(VIPControllerTest, APurchaseAfterTheEndOrAtTheExactExpiryStartsANewRunFromNow) {
    // An offset of 0 puts the expiry exactly on the current time, and that must count as ended
    // just like an expiry three days ago.
    for (const int64_t expiryFromNow : {-3 * Day, int64_t{0}}) {
        SCOPED_TRACE(expiryFromNow);
        Load(R"({"startTime":1,"expiryTime":)" + std::to_string(At(expiryFromNow).Ticks()) +
             R"(,"activeConfig":{"UnlockLevel":3}})");
        const auto vip = Make(std::shared_ptr<const IVIPConfig>(Table(true, 3)));

        EXPECT_EQ(Buy(*vip), ShopPurchaseResult::Success);

        EXPECT_EQ(WrittenVIP()["startTime"], Now.Ticks());
        // Three days from now, by the table's three-day duration. For the pass that ended three
        // days ago, adding to its old expiry would give the current time instead.
        EXPECT_EQ(WrittenVIP()["expiryTime"], At(3 * Day).Ticks());
        // The old run's level 3 gives way to the table's 7, since a new run takes new settings.
        EXPECT_EQ(WrittenVIP()["activeConfig"]["UnlockLevel"], 7);
        EXPECT_EQ(purchases, std::vector<bool>{true});
        EXPECT_EQ(activeSeen, (std::vector<bool>{false, true}));
    }
}

TEST_F(VIPControllerTest, AnUnpaidPurchaseChangesNothingAndReturnsItsResult) {
    for (const ShopPurchaseResult result :
         {ShopPurchaseResult::Failure, ShopPurchaseResult::NotEnoughResources,
          ShopPurchaseResult::Deferred}) {
        SCOPED_TRACE(static_cast<int>(result));
        Load(R"({"expiryTime":)" + std::to_string(At(Day).Ticks()) + "}");
        const auto vip = Make(std::shared_ptr<const IVIPConfig>(Table()));
        // Reset after Make, so the count covers the purchase alone.
        saves->commands = 0;
        shop->answer = result;

        EXPECT_EQ(Buy(*vip), result);

        EXPECT_EQ(saves->commands, 0);
        // The record still has its single key: an unpaid purchase must not add a start time or
        // settings either.
        EXPECT_EQ(WrittenVIP(), Json({{"expiryTime", At(Day).Ticks()}}));
        EXPECT_TRUE(purchases.empty());
        EXPECT_EQ(activeSeen, std::vector<bool>{true});
    }
}

TEST_F(VIPControllerTest, CancellationWhileTheShopWaitsGrantsNothing) {
    const auto vip = Make(std::shared_ptr<const IVIPConfig>(Table()));
    // With no answer set the shop leaves the purchase waiting until the test completes or cancels
    // it.
    shop->answer.reset();
    Platform::Async::CancellationTokenSource cancel;
    auto buying = vip->PurchaseVIP(std::make_shared<Shop::ShopDataVariables>(), cancel.Token());
    // A few frames let the purchase settle into its wait, so the cancellation meets it there and
    // not before it has begun.
    host.RunFrames(3);
    cancel.Cancel();
    // The caller sees the cancellation as an exception and not as one of the shop's results.
    EXPECT_THROW(host.PumpUntilComplete(buying, 60), Platform::Async::OperationCanceledException);

    EXPECT_EQ(saves->commands, 0);
    EXPECT_TRUE(purchases.empty());
    // The purchase no longer waits: a later store completion of the pass is a lone one and grants it.
    CompleteInStore("vip_pass");
    // If the cancelled purchase were still counted as waiting, this completion would be left to it
    // and no pass would be granted.
    EXPECT_EQ(purchases, std::vector<bool>{true});
}

TEST_F(VIPControllerTest, AStoreCompletionNoPurchaseWaitsForGrantsThePassOnce) {
    const auto vip = Make(std::shared_ptr<const IVIPConfig>(Table()));

    // A different product must not touch the VIP save, even though it arrives through the same
    // signal.
    CompleteInStore("gems_50");
    EXPECT_EQ(saves->commands, 0);
    CompleteInStore("vip_pass");
    EXPECT_EQ(WrittenVIP()["expiryTime"], At(7 * Day).Ticks());
    EXPECT_EQ(purchases, std::vector<bool>{true});
    EXPECT_TRUE(vip->IsVIPPassActive().Value());

    // The completion of a purchase that waits is that purchase's own: it grants once, when it returns.
    shop->answer.reset();
    auto buying = vip->PurchaseVIP(std::make_shared<Shop::ShopDataVariables>(), {});
    // The purchase has to be waiting in the shop before the completion arrives; otherwise the
    // completion would count as a lone one.
    host.RunFrames(2);
    CompleteInStore("vip_pass");
    // Still the one grant from before: the completion is held back for the purchase that is
    // waiting.
    EXPECT_EQ(purchases, std::vector<bool>{true});
    shop->pending.TrySetResult(ShopPurchaseResult::Success);
    EXPECT_EQ(host.PumpUntilComplete(buying, 60), ShopPurchaseResult::Success);
    EXPECT_EQ(purchases, (std::vector<bool>{true, false}));
    // The first grant gave 7 days and the purchase adds 7 more. Counting the second completion as
    // well would give 21.
    EXPECT_EQ(WrittenVIP()["expiryTime"], At(14 * Day).Ticks());
}

TEST_F(VIPControllerTest, ARunningPassKeepsTheFeatureOnWhileTheTableSwitchesSalesOff) {
    Load(R"({"expiryTime":)" + std::to_string(At(Day).Ticks()) + "}");
    // The table forbids sales, but the loaded pass has a day left, so the holder keeps the feature
    // while nobody can buy.
    const auto vip = Make(std::shared_ptr<const IVIPConfig>(Table(false)));
    EXPECT_TRUE(vip->IsFeatureEnabled());
    EXPECT_TRUE(vip->GetIsFeatureEnabled());
    EXPECT_FALSE(vip->IsPurchaseAllowed());

    // The clock moves to the exact expiry and the test runs no frame, yet the feature must already
    // read as off.
    clock->SetUtcNow(At(Day));
    EXPECT_FALSE(vip->IsFeatureEnabled());
}

TEST_F(VIPControllerTest, PurchasesNeedTheSwitchAndTheStoreProducts) {
    const auto vip = Make(std::shared_ptr<const IVIPConfig>(Table()));
    EXPECT_TRUE(vip->IsFeatureEnabled());
    // Right after construction the store has no products yet, so the switch alone isn't enough to
    // allow a purchase.
    EXPECT_FALSE(store->AreProductsRetrieved());
    EXPECT_FALSE(vip->IsPurchaseAllowed());
    host.RunFrames(5);
    ASSERT_TRUE(store->AreProductsRetrieved());
    EXPECT_TRUE(vip->IsPurchaseAllowed());
    // The products are there by now, so the refusal comes from the missing table, whose default
    // for the switch is off.
    EXPECT_FALSE(Make({})->IsPurchaseAllowed());  // no table: switched off
}

TEST_F(VIPControllerTest, TheUnlockLevelComesFromTheTable) {
    const auto vip = Make(std::shared_ptr<const IVIPConfig>(Table()));
    // One level below the table's 7 stays locked and 7 itself unlocks. The same controller answers
    // both times, so the level is looked up on each call.
    level->level = 6;
    EXPECT_FALSE(vip->IsFeatureUnlocked());
    level->level = 7;
    EXPECT_TRUE(vip->IsFeatureUnlocked());
}

// Walks the clock over the expiry while the controller is running, so the end has to be noticed by
// a frame and not at startup.
TEST_F(VIPControllerTest, TheFirstFrameAtTheExpiryEndsThePassAndTheTableComesBack) {
    Load(R"({"expiryTime":)" + std::to_string(At(Day).Ticks()) + R"(,"activeConfig":{"UnlockLevel":3}})");
    const auto table = std::shared_ptr<const IVIPConfig>(Table());
    const auto vip = Make(table);
    // The saved settings, with level 3, are in force while the pass runs, although the table says
    // 7.
    ASSERT_EQ(vip->ActiveConfig().Value().GetOrElse(nullptr)->UnlockLevel(), 3);

    // One tick before the expiry the pass must survive several frames, and on the expiry itself a
    // single frame has to end it.
    clock->SetUtcNow(At(Day) - TimeSpan::FromTicks(1));
    host.RunFrames(3);
    EXPECT_TRUE(vip->IsVIPPassActive().Value());
    clock->SetUtcNow(At(Day));
    host.RunFrame();

    EXPECT_EQ(activeSeen, (std::vector<bool>{true, false}));
    // The table object itself is expected back, so the settings of the ended pass no longer apply.
    EXPECT_EQ(vip->ActiveConfig().Value().GetOrElse(nullptr), table);
    // The expiry stays readable after the end; ending a pass doesn't erase when it ended.
    EXPECT_EQ(vip->VIPPassExpiryTime().Value().GetOrElse({}), At(Day));
}

TEST_F(VIPControllerTest, AStartAfterTheEndBeginsEndedWithoutANotification) {
    Load(R"({"expiryTime":)" + std::to_string(At(-Day).Ticks()) + R"(,"activeConfig":{"UnlockLevel":3}})");
    const auto table = std::shared_ptr<const IVIPConfig>(Table());
    const auto vip = Make(table);
    host.RunFrames(3);

    // The single false comes from subscribing. The frames run since then must not announce an end
    // that came before startup.
    EXPECT_EQ(activeSeen, std::vector<bool>{false});
    EXPECT_EQ(vip->ActiveConfig().Value().GetOrElse(nullptr), table);
    // The past expiry is still reported as saved, a day before now, even though the saved settings
    // have been set aside for the table.
    EXPECT_EQ(vip->VIPPassExpiryTime().Value().GetOrElse({}), At(-Day));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VIP
