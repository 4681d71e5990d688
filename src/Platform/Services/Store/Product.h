#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Services/Store/StoreEnums.h"

namespace Platform::Services::Store {

// What one purchase of a product hands out, as the catalogue declares it; `data` is free text for the game.
struct PayoutDefinition {
    std::string type;
    std::string subtype;
    double quantity = 0;
    std::string data;
};

struct ProductDefinition {
    // The store product id ("gems_50").
    std::string id;
    ProductType type = ProductType::Consumable;
    std::vector<PayoutDefinition> payouts;

    // The first payout, or null.
    [[nodiscard]] const PayoutDefinition* payout() const {
        return payouts.empty() ? nullptr : &payouts.front();
    }
};

// The store's own text and price of a product, in the player's currency.
struct ProductMetadata {
    std::string localizedPriceString;
    // Millionths of the currency unit: 990000 is 0.99, with no rounding on the way.
    int64_t localizedPriceMicros = 0;
    std::string isoCurrencyCode;
    std::string localizedTitle;
    std::string localizedDescription;

    [[nodiscard]] double localizedPrice() const { return static_cast<double>(localizedPriceMicros) / 1e6; }
};

// A product as the store reports it; a purchase's copy also carries its transaction and receipt.
struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = true;
    std::string transactionID;
    // The store's signed receipt, as text; empty outside a purchase.
    std::string receipt;

    [[nodiscard]] bool hasReceipt() const { return !receipt.empty(); }
};

}  // namespace Platform::Services::Store
