/*
 * Drives a LocalStore through simulated frames and checks what reaches its listener, what its
 * state file keeps and what its parsers refuse. The fixture makes a store over a file in a
 * temporary folder, and the recording listener turns each callback into a line of text that tests
 * compare as a whole list. A request only schedules its answer, so a test calls the store, runs
 * frames and then looks. The controller used for buying arrives with the initialized callback,
 * which makes a successful initialisation the first step of a purchase. Scripted outcomes are
 * queued before the purchase or initialisation they are meant for.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Base64.h"
#include "Platform/Core/Hash.h"
#include "Platform/Services/Store/IExtensionProvider.h"
#include "Platform/Services/Store/IStoreController.h"
#include "Platform/Services/Store/IStoreListener.h"
#include "Platform/Services/Store/LocalStore.h"
#include "Support/EngineFixture.h"
#include "Support/FrameHost.h"

namespace Platform::Services::Store {
namespace {

constexpr const char* kKey = "test-receipt-key";

// The second product leaves out the type and the payout's type and quantity, so parsing must
// accept a shorter entry. A parse failure is recorded with EXPECT, because ASSERT cannot be used
// in a function that returns a value; the empty catalogue returned then makes initialisation fail
// with NoProductsAvailable.
ProductCatalog Catalog() {
    std::string error;
    auto catalog = ProductCatalog::Parse(R"({"products": [
        {"id": "gems_50", "type": "Consumable", "payouts": [{"type": "Currency", "quantity": 50, "data": "Gems50"}],
         "price": {"localizedPriceString": "$0.99", "localizedPriceMicros": 990000, "isoCurrencyCode": "USD"}},
        {"id": "gems_300", "payouts": [{"data": "Gems300"}],
         "price": {"localizedPriceString": "$4.99", "localizedPriceMicros": 4990000, "isoCurrencyCode": "USD"}}]})",
                                         error);
    EXPECT_TRUE(catalog) << error;
    return catalog.value_or(ProductCatalog());
}

// Writes down every answer of the store, in order, as one line each.
class RecordingListener final : public IStoreListener {
public:
    // The controller reaches a test by this path alone, so it stays null when initialisation fails
    // or has not answered yet.
    void OnInitialized(std::shared_ptr<IStoreController> storeController,
                       std::shared_ptr<IExtensionProvider> storeExtensions) override {
        controller = std::move(storeController);
        extensions = std::move(storeExtensions);
        events.push_back("initialized");
    }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        events.push_back("init-failed " + std::string(ToString(reason)));
    }
    // The returned value decides what the store does next: Pending leaves the transaction held
    // until it is confirmed, Complete lets it go at once. A test that wants Complete must set the
    // result before the frame that delivers the purchase.
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override {
        purchases.push_back(args.purchasedProduct);
        events.push_back("process " + args.purchasedProduct.definition.id);
        return result;
    }
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
        events.push_back("failed " + product.definition.id + " " + std::string(ToString(reason)));
    }

    std::shared_ptr<IStoreController> controller;
    std::shared_ptr<IExtensionProvider> extensions;
    std::vector<std::string> events;
    // Copies taken at delivery, so the receipt and transaction id can still be checked after the
    // store has moved on.
    std::vector<Product> purchases;
    PurchaseProcessingResult result = PurchaseProcessingResult::Pending;
};

// Payload is a string that itself holds JSON, and the signature covers the exact characters of
// that string. It must therefore be hashed as received, since parsing and printing it again could
// change spacing or key order. A signature that is not valid Base64 gives false, while a missing
// field throws and fails the test.
bool SignedWith(const std::string& receiptText, const std::string& key) {
    const auto receipt = nlohmann::json::parse(receiptText);
    const auto signature = Base64Decode(receipt.at("Signature").get<std::string>());
    return signature && *signature == HmacSha256(key, receipt.at("Payload").get<std::string>());
}

// Member order matters here: the store is built last because Make reads the folder's path, and it
// is destroyed before the folder that holds its file.
class LocalStoreTest : public ::testing::Test {
protected:
    Testing::FrameHost host;
    Testing::TempFolder folder;
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
    std::unique_ptr<LocalStore> store = Make();

    // Each call opens the same store.json, so a second call stands for a restart of the program
    // with the earlier state on disk.
    std::unique_ptr<LocalStore> Make() {
        return std::make_unique<LocalStore>(LocalStore::Options{kKey, folder.Path() / "store.json"});
    }

    // Uses whichever listener the fixture holds at the moment of the call, so a test that wants a
    // new one replaces it first. Two frames are enough for the answer to arrive.
    void Initialize(ProductCatalog catalog = Catalog()) {
        store->Initialize(listener, std::move(catalog));
        host.RunFrames(2);
    }

    // Needs a listener that has been initialised, as the controller is dereferenced without a
    // check.
    void Buy(const std::string& id) {
        listener->controller->InitiatePurchase(id);
        host.RunFrames(2);
    }

    // A failed ASSERT leaves this helper but not the test that called it, so a misspelt word is
    // reported here and the test then carries on without that outcome.
    void Queue(const char* word, std::optional<std::string_view> reason = std::nullopt) {
        std::string error;
        const auto outcome = LocalStore::PurchaseOutcome::Parse(word, reason, error);
        ASSERT_TRUE(outcome) << error;
        store->QueuePurchaseOutcome(*outcome);
    }
};

TEST_F(LocalStoreTest, InitialisationAnswersOnALaterFrameWithTheCataloguePrices) {
    // Calls the store directly, since the fixture's helper would run the frames before the empty
    // list could be checked.
    store->Initialize(listener, Catalog());
    EXPECT_TRUE(listener->events.empty()) << "never inside the call";
    host.RunFrames(2);
    ASSERT_EQ(listener->events, std::vector<std::string>{"initialized"});
    const auto& products = listener->controller->products();
    ASSERT_EQ(products.all().size(), 2u);
    const Product* gems = products.WithID("gems_50");
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->metadata.localizedPriceString, "$0.99");
    EXPECT_EQ(gems->metadata.localizedPriceMicros, 990000);
    // The decimal price is derived from the micros: 990000 / 1000000 = 0.99.
    EXPECT_DOUBLE_EQ(gems->metadata.localizedPrice(), 0.99);
    EXPECT_EQ(gems->metadata.isoCurrencyCode, "USD");
    EXPECT_EQ(gems->definition.payout()->data, "Gems50");
    EXPECT_EQ(products.WithID("GEMS_50"), nullptr) << "ids compare exactly";
}

// Each pass initialises twice: the first takes the scripted outcome, the second shows that it was
// used up.
TEST_F(LocalStoreTest, ScriptedInitialisationOutcomesApplyOnceToTheNextInitialisation) {
    struct Case {
        const char* word;
        std::optional<std::string_view> reason;
        std::vector<std::string> events;
        bool disconnected;
    };
    const std::vector<Case> cases{
        {"fail", "AppNotKnown", {"init-failed AppNotKnown"}, false},
        {"fail", "PurchasingUnavailable", {"init-failed PurchasingUnavailable"}, false},
        {"disconnected", std::nullopt, {}, true},
    };
    for (const auto& c : cases) {
        listener = std::make_shared<RecordingListener>();
        // The callback refers to this local of the current pass, so it is registered anew in each
        // pass before the store initialises.
        bool disconnected = false;
        store->Extensions()->Deferral().SetServiceDisconnectedAtInitializeListener(
            [&] { disconnected = true; });
        std::string error;
        // The outcome is dereferenced unchecked, so the words in the table must be ones the parser
        // accepts.
        store->SetNextInitializationOutcome(
            *LocalStore::InitializationOutcome::Parse(c.word, c.reason, error));
        Initialize();
        // For the disconnected case the expected list is empty: the listener hears neither success
        // nor failure, and the news goes to the deferral extension's callback instead.
        EXPECT_EQ(listener->events, c.events) << c.word;
        EXPECT_EQ(disconnected, c.disconnected) << c.word;
        // The next one is ordinary again.
        listener->events.clear();
        Initialize();
        EXPECT_EQ(listener->events, std::vector<std::string>{"initialized"}) << c.word;
    }
}

// No failure is scripted here; having nothing to sell is enough to refuse.
TEST_F(LocalStoreTest, AnEmptyCatalogueHasNoProductsAvailable) {
    Initialize(ProductCatalog());
    EXPECT_EQ(listener->events, std::vector<std::string>{"init-failed NoProductsAvailable"});
}

TEST_F(LocalStoreTest, ASuccessfulPurchaseCarriesASignedReceiptAndStaysPendingUntilConfirmed) {
    Initialize();
    listener->controller->InitiatePurchase("gems_50");
    // The one event is the earlier "initialized"; the purchase itself has added nothing yet.
    EXPECT_EQ(listener->events.size(), 1u) << "never inside the call";
    host.RunFrames(2);
    ASSERT_EQ(listener->purchases.size(), 1u);
    const Product& bought = listener->purchases[0];
    EXPECT_TRUE(bought.transactionID.starts_with("LOCAL.")) << bought.transactionID;
    EXPECT_TRUE(SignedWith(bought.receipt, kKey));
    // Two parses are needed: the outer one opens the receipt, the inner one opens the JSON text
    // kept in its Payload string.
    const auto payload =
        nlohmann::json::parse(nlohmann::json::parse(bought.receipt).at("Payload").get<std::string>());
    EXPECT_EQ(payload.at("orderId"), bought.transactionID);
    EXPECT_EQ(payload.at("productId"), "gems_50");
    // Read after the frames have run, so the purchase time may equal it or lie less than 100 ms
    // before it. A later time, or one older than that window, fails.
    const int64_t now = host.Clock().UtcNow().ToUnixTimeMilliseconds();
    EXPECT_LE(payload.at("purchaseTime").get<int64_t>(), now);
    EXPECT_GT(payload.at("purchaseTime").get<int64_t>(), now - 100) << "made when the store answered";
    EXPECT_FALSE(payload.at("purchaseToken").get<std::string>().empty());

    ASSERT_EQ(store->PendingTransactions().size(), 1u);
    // Confirming takes effect inside the call, so no frame is run before the check that nothing is
    // pending.
    listener->controller->ConfirmPendingPurchase(bought);
    EXPECT_TRUE(store->PendingTransactions().empty());
}

TEST_F(LocalStoreTest, APurchaseTheListenerCompletesIsForgottenAtOnce) {
    Initialize();
    // Set after initialisation but before buying, as the store learns it from the return value of
    // the delivery.
    listener->result = PurchaseProcessingResult::Complete;
    Buy("gems_50");
    EXPECT_EQ(listener->purchases.size(), 1u);
    EXPECT_TRUE(store->PendingTransactions().empty());
}

// The outcomes are taken one for each purchase, first in first out. The third purchase takes
// "hang" and adds no event even after 100 further frames; the fourth finds the queue empty and
// succeeds. Three answers for four purchases is therefore the expected list.
TEST_F(LocalStoreTest, QueuedOutcomesApplyInOrderAndThenPurchasesSucceed) {
    Initialize();
    Queue("fail", "PaymentDeclined");
    Queue("cancel");
    Queue("hang");
    Buy("gems_50");
    Buy("gems_300");
    Buy("gems_50");
    host.RunFrames(100);
    Buy("gems_50");
    EXPECT_EQ(listener->events,
              (std::vector<std::string>{"initialized", "failed gems_50 PaymentDeclined",
                                        "failed gems_300 UserCancelled", "process gems_50"}));
    EXPECT_TRUE(store->QueuedOutcomes().empty());
}

TEST_F(LocalStoreTest, PurchasesBeforeInitialisationOrOfUnknownProductsFail) {
    Initialize();
    Buy("gems_9000");
    // The failure still carries the requested id, although the catalogue has no such product.
    EXPECT_EQ(listener->events.back(), "failed gems_9000 ProductUnavailable");

    // The first controller is kept because the second initialisation fails and so gives the new
    // listener none. Buying through it shows that an old controller follows the store's present
    // state and that its answers go to the newest listener.
    const auto controller = listener->controller;
    listener = std::make_shared<RecordingListener>();
    store->SetNextInitializationOutcome(
        {LocalStore::InitializationOutcome::Kind::Fail, InitializationFailureReason::AppNotKnown});
    Initialize();
    controller->InitiatePurchase("gems_50");
    host.RunFrames(2);
    EXPECT_EQ(listener->events.back(), "failed gems_50 PurchasingUnavailable");
}

TEST_F(LocalStoreTest, ADeferredPurchaseCompletesWhenApproved) {
    std::vector<std::string> deferred;
    // The deferral callback can be set before initialisation. It notes a null product as "null",
    // so such a call would show up as a mismatch in the list and not as a crash.
    store->Extensions()->Deferral().SetDeferredPurchaseListener(
        [&](const Product* product) { deferred.push_back(product ? product->definition.id : "null"); });
    Initialize();
    Queue("defer");
    Queue("defer");
    Buy("gems_50");
    Buy("gems_300");
    // A deferred purchase reaches this callback and not ProcessPurchase, which is why the
    // listener's purchases are still empty.
    EXPECT_EQ(deferred, (std::vector<std::string>{"gems_50", "gems_300"}));
    EXPECT_TRUE(listener->purchases.empty());
    EXPECT_EQ(store->DeferredProducts(), (std::vector<std::string>{"gems_50", "gems_300"}));

    // Completing moves the oldest entry, gems_50, out of the deferred list, and its signed
    // delivery follows on a later frame. The second call takes gems_300, and the third returns
    // false because nothing is left.
    ASSERT_TRUE(store->CompleteOldestDeferred());
    host.RunFrames(2);
    ASSERT_EQ(listener->purchases.size(), 1u);
    EXPECT_EQ(listener->purchases[0].definition.id, "gems_50");
    EXPECT_TRUE(SignedWith(listener->purchases[0].receipt, kKey));
    EXPECT_EQ(store->DeferredProducts(), std::vector<std::string>{"gems_300"});
    ASSERT_TRUE(store->CompleteOldestDeferred());
    EXPECT_FALSE(store->CompleteOldestDeferred());
}

// A forged purchase is delivered through the same callback as a real one, so the signature is what
// tells them apart. The listener answers Pending here, yet the store keeps no transaction for it.
TEST_F(LocalStoreTest, AForgedCompletionIsWronglySignedAndNeverHeld) {
    Initialize();
    Queue("forge");
    Buy("gems_50");
    ASSERT_EQ(listener->purchases.size(), 1u);
    EXPECT_FALSE(SignedWith(listener->purchases[0].receipt, kKey));
    EXPECT_TRUE(store->PendingTransactions().empty());
}

TEST_F(LocalStoreTest, PendingPurchasesComeBackAtTheNextInitialisationAndOnRestore) {
    Initialize();
    Buy("gems_50");
    const std::string transaction = listener->purchases.at(0).transactionID;

    // A new listener starts with no purchases, so whatever it records was delivered again and not
    // bought again.
    listener = std::make_shared<RecordingListener>();
    Initialize();
    // Extra frames leave time for held purchases to follow the initialized answer.
    host.RunFrames(2);
    ASSERT_EQ(listener->purchases.size(), 1u);
    EXPECT_EQ(listener->purchases[0].transactionID, transaction);
    EXPECT_TRUE(SignedWith(listener->purchases[0].receipt, kKey));

    std::optional<bool> restored;
    // The restore delivers the still pending transaction once more, taking the count from 1 to 2,
    // and its callback reports true.
    listener->extensions->Restore().RestoreTransactions([&](bool ran) { restored = ran; });
    host.RunFrames(2);
    EXPECT_EQ(restored, true);
    EXPECT_EQ(listener->purchases.size(), 2u);

    listener->controller->ConfirmPendingPurchase(listener->purchases[0]);
    // An empty callback is accepted. After the confirmation this restore has nothing to deliver,
    // so the count stays at 2.
    store->RestoreTransactions({});
    host.RunFrames(2);
    EXPECT_EQ(listener->purchases.size(), 2u) << "a confirmed purchase is not delivered again";
}

TEST_F(LocalStoreTest, ARestoreBeforeInitialisationReportsThatItDidNotRun) {
    // Left unset so that a callback that never ran differs from one that reported false: an empty
    // optional does not equal false, and the test would fail.
    std::optional<bool> restored;
    store->RestoreTransactions([&](bool ran) { restored = ran; });
    host.RunFrames(2);
    EXPECT_EQ(restored, false);
}

TEST_F(LocalStoreTest, PendingAndDeferredPurchasesOutliveTheProcessInTheStateFile) {
    Initialize();
    Buy("gems_50");
    Queue("defer");
    Buy("gems_300");
    // The deferred gems_300 never reached the listener, so index 0 is the gems_50 purchase.
    const std::string transaction = listener->purchases.at(0).transactionID;

    // The new store is constructed before the assignment destroys the old one. The state must
    // therefore be on disk as soon as it changes; saving it in the destructor would be too late
    // for this test.
    store = Make();
    EXPECT_EQ(store->DeferredProducts(), std::vector<std::string>{"gems_300"});
    listener = std::make_shared<RecordingListener>();
    Initialize();
    host.RunFrames(2);
    // Just the pending purchase is delivered; the deferred one still waits for approval.
    ASSERT_EQ(listener->purchases.size(), 1u);
    EXPECT_EQ(listener->purchases[0].transactionID, transaction);
}

TEST_F(LocalStoreTest, AnUnreadableStateFileStartsEmpty) {
    // The temporary stream closes at the end of this statement, so the broken text is on disk
    // before the next store reads it.
    std::ofstream(folder.Path() / "store.json") << "{not json";
    store = Make();
    EXPECT_TRUE(store->PendingTransactions().empty());
    Initialize();
    Buy("gems_50");
    EXPECT_EQ(store->PendingTransactions().size(), 1u);
}

TEST_F(LocalStoreTest, AnswersForAListenerThatIsGoneAreDropped) {
    Initialize();
    const auto controller = listener->controller;
    controller->InitiatePurchase("gems_50");
    // Dropped between the request and its answer, which is the moment under test. The copied
    // controller stays alive because the test holds its own reference.
    listener.reset();
    host.RunFrames(2);
    EXPECT_EQ(store->PendingTransactions().size(), 1u) << "the purchase was made; it waits for a listener";
}

// Reasons must match exactly in case and go with "fail" alone. "cancel" is a short form that reads
// back as "fail UserCancelled" and refuses a reason of its own, even that same one.
TEST(LocalStoreOutcome, ScriptWordsParseOrAreRefused) {
    struct Case {
        const char* word;
        std::optional<std::string_view> reason;
        std::optional<std::string> parsed;
    };
    const std::vector<Case> cases{
        {"succeed", std::nullopt, "succeed"},
        {"fail", "DuplicateTransaction", "fail DuplicateTransaction"},
        {"cancel", std::nullopt, "fail UserCancelled"},
        {"defer", std::nullopt, "defer"},
        {"hang", std::nullopt, "hang"},
        {"forge", std::nullopt, "forge"},
        {"fail", std::nullopt, std::nullopt},
        {"fail", "Bored", std::nullopt},
        {"fail", "usercancelled", std::nullopt},
        {"cancel", "UserCancelled", std::nullopt},
        {"explode", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto outcome = LocalStore::PurchaseOutcome::Parse(c.word, c.reason, error);
        // Both sides are optional strings, so a refused word compares as empty against empty and
        // is never dereferenced.
        EXPECT_EQ(outcome ? std::optional<std::string>(outcome->ToString()) : std::nullopt, c.parsed)
            << c.word;
        // The error text is filled exactly when parsing is refused.
        EXPECT_EQ(error.empty(), c.parsed.has_value()) << c.word;
    }
    std::string error;
    EXPECT_EQ(LocalStore::InitializationOutcome::Parse("fail", "NoProductsAvailable", error)->ToString(),
              "fail NoProductsAvailable");
    EXPECT_FALSE(LocalStore::InitializationOutcome::Parse("fail", "Unknown", error));
    EXPECT_FALSE(LocalStore::InitializationOutcome::Parse("ok", "AppNotKnown", error));
}

// Each case pairs a document with a fragment its error must contain, so the rest of a message can
// change freely. Price micros of -1 and 0.5 fail for different reasons: one is below zero, the
// other is not whole.
TEST(ProductCatalog, RefusesDocumentsItCannotSellFrom) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"[]", "not a JSON object"},
        {R"({"items": []})", "no \"products\""},
        {R"({"products": [{"type": "Consumable"}]})", "no \"id\""},
        {R"({"products": [{"id": "a"}, {"id": "a"}]})", "twice"},
        {R"({"products": [{"id": "a", "type": "Gift"}]})", "unknown \"type\""},
        {R"({"products": [{"id": "a", "price": {"localizedPriceMicros": -1}}]})", "at least 0"},
        {R"({"products": [{"id": "a", "price": {"localizedPriceMicros": 0.5}}]})", "whole number"},
        {R"({"products": [{"id": "a", "payouts": {}}]})", "must be a list"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(ProductCatalog::Parse(text, error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << text << ": " << error;
    }
}

TEST(ProductCatalog, TheShippedCatalogueSellsTheGemPacksTheGemVaultTheVIPPassTheBundlesAndTheDynamicBundles) {
    std::string error;
    const auto catalog = ProductCatalog::LoadDefault(error);
    ASSERT_TRUE(catalog) << error;
    // Eight of the nine products are checked by id below. Adding or removing a product in the
    // shipped catalogue means changing this number too.
    ASSERT_EQ(catalog->allProducts.size(), 9u);
    EXPECT_EQ(catalog->Find("gems_300")->price.localizedPriceMicros, 4990000);
    EXPECT_EQ(catalog->Find("gems_300")->payouts.at(0).data, "Gems300");
    ASSERT_NE(catalog->Find("vault_offer"), nullptr);
    EXPECT_EQ(catalog->Find("vault_offer")->price.localizedPriceMicros, 2990000);
    EXPECT_EQ(catalog->Find("vault_offer")->payouts.at(0).data, "vault_offer");
    ASSERT_NE(catalog->Find("vip_pass"), nullptr);
    EXPECT_EQ(catalog->Find("vip_pass")->payouts.at(0).data, "vip_pass");
    // Each bundle's payout names its shop unit, which the receipt check reads.
    for (const auto& [id, micros] :
         {std::pair{"bundle_t1", 1990000}, {"bundle_t2", 4990000}, {"bundle_t3", 9990000},
          {"db_gold", 2990000}, {"db_gems", 7990000}}) {
        // Stops the test at a missing id, since the next lines dereference the result.
        ASSERT_NE(catalog->Find(id), nullptr) << id;
        EXPECT_EQ(catalog->Find(id)->price.localizedPriceMicros, micros) << id;
        EXPECT_EQ(catalog->Find(id)->payouts.at(0).data, id);
    }
}

}  // namespace
}  // namespace Platform::Services::Store
