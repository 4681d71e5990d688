/*
 * Takes purchases through the whole chain of local store, controller, game server, rewards and
 * save, and checks what remains at each end. The host advances in steps, so a test starts an
 * operation and then runs until a condition holds. Rewards, saves, analytics and signals write to
 * one shared timeline, which lets the tests compare their order. Emptying the online session makes
 * verification impossible and leaves a purchase with the store, the starting point for several of
 * the restore tests. A transaction leaves the store's pending list after its grant is saved, and
 * the saved ids keep it from being granted twice.
 */
#include <gtest/gtest.h>

#include "IAPTestSupport.h"
#include "Quillmoor/GameSave/Commands/Shop/RecordGrantedTransactionCommand.h"
#include "Quillmoor/IAP/OnDeferredIAPPurchaseCompletedSignal.h"
#include "Quillmoor/IAP/OnIAPPurchaseCompletedSignal.h"
#include "Quillmoor/IAP/OnIAPPurchaseFailedSignal.h"
#include "server/Database.h"
#include "server/GameServerDatabase.h"

namespace Tarnwick::Quillmoor::IAP {
namespace {

using Reason = IAPController::Reason;
using Testing::IAPWorld;
using Kind = PlayerResources::Rewards::PlayerRewardDefinition::ResourceTypeEnum;

class IAPControllerTest : public ::testing::Test {
protected:
    IAPWorld world;

    // Waits for the store's answer, since a purchase started earlier fails at once. IsInitialized
    // also becomes true after a failed initialisation, so it says that the store answered, not
    // that products are available.
    void StartAndWait() {
        world.Start();
        world.RunUntil([&] { return world.iap->IsInitialized(); });
    }

    // Runs the purchase to its end and returns the result. A store that never answers needs
    // MakePurchaseAsync directly, so the test can look at the purchase while it is still open.
    PurchaseResult Buy(const Shop::ShopDataVariables& unit) {
        auto purchase = world.iap->MakePurchaseAsync(unit);
        world.RunUntil([&] { return purchase.IsCompleted(); });
        return purchase.Result();
    }

    // Reads the server's own database file, so the count shows what the server stored and not what
    // the client believes. COUNT gives one row, hence the single Step.
    int64_t StoredOnServer() {
        auto db = ::Quillmoor::Server::Database::Open(world.serverData.Path() /
                                                      ::Quillmoor::Server::GameServerDatabase::FileName);
        auto count = db.Value()->Prepare("SELECT COUNT(*) FROM purchases");
        count.Step();
        return count.Int(0);
    }

