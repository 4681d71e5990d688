#pragma once

#include <optional>
#include <string_view>

namespace Platform::Services::Store {

// The values are the purchasing package's own; saves and analytics may carry them as numbers.
enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

enum class InitializationFailureReason {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2
};

// What a listener tells the store after processing a purchase: Complete lets the store forget it, Pending
// keeps it until ConfirmPendingPurchase.
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

// The member names ("UserCancelled", ...); ParseX reads them back exactly.
std::string_view ToString(ProductType type);
std::string_view ToString(PurchaseFailureReason reason);
std::string_view ToString(InitializationFailureReason reason);
std::optional<ProductType> ParseProductType(std::string_view text);
std::optional<PurchaseFailureReason> ParsePurchaseFailureReason(std::string_view text);
std::optional<InitializationFailureReason> ParseInitializationFailureReason(std::string_view text);

}  // namespace Platform::Services::Store
