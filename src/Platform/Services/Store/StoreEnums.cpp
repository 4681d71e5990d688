#include "Platform/Services/Store/StoreEnums.h"

#include <array>
#include <utility>

namespace Platform::Services::Store {
namespace {

template <class E, size_t N>
std::string_view NameOf(const std::array<std::pair<E, std::string_view>, N>& names, E value) {
    for (const auto& [member, name] : names) {
        if (member == value) {
            return name;
        }
    }
    return "Unknown";
}

template <class E, size_t N>
std::optional<E> Parse(const std::array<std::pair<E, std::string_view>, N>& names, std::string_view text) {
    for (const auto& [member, name] : names) {
        if (name == text) {
            return member;
        }
    }
    return std::nullopt;
}

constexpr std::array<std::pair<ProductType, std::string_view>, 3> kProductTypes{{
    {ProductType::Consumable, "Consumable"},
    {ProductType::NonConsumable, "NonConsumable"},
    {ProductType::Subscription, "Subscription"},
}};

constexpr std::array<std::pair<PurchaseFailureReason, std::string_view>, 8> kPurchaseFailures{{
    {PurchaseFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {PurchaseFailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
    {PurchaseFailureReason::ProductUnavailable, "ProductUnavailable"},
    {PurchaseFailureReason::SignatureInvalid, "SignatureInvalid"},
    {PurchaseFailureReason::UserCancelled, "UserCancelled"},
    {PurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
    {PurchaseFailureReason::DuplicateTransaction, "DuplicateTransaction"},
    {PurchaseFailureReason::Unknown, "Unknown"},
}};

constexpr std::array<std::pair<InitializationFailureReason, std::string_view>, 3> kInitializationFailures{{
    {InitializationFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
    {InitializationFailureReason::NoProductsAvailable, "NoProductsAvailable"},
    {InitializationFailureReason::AppNotKnown, "AppNotKnown"},
}};

}  // namespace

std::string_view ToString(ProductType type) {
    return NameOf(kProductTypes, type);
}

std::string_view ToString(PurchaseFailureReason reason) {
    return NameOf(kPurchaseFailures, reason);
}

std::string_view ToString(InitializationFailureReason reason) {
    return NameOf(kInitializationFailures, reason);
}

std::optional<ProductType> ParseProductType(std::string_view text) {
    return Parse(kProductTypes, text);
}

std::optional<PurchaseFailureReason> ParsePurchaseFailureReason(std::string_view text) {
    return Parse(kPurchaseFailures, text);
}

std::optional<InitializationFailureReason> ParseInitializationFailureReason(std::string_view text) {
    return Parse(kInitializationFailures, text);
}

}  // namespace Platform::Services::Store
