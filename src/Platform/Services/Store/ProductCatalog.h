#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Services/Store/Product.h"

namespace Platform::Services::Store {

// One product of the build's catalogue. The price is what the local store charges; a platform store has its
// own price list and ignores it.
struct ProductCatalogItem {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::vector<PayoutDefinition> payouts;
    ProductMetadata price;
};

// The products the build sells (content/Store/catalog.json):
// {"products": [{"id", "type" ("Consumable" | "NonConsumable" | "Subscription"), "payouts": [{"type",
// "subtype", "quantity", "data"}], "price": {"localizedPriceString", "localizedPriceMicros",
// "isoCurrencyCode", "localizedTitle", "localizedDescription"}}]}.
class ProductCatalog {
public:
    static constexpr std::string_view DefaultFile = "Store/catalog.json";

    std::vector<ProductCatalogItem> allProducts;

    // None with `error` set for text that is not such a document, a product without an id, one id twice or a
    // negative price.
    static std::optional<ProductCatalog> Parse(std::string_view json, std::string& error);
    // The build's catalogue from the content folder.
    static std::optional<ProductCatalog> LoadDefault(std::string& error);

    [[nodiscard]] const ProductCatalogItem* Find(std::string_view id) const;
};

}  // namespace Platform::Services::Store
