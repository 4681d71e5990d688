#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Services/Store/IStore.h"
#include "Platform/Services/Store/StoreEnums.h"

namespace Platform::Services::Store {

// The store the game plays against on the desktop and in tests. It sells the catalogue's products at the
// catalogue's prices and answers on later frames, never inside the call. What each purchase does is
// scripted, in order (a purchase with nothing queued succeeds); so is the outcome of the next
// initialisation. A completed purchase stays pending until ConfirmPendingPurchase: pending purchases are
// delivered again at each initialisation and by a restore, and outlive the process when the store has a
// state file.
class LocalStore final : public IStore {
public:
    struct PurchaseOutcome {
        enum class Kind { Succeed, Fail, Defer, Hang, Forge };
        Kind kind = Kind::Succeed;
        // For Fail.
        PurchaseFailureReason reason = PurchaseFailureReason::Unknown;

        // "succeed", "fail REASON", "cancel" (fail UserCancelled), "defer", "hang" (never answers), "forge"
        // (completes with a receipt no key signed). None with `error` set for anything else.
        static std::optional<PurchaseOutcome> Parse(std::string_view word,
                                                    std::optional<std::string_view> reason,
                                                    std::string& error);
        [[nodiscard]] std::string ToString() const;
    };

    struct InitializationOutcome {
        enum class Kind { Ok, Fail, Disconnected };
        Kind kind = Kind::Ok;
        InitializationFailureReason reason = InitializationFailureReason::PurchasingUnavailable;

        // "ok", "fail REASON", "disconnected".
        static std::optional<InitializationOutcome> Parse(std::string_view word,
                                                          std::optional<std::string_view> reason,
                                                          std::string& error);
        [[nodiscard]] std::string ToString() const;
    };

    struct PendingTransaction {
        std::string transactionID;
        std::string productId;
        std::string receipt;
    };

    struct Options {
        // Signs the receipts; the game server checks them with the same key.
        std::string receiptKey;
        // Keeps pending and deferred purchases across runs; empty: memory only.
        std::filesystem::path stateFile;
    };

    explicit LocalStore(Options options);
    ~LocalStore() override;
    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    // The game's store: made on first use with the configured receipt key and a state file in the
    // persistent data folder.
    static std::shared_ptr<LocalStore> Shared();
    static void ReleaseShared();

    [[nodiscard]] std::shared_ptr<IExtensionProvider> Extensions() override;
    void Initialize(std::shared_ptr<IStoreListener> listener, ProductCatalog catalogue) override;

    void QueuePurchaseOutcome(PurchaseOutcome outcome);
    // For the next initialisation only; replaces an earlier one.
    void SetNextInitializationOutcome(InitializationOutcome outcome);
    // Completes the oldest deferred purchase on a later frame; false when none is deferred.
    bool CompleteOldestDeferred();
    // The restore extension's call, also used by scripts.
    void RestoreTransactions(std::function<void(bool)> callback);

    [[nodiscard]] std::vector<PendingTransaction> PendingTransactions() const;
    [[nodiscard]] std::vector<std::string> DeferredProducts() const;
    [[nodiscard]] std::vector<PurchaseOutcome> QueuedOutcomes() const;
    // {"initialized", "products": [{id, type, price, priceMicros, isoCurrencyCode, payout}],
    // "queuedOutcomes", "nextInitialization", "pending": [{transactionID, productId}], "deferred"}.
    [[nodiscard]] std::string DumpJson() const;

private:
    class State;
    std::shared_ptr<State> state_;
};

}  // namespace Platform::Services::Store