    // Every completed and deferred signal, in the shared timeline.
    std::vector<Platform::Subscription> WatchSignals() {
        auto& bus = *world.container->Resolve<Platform::Di::SignalBus>();
        // The subscriptions go back to the caller, who keeps them for as long as the signals
        // should be written down.
        std::vector<Platform::Subscription> subscriptions;
        subscriptions.push_back(bus.Subscribe<OnDeferredIAPPurchaseCompletedSignal>(
            [this](const OnDeferredIAPPurchaseCompletedSignal& s) {
                world.timeline->push_back("deferred " + s.ProductInfo().definition.id);
            }));
        subscriptions.push_back(
            bus.Subscribe<OnIAPPurchaseCompletedSignal>([this](const OnIAPPurchaseCompletedSignal& s) {
                world.timeline->push_back("completed " + s.ProductInfo().definition.id);
            }));
        subscriptions.push_back(
            bus.Subscribe<OnIAPPurchaseFailedSignal>([this](const OnIAPPurchaseFailedSignal& s) {
                // The reason follows the product id, as in "failed gems_50 SignatureInvalid".
                world.timeline->push_back("failed " + s.Product().definition.id + " " +
                                          std::string(Platform::Services::Store::ToString(s.Reason())));
            }));
        return subscriptions;
    }
};

TEST_F(IAPControllerTest, TheFlagsFollowTheStoresAnswerToInitialisation) {
    struct Case {
        const char* word;
        std::optional<std::string_view> reason;
        bool products, disconnected;
        size_t productCount;
        int errors;
    };
    // The three answers differ in the other flags: "ok" brings nine products, "fail" brings none
    // and logs one error, "disconnected" brings none and logs no error.
    const std::vector<Case> cases{{"ok", std::nullopt, true, false, 9, 0},
                                  {"fail", "NoProductsAvailable", false, false, 0, 1},
                                  {"disconnected", std::nullopt, false, true, 0, 0}};
    for (const auto& c : cases) {
        // Created inside the loop, so the error count covers this case alone.
        const Shop::Testing::ScopedLogs logs;
        std::string error;
        // The outcome has to be set before Start, which begins the initialisation that uses it.
        world.localStore->SetNextInitializationOutcome(
            *Platform::Services::Store::LocalStore::InitializationOutcome::Parse(c.word, c.reason, error));
        world.Start();
        // A new start clears the flags again: from the second case on, the previous pass had left
        // IsInitialized true.
        EXPECT_FALSE(world.iap->IsInitialized() || world.iap->AreProductsRetrieved() ||
                     world.iap->IsServiceDisconnected())
            << c.word << ": waiting";
        // Asked for before the store has answered, so the request has to wait. It then completes
        // after a failure or a disconnection too, with an empty list, instead of staying open.
        auto products = world.iap->GetProductsAsync({});
        world.Run(1);
        EXPECT_FALSE(products.IsCompleted()) << c.word << ": only after the store's answer";
        world.RunUntil([&] { return products.IsCompleted(); });
        EXPECT_TRUE(world.iap->IsInitialized()) << c.word;
        EXPECT_EQ(world.iap->AreProductsRetrieved(), c.products) << c.word;
        EXPECT_EQ(world.iap->IsServiceDisconnected(), c.disconnected) << c.word;
        EXPECT_EQ(products.Result().size(), c.productCount) << c.word;
        EXPECT_EQ(logs.Errors("IAP Initialization failed with reason NoProductsAvailable"), c.errors)
            << c.word;
    }
}

TEST_F(IAPControllerTest, ThePricesComeFromTheStoresProducts) {
    StartAndWait();
    const auto& products = *world.shop.products;
    EXPECT_DOUBLE_EQ(IAPProductAggregate::GetPrice(products.GetProductInfo("gems_50")), 0.99);
    EXPECT_EQ(products.GetLocalizedPrice("gems_300"), Tarnwick::Common::Option<std::string>("$4.99"));
    // A product the store doesn't know has no localized price, while GetPrice below turns a
    // missing product into 0.0.
    EXPECT_FALSE(products.GetLocalizedPrice("gems_9000").HasValue());
    EXPECT_DOUBLE_EQ(IAPProductAggregate::GetPrice(Tarnwick::Common::Option<StoreProduct>()), 0.0);
    auto unit = world.SellGems({{"Gems50", "gems_50"}})[0];
    EXPECT_EQ(world.shop.shop->GetLocalizedCost(*unit), "$0.99");
    EXPECT_TRUE(world.shop.shop->CanPurchase(*unit));
}

TEST_F(IAPControllerTest, APurchaseIsValidatedGrantedSavedThenConfirmedAndReportedOnce) {
    auto unit = world.SellGems({{"Gems50", "gems_50"}})[0];
    StartAndWait();
    // The line is written when the success event fires, which places the event in the same
    // timeline as the grant and the save.
    const auto success = world.iap->OnPurchaseSucceededEvent().Subscribe([this](const StoreProduct& product) {
        world.timeline->push_back("success " + product.definition.id);
    });
    const auto result = Buy(*unit);
    EXPECT_FALSE(result.DidFail);
    EXPECT_FALSE(result.IsDeferred);
    EXPECT_EQ(result.Product.definition.id, "gems_50");
    // Guards the index below: with nothing applied, the test ends here.
    ASSERT_EQ(world.rewards->applied.size(), 1u);
    EXPECT_EQ(world.rewards->applied[0], (Testing::Rewards{{"", 50, Kind::Gem}}));
    // "save 1 pending" shows that the store still held the transaction while the grant was saved.
    // If the game stops between the two, the store hands the purchase over again; confirming first
    // could lose a purchase that was paid for.
    EXPECT_EQ(*world.timeline,
              (std::vector<std::string>{"spend_rc RC", "rewards purchase", "currency_gain HC",
                                        "save 1 pending", "iap_internal", "success gems_50"}))
        << "the store still held the purchase when the grant was saved, and the value went out before "
           "the purchase resumed";
    EXPECT_EQ(world.Granted().size(), 1u);
    EXPECT_TRUE(world.localStore->PendingTransactions().empty());
    EXPECT_EQ(Testing::NominalValues(*world.analytics), std::vector<float>{0.99F});
    // The server has stored the validated purchase exactly once.
    EXPECT_EQ(StoredOnServer(), 1);
    EXPECT_GE(world.shop.saves->saveRequests, 1);
}

TEST_F(IAPControllerTest, StoreFailuresEndTheWaitingPurchaseAndGrantNothing) {
    auto unit = world.SellGems({{"Gems50", "gems_50"}})[0];
    StartAndWait();
    const auto watch = WatchSignals();
    for (const auto& [word, reason] : std::vector<std::pair<const char*, Reason>>{
             {"cancel", Reason::UserCancelled}, {"fail", Reason::PaymentDeclined}}) {
        const Shop::Testing::ScopedLogs logs;
        // Just the "fail" outcome takes a reason; "cancel" implies UserCancelled by itself.
        world.Queue(word, std::string_view(word) == "fail"
                              ? std::optional<std::string_view>("PaymentDeclined")
                              : std::nullopt);
        const auto result = Buy(*unit);
        EXPECT_TRUE(result.DidFail) << word;
        EXPECT_EQ(result.FailureReason, reason) << word;
        EXPECT_EQ(logs.Errors("Purchase gems_50 failed with reason " +
                              std::string(Platform::Services::Store::ToString(reason))),
                  1)
            << word;
        // The failure signal is the last line in the timeline, so nothing was granted or saved
        // after it.
        EXPECT_EQ(world.timeline->back(),
                  "failed gems_50 " + std::string(Platform::Services::Store::ToString(reason)));
    }
    EXPECT_TRUE(world.rewards->applied.empty());
    EXPECT_TRUE(world.Granted().empty());
}

TEST_F(IAPControllerTest, ADeferredPurchaseIsGrantedWhenTheStoreCompletesIt) {
    auto unit = world.SellGems({{"Gems50", "gems_50"}})[0];
    StartAndWait();
    const auto watch = WatchSignals();
    // One outcome for each of the two purchases below. Both are for the same product, so the
    // pending list must hold gems_50 twice.
    world.Queue("defer");
    world.Queue("defer");
    EXPECT_TRUE(Buy(*unit).IsDeferred);
    EXPECT_TRUE(Buy(*unit).IsDeferred);
    EXPECT_EQ(world.iap->PendingDeferredPurchases(), (std::vector<std::string>{"gems_50", "gems_50"}));
    EXPECT_TRUE(world.rewards->applied.empty()) << "nothing before the store completes it";

    ASSERT_TRUE(world.localStore->CompleteOldestDeferred());
    // Completion arrives outside any waiting purchase, so the test watches the saved grants
    // instead of a task.
    world.RunUntil([&] { return world.Granted().size() == 1; });
    EXPECT_EQ(world.iap->PendingDeferredPurchases(), std::vector<std::string>{"gems_50"})
        << "one entry per completion";
    // Gives the position of a line in the timeline, or the timeline's size when the line is
    // missing.
    const auto at = [&](const std::string& line) {
        return std::find(world.timeline->begin(), world.timeline->end(), line) - world.timeline->begin();
    };
    EXPECT_LT(at("deferred gems_50"), at("completed gems_50"));
    // Needed because a missing "completed" line would sit at the end position and still pass the
    // comparison above.
    EXPECT_LT(at("completed gems_50"), static_cast<long>(world.timeline->size()));
    // The grant is saved before the store is told, so the confirmation has to be awaited
    // separately.
    world.RunUntil([&] { return world.localStore->PendingTransactions().empty(); });
    EXPECT_EQ(Testing::NominalValues(*world.analytics), std::vector<float>{0.99F}) << "reported when granted";
}

TEST_F(IAPControllerTest, AStoreThatNeverAnswersEndsThePurchaseAfterTwoMinutes) {
    auto unit = world.SellGems({{"Gems50", "gems_50"}})[0];
    StartAndWait();
    world.Queue("hang");
    auto purchase = world.iap->MakePurchaseAsync(*unit);
    // The times are in milliseconds. After 119 seconds the purchase is still open; two more
    // seconds make 121 and pass the limit of 120, which ends it with reason Unknown.
    world.host.RunFor(119'000);
    EXPECT_FALSE(purchase.IsCompleted());
    world.host.RunFor(2'000);
    ASSERT_TRUE(purchase.IsCompleted());
    EXPECT_TRUE(purchase.Result().DidFail);
    EXPECT_EQ(purchase.Result().FailureReason, Reason::Unknown);
}

TEST_F(IAPControllerTest, AForgedReceiptIsRefusedAndNothingIsGrantedOrKept) {
    auto unit = world.SellGems({{"Gems50", "gems_50"}})[0];
    StartAndWait();
    const Shop::Testing::ScopedLogs logs;
    world.Queue("forge");
    const auto result = Buy(*unit);
    EXPECT_TRUE(result.DidFail);
    // A refused receipt has its own reason, unlike a purchase that couldn't be checked, which ends
    // with Unknown and is retried.
    EXPECT_EQ(result.FailureReason, Reason::SignatureInvalid);
    EXPECT_EQ(logs.Errors("Purchase gems_50 failed with reason SignatureInvalid"), 1);
    EXPECT_TRUE(world.rewards->applied.empty());
    EXPECT_TRUE(world.Granted().empty());
    // The refusal happens before the server stores anything, so the receipt takes up no row.
    EXPECT_EQ(StoredOnServer(), 0);
}

TEST_F(IAPControllerTest, AnUnverifiablePurchaseStaysWithTheStoreAndIsGrantedOnceAtTheNextStart) {
    auto unit = world.SellGems({{"Gems50", "gems_50"}})[0];
    StartAndWait();
    const Shop::Testing::ScopedLogs logs;
    const auto session = world.online->session;
    // Without a session the receipt can't be validated. The purchase fails for the player, yet the
    // store keeps the transaction, so it isn't lost.
    world.online->session = {};
    const auto result = Buy(*unit);
    EXPECT_TRUE(result.DidFail);
    EXPECT_EQ(result.FailureReason, Reason::Unknown);
    EXPECT_EQ(logs.Warnings("Purchase gems_50 could not be verified; it is retried at the next start."), 1);
    EXPECT_EQ(world.localStore->PendingTransactions().size(), 1u);
    EXPECT_TRUE(world.rewards->applied.empty());

    // The next start: the store hands the purchase over at initialisation and again on the restore.
    world.online->session = session;
    StartAndWait();
    world.RunUntil([&] { return world.localStore->PendingTransactions().empty(); });
    // The extra steps give the second hand-over time to arrive. If the granted id were not
    // checked, the rewards would be applied twice.
    world.Run(10);
    EXPECT_EQ(world.rewards->applied.size(), 1u);
    EXPECT_EQ(world.Granted().size(), 1u);
}

TEST_F(IAPControllerTest, APurchaseGrantedBeforeIsOnlyConfirmedWhenTheStoreHandsItOverAgain) {
    auto unit = world.SellGems({{"Gems50", "gems_50"}})[0];
    StartAndWait();
    const auto session = world.online->session;
    world.online->session = {};
    // Used to leave one unconfirmed transaction with the store; its failed result is of no
    // interest here.
    Buy(*unit);
    const std::string transaction = world.localStore->PendingTransactions().at(0).transactionID;
    // As after a crash between the saved grant and the store's confirmation.
    GameSave::General::Commands::Shop::RecordGrantedTransactionCommand record(transaction);
    // Saves the transaction id without applying its rewards, so the controller finds it among the
    // granted ones when the store hands it over.
    world.shop.saves->ModifySave(record, false);
    world.online->session = session;
    world.localStore->RestoreTransactions({});
    // The pending list empties, so the purchase was confirmed, while the checks below show no
    // second grant, no second report and no duplicate id.
    world.RunUntil([&] { return world.localStore->PendingTransactions().empty(); });
    EXPECT_TRUE(world.rewards->applied.empty());
    EXPECT_TRUE(Testing::NominalValues(*world.analytics).empty());
    EXPECT_EQ(world.Granted(), std::vector<std::string>{transaction});
}

TEST_F(IAPControllerTest, ARestoreDuringAnotherPurchaseDoesNotEndIt) {
    auto units = world.SellGems({{"Gems50", "gems_50"}, {"Gems300", "gems_300"}});
    StartAndWait();
    const auto session = world.online->session;
    world.online->session = {};
    // Leaves the gems_300 purchase unverified and pending. The session is then put back, so the
    // restore can validate it.
    Buy(*units[1]);
    world.online->session = session;

    // The store gives no answer for gems_50, so if that purchase completed, it would be because
    // the restored one was taken for its result.
    world.Queue("hang");
    auto purchase = world.iap->MakePurchaseAsync(*units[0]);
    world.localStore->RestoreTransactions({});
    world.RunUntil([&] { return world.Granted().size() == 1; });
    world.Run(10);
    EXPECT_FALSE(purchase.IsCompleted()) << "the restored gems_300 is not this purchase's answer";
    // The restored purchase is still granted in full while the other one waits.
    EXPECT_EQ(world.rewards->applied.at(0), (Testing::Rewards{{"", 300, Kind::Gem}}));
}

TEST_F(IAPControllerTest, AReceiptAnotherPlayerClaimedIsRefused) {
    auto unit = world.SellGems({{"Gems50", "gems_50"}})[0];
    StartAndWait();
    const auto session = world.online->session;
    world.online->session = {};
    Buy(*unit);
    const auto pending = world.localStore->PendingTransactions().at(0);
    // A second player validates the same receipt first, so the server ties it to that account.
    // When the first player's restore presents it afterwards, it is refused.
    world.host.PumpUntilComplete(
        world.client->ValidatePurchaseGoogleAsync(*world.Login("device-other-0002"), pending.receipt));
    world.online->session = session;
    const auto watch = WatchSignals();
    world.localStore->RestoreTransactions({});
    world.RunUntil([&] { return !world.timeline->empty(); });
    EXPECT_EQ(world.timeline->back(), "failed gems_50 SignatureInvalid");
    EXPECT_TRUE(world.rewards->applied.empty());
    EXPECT_EQ(world.localStore->PendingTransactions().size(), 1u) << "refused, not confirmed";
}

TEST_F(IAPControllerTest, APurchaseNoUnitSellsOrWhoseGrantFailsStaysWithTheStore) {
    // Made by hand and not through SellGems, so no shop section lists it. The store knows the
    // product and completes the payment, but the controller finds no unit that says what to grant.
    auto unsold = Shop::Testing::Unit("Gems300", "RC", 0);
    unsold->productId = std::string("gems_300");
    auto unit = world.SellGems({{"Gems50", "gems_50"}})[0];
    StartAndWait();
    const Shop::Testing::ScopedLogs logs;
    EXPECT_TRUE(Buy(*unsold).DidFail);
    EXPECT_EQ(logs.Errors("No shop unit sells the product gems_300"), 1);
    // Now the unit exists but applying its rewards fails, so the controller must neither record
    // the transaction nor confirm it.
    world.rewards->fail = true;
    EXPECT_TRUE(Buy(*unit).DidFail);
    EXPECT_TRUE(world.Granted().empty());
    // Both transactions are still with the store, one for each failure, and can be handed over
    // again later.
    EXPECT_EQ(world.localStore->PendingTransactions().size(), 2u);
    EXPECT_TRUE(Testing::NominalValues(*world.analytics).empty());
}

TEST_F(IAPControllerTest, APurchaseBeforeTheStoreIsReadyFailsAtOnce) {
    auto unit = world.SellGems({{"Gems50", "gems_50"}})[0];
    // Start without waiting: the store has not answered yet.
    world.Start();
    auto purchase = world.iap->MakePurchaseAsync(*unit);
    ASSERT_TRUE(purchase.IsCompleted());
    // Here the task itself fails and Result throws, whereas a failure reported by the store comes
    // back as a result with DidFail set. Callers have to handle both.
    EXPECT_THROW(purchase.Result(), std::logic_error);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::IAP
