#include "Platform/Services/Store/LocalStore.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <utility>

#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Guid.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Files.h"
#include "Platform/Services/Store/IExtensionProvider.h"
#include "Platform/Services/Store/IStoreController.h"
#include "Platform/Services/Store/IStoreListener.h"
#include "Platform/Services/Store/StoreReceipt.h"
#include "Platform/Services/Store/StoreSettings.h"

namespace Platform::Services::Store {
namespace {

using nlohmann::ordered_json;

constexpr std::string_view kSharedStateFile = "store/local-store.json";

Product ProductOf(const ProductCatalogItem& item) {
    Product product;
    product.definition.id = item.id;
    product.definition.type = item.type;
    product.definition.payouts = item.payouts;
    product.metadata = item.price;
    return product;
}

std::shared_ptr<LocalStore>& SharedSlot() {
    static std::shared_ptr<LocalStore> shared;
    return shared;
}

}  // namespace

class LocalStore::State final : public std::enable_shared_from_this<State>,
                                public IStoreController,
                                public IExtensionProvider,
                                public IStoreDeferralExtension,
                                public IStoreRestoreExtension {
public:
    explicit State(Options options) : options_(std::move(options)) { Load(); }

    // IStoreController
    [[nodiscard]] const ProductCollection& products() const override { return products_; }

    void InitiatePurchase(const std::string& productId) override {
        if (!initialized_) {
            Later([productId](State& state) {
                state.Fail(state.Known(productId), PurchaseFailureReason::PurchasingUnavailable);
            });
            return;
        }
        if (!products_.WithID(productId)) {
            Later([productId](State& state) {
                state.Fail(state.Known(productId), PurchaseFailureReason::ProductUnavailable);
            });
            return;
        }
        PurchaseOutcome outcome;
        if (!queued_.empty()) {
            outcome = queued_.front();
            queued_.pop_front();
        }
        Later([productId, outcome](State& state) { state.Answer(productId, outcome); });
    }

    void ConfirmPendingPurchase(const Product& product) override {
        if (std::erase_if(pending_, [&](const PendingTransaction& pending) {
                return pending.transactionID == product.transactionID;
            }) > 0) {
            Save();
        }
    }

    // IExtensionProvider
    IStoreDeferralExtension& Deferral() override { return *this; }
    IStoreRestoreExtension& Restore() override { return *this; }

    void SetDeferredPurchaseListener(std::function<void(const Product*)> listener) override {
        deferredListener_ = std::move(listener);
    }
    void SetServiceDisconnectedAtInitializeListener(std::function<void()> listener) override {
        disconnectedListener_ = std::move(listener);
    }

    void RestoreTransactions(std::function<void(bool)> callback) override {
        Later([callback = std::move(callback)](State& state) {
            const bool ran = state.initialized_;
            if (ran) {
                state.DeliverPending();
            }
            if (callback) {
                callback(ran);
            }
        });
    }

    void Initialize(std::shared_ptr<IStoreListener> listener, ProductCatalog catalogue) {
        listener_ = listener;
        initialized_ = false;
        products_ = ProductCollection();
        catalog_ = std::move(catalogue);
        const InitializationOutcome outcome = std::exchange(nextInitialization_, InitializationOutcome());
        Later([outcome](State& state) { state.AnswerInitialization(outcome); });
    }

    void Queue(PurchaseOutcome outcome) { queued_.push_back(outcome); }
    void SetNextInitialization(InitializationOutcome outcome) { nextInitialization_ = outcome; }

    bool CompleteOldestDeferred() {
        if (deferred_.empty()) {
            return false;
        }
        std::string productId = std::move(deferred_.front());
        deferred_.pop_front();
        Save();
        Later([productId = std::move(productId)](State& state) { state.Complete(state.Known(productId)); });
        return true;
    }

    [[nodiscard]] std::vector<PendingTransaction> Pending() const { return pending_; }
    [[nodiscard]] std::vector<std::string> Deferred() const { return {deferred_.begin(), deferred_.end()}; }
    [[nodiscard]] std::vector<PurchaseOutcome> Queued() const { return {queued_.begin(), queued_.end()}; }

    [[nodiscard]] std::string Dump() const {
        ordered_json dump;
        dump["initialized"] = initialized_;
        auto products = ordered_json::array();
        for (const auto& item : catalog_.allProducts) {
            ordered_json entry;
            entry["id"] = item.id;
            entry["type"] = ToString(item.type);
            entry["price"] = item.price.localizedPriceString;
            entry["priceMicros"] = item.price.localizedPriceMicros;
            entry["isoCurrencyCode"] = item.price.isoCurrencyCode;
            entry["payout"] =
                item.payouts.empty() ? ordered_json(nullptr) : ordered_json(item.payouts[0].data);
            products.push_back(std::move(entry));
        }
        dump["products"] = std::move(products);
        auto queued = ordered_json::array();
        for (const auto& outcome : queued_) {
            queued.push_back(outcome.ToString());
        }
        dump["queuedOutcomes"] = std::move(queued);
        dump["nextInitialization"] = nextInitialization_.ToString();
        auto pending = ordered_json::array();
        for (const auto& transaction : pending_) {
            pending.push_back(
                {{"transactionID", transaction.transactionID}, {"productId", transaction.productId}});
        }
        dump["pending"] = std::move(pending);
        dump["deferred"] = Deferred();
        return dump.dump(2);
    }

private:
    // Every answer waits for a later frame; one for a store that is gone by then is dropped.
    static Async::Task<> AnswerLater(std::weak_ptr<State> weak, std::function<void(State&)> act) {
        co_await Async::DelayFrame(1);
        if (const auto state = weak.lock()) {
            act(*state);
        }
    }

    void Later(std::function<void(State&)> act) {
        Async::Forget(AnswerLater(weak_from_this(), std::move(act)));
    }

    // The product as the store sells it; one it does not sell carries only its id.
    [[nodiscard]] Product Known(const std::string& productId) const {
        if (const Product* product = products_.WithID(productId)) {
            return *product;
        }
        if (const ProductCatalogItem* item = catalog_.Find(productId)) {
            return ProductOf(*item);
        }
        Product product;
        product.definition.id = productId;
        return product;
    }

    void AnswerInitialization(const InitializationOutcome& outcome) {
        const auto listener = listener_.lock();
        switch (outcome.kind) {
            case InitializationOutcome::Kind::Disconnected:
                if (disconnectedListener_) {
                    disconnectedListener_();
                }
                return;
            case InitializationOutcome::Kind::Fail:
                if (listener) {
                    listener->OnInitializeFailed(outcome.reason);
                }
                return;
            case InitializationOutcome::Kind::Ok:
                break;
        }
        if (catalog_.allProducts.empty()) {
            if (listener) {
                listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
            }
            return;
        }
        std::vector<Product> products;
        for (const auto& item : catalog_.allProducts) {
            products.push_back(ProductOf(item));
        }
        products_ = ProductCollection(std::move(products));
        initialized_ = true;
        if (listener) {
            listener->OnInitialized(std::shared_ptr<IStoreController>(shared_from_this()),
                                    std::shared_ptr<IExtensionProvider>(shared_from_this()));
        }
        if (!pending_.empty()) {
            Later([](State& state) { state.DeliverPending(); });
        }
    }

    void Answer(const std::string& productId, const PurchaseOutcome& outcome) {
        const Product product = Known(productId);
        switch (outcome.kind) {
            case PurchaseOutcome::Kind::Succeed:
                Complete(product);
                return;
            case PurchaseOutcome::Kind::Fail:
                Fail(product, outcome.reason);
                return;
            case PurchaseOutcome::Kind::Defer:
                deferred_.push_back(productId);
                Save();
                if (deferredListener_) {
                    deferredListener_(&product);
                }
                return;
            case PurchaseOutcome::Kind::Hang:
                return;
            case PurchaseOutcome::Kind::Forge: {
                // A completion the store never made: nothing of it is kept.
                const StoreReceipt receipt = NewReceipt(productId);
                Deliver(product, {receipt.orderId, productId, receipt.Forge()});
                return;
            }
        }
    }

    void Fail(const Product& product, PurchaseFailureReason reason) {
        if (const auto listener = listener_.lock()) {
            listener->OnPurchaseFailed(product, reason);
        }
    }

    [[nodiscard]] static StoreReceipt NewReceipt(const std::string& productId) {
        StoreReceipt receipt;
        receipt.orderId = "LOCAL." + Guid::NewGuid().ToString();
        receipt.productId = productId;
        receipt.purchaseTimeMs = DateTime::UtcNow().ToUnixTimeMilliseconds();
        receipt.purchaseToken = Guid::NewGuid().ToString();
        return receipt;
    }

    void Complete(const Product& product) {
        const StoreReceipt receipt = NewReceipt(product.definition.id);
        PendingTransaction transaction{receipt.orderId, product.definition.id,
                                       receipt.Sign(options_.receiptKey)};
        pending_.push_back(transaction);
        Save();
        Deliver(product, transaction);
    }

    void DeliverPending() {
        // A copy: the listener may confirm while it is handed them.
        for (const auto& transaction : std::vector<PendingTransaction>(pending_)) {
            const bool stillPending = std::any_of(pending_.begin(), pending_.end(), [&](const auto& held) {
                return held.transactionID == transaction.transactionID;
            });
            if (stillPending) {
                Deliver(Known(transaction.productId), transaction);
            }
        }
    }

    void Deliver(Product product, const PendingTransaction& transaction) {
        const auto listener = listener_.lock();
        if (!listener) {
            return;
        }
        product.transactionID = transaction.transactionID;
        product.receipt = transaction.receipt;
        if (listener->ProcessPurchase(PurchaseEventArgs{product}) == PurchaseProcessingResult::Complete) {
            ConfirmPendingPurchase(product);
        }
    }

    void Load() {
        if (options_.stateFile.empty() || !Engine::Files::Exists(options_.stateFile)) {
            return;
        }
        const auto read = Engine::Files::ReadAllText(options_.stateFile);
        const auto document = read.ok ? nlohmann::json::parse(read.text, nullptr, false) : nlohmann::json();
        if (!document.is_object()) {
            Engine::Debug::LogWarning("The local store's state " + options_.stateFile.string() +
                                      " could not be read; it starts without pending purchases");
            return;
        }
        if (const auto pending = document.find("pending"); pending != document.end() && pending->is_array()) {
            for (const auto& entry : *pending) {
                if (entry.is_object() && entry.value("transactionID", "") != "") {
                    pending_.push_back({entry.value("transactionID", ""), entry.value("productId", ""),
                                        entry.value("receipt", "")});
                }
            }
        }
        if (const auto deferred = document.find("deferred");
            deferred != document.end() && deferred->is_array()) {
            for (const auto& id : *deferred) {
                if (id.is_string()) {
                    deferred_.push_back(id.get<std::string>());
                }
            }
        }
    }

    void Save() const {
        if (options_.stateFile.empty()) {
            return;
        }
        ordered_json document;
        auto pending = ordered_json::array();
        for (const auto& transaction : pending_) {
            pending.push_back({{"transactionID", transaction.transactionID},
                               {"productId", transaction.productId},
                               {"receipt", transaction.receipt}});
        }
        document["pending"] = std::move(pending);
        document["deferred"] = Deferred();
        std::error_code ec;
        std::filesystem::create_directories(options_.stateFile.parent_path(), ec);
        if (const auto written = Engine::Files::WriteAllText(options_.stateFile, document.dump(2));
            !written.ok) {
            Engine::Debug::LogError("The local store's state could not be written: " + written.error);
        }
    }

    Options options_;
    std::weak_ptr<IStoreListener> listener_;
    ProductCatalog catalog_;
    ProductCollection products_;
    bool initialized_ = false;
    std::deque<PurchaseOutcome> queued_;
    InitializationOutcome nextInitialization_;
    std::vector<PendingTransaction> pending_;
    std::deque<std::string> deferred_;
    std::function<void(const Product*)> deferredListener_;
    std::function<void()> disconnectedListener_;
};

std::optional<LocalStore::PurchaseOutcome> LocalStore::PurchaseOutcome::Parse(
    std::string_view word, std::optional<std::string_view> reason, std::string& error) {
    PurchaseOutcome outcome;
    const bool takesReason = word == "fail";
    if (reason && !takesReason) {
        error = "'" + std::string(word) + "' takes no reason";
        return std::nullopt;
    }
    if (word == "succeed") {
        outcome.kind = Kind::Succeed;
    } else if (word == "fail") {
        const auto parsed = reason ? ParsePurchaseFailureReason(*reason) : std::nullopt;
        if (!parsed) {
            error =
                "fail needs a reason: PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, "
                "SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction or Unknown";
            return std::nullopt;
        }
        outcome.kind = Kind::Fail;
        outcome.reason = *parsed;
    } else if (word == "cancel") {
        outcome.kind = Kind::Fail;
        outcome.reason = PurchaseFailureReason::UserCancelled;
    } else if (word == "defer") {
        outcome.kind = Kind::Defer;
    } else if (word == "hang") {
        outcome.kind = Kind::Hang;
    } else if (word == "forge") {
        outcome.kind = Kind::Forge;
    } else {
        error =
            "unknown outcome '" + std::string(word) + "' (succeed, fail REASON, cancel, defer, hang, forge)";
        return std::nullopt;
    }
    return outcome;
}

std::string LocalStore::PurchaseOutcome::ToString() const {
    switch (kind) {
        case Kind::Succeed:
            return "succeed";
        case Kind::Fail:
            return "fail " + std::string(Store::ToString(reason));
        case Kind::Defer:
            return "defer";
        case Kind::Hang:
            return "hang";
        case Kind::Forge:
            return "forge";
    }
    return "succeed";
}

std::optional<LocalStore::InitializationOutcome> LocalStore::InitializationOutcome::Parse(
    std::string_view word, std::optional<std::string_view> reason, std::string& error) {
    InitializationOutcome outcome;
    if (reason && word != "fail") {
        error = "'" + std::string(word) + "' takes no reason";
        return std::nullopt;
    }
    if (word == "ok") {
        outcome.kind = Kind::Ok;
    } else if (word == "fail") {
        const auto parsed = reason ? ParseInitializationFailureReason(*reason) : std::nullopt;
        if (!parsed) {
            error = "fail needs a reason: PurchasingUnavailable, NoProductsAvailable or AppNotKnown";
            return std::nullopt;
        }
        outcome.kind = Kind::Fail;
        outcome.reason = *parsed;
    } else if (word == "disconnected") {
        outcome.kind = Kind::Disconnected;
    } else {
        error = "unknown outcome '" + std::string(word) + "' (ok, fail REASON, disconnected)";
        return std::nullopt;
    }
    return outcome;
}

std::string LocalStore::InitializationOutcome::ToString() const {
    switch (kind) {
        case Kind::Ok:
            return "ok";
        case Kind::Fail:
            return "fail " + std::string(Store::ToString(reason));
        case Kind::Disconnected:
            return "disconnected";
    }
    return "ok";
}

LocalStore::LocalStore(Options options) : state_(std::make_shared<State>(std::move(options))) {}

LocalStore::~LocalStore() = default;

std::shared_ptr<LocalStore> LocalStore::Shared() {
    auto& shared = SharedSlot();
    if (!shared) {
        auto key = StoreSettings::ReadReceiptKey();
        if (!key.error.empty()) {
            Engine::Debug::LogError("The store has no receipt key: " + key.error);
        }
        Options options;
        options.receiptKey = std::move(key.key);
        options.stateFile = Engine::Files::PersistentPath(kSharedStateFile).value_or(std::filesystem::path());
        shared = std::make_shared<LocalStore>(std::move(options));
    }
    return shared;
}

void LocalStore::ReleaseShared() {
    SharedSlot().reset();
}

std::shared_ptr<IExtensionProvider> LocalStore::Extensions() {
    return state_;
}

void LocalStore::Initialize(std::shared_ptr<IStoreListener> listener, ProductCatalog catalogue) {
    state_->Initialize(std::move(listener), std::move(catalogue));
}

void LocalStore::QueuePurchaseOutcome(PurchaseOutcome outcome) {
    state_->Queue(outcome);
}

void LocalStore::SetNextInitializationOutcome(InitializationOutcome outcome) {
    state_->SetNextInitialization(outcome);
}

bool LocalStore::CompleteOldestDeferred() {
    return state_->CompleteOldestDeferred();
}

void LocalStore::RestoreTransactions(std::function<void(bool)> callback) {
    state_->RestoreTransactions(std::move(callback));
}

std::vector<LocalStore::PendingTransaction> LocalStore::PendingTransactions() const {
    return state_->Pending();
}

std::vector<std::string> LocalStore::DeferredProducts() const {
    return state_->Deferred();
}

std::vector<LocalStore::PurchaseOutcome> LocalStore::QueuedOutcomes() const {
    return state_->Queued();
}

std::string LocalStore::DumpJson() const {
    return state_->Dump();
}

}  // namespace Platform::Services::Store
