#include "Platform/Services/Store/ProductCatalog.h"

#include <nlohmann/json.hpp>

#include <set>

#include "Platform/Engine/Files.h"

namespace Platform::Services::Store {
namespace {

using nlohmann::json;

std::string TextOr(const json& object, const char* name, std::string fallback = {}) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : fallback;
}

bool ReadPayouts(const json& item, std::vector<PayoutDefinition>& payouts, std::string& error) {
    const auto list = item.find("payouts");
    if (list == item.end()) {
        return true;
    }
    if (!list->is_array()) {
        error = "\"payouts\" must be a list";
        return false;
    }
    for (const auto& entry : *list) {
        if (!entry.is_object()) {
            error = "a payout must be an object";
            return false;
        }
        PayoutDefinition payout;
        payout.type = TextOr(entry, "type");
        payout.subtype = TextOr(entry, "subtype");
        payout.data = TextOr(entry, "data");
        if (const auto quantity = entry.find("quantity"); quantity != entry.end() && quantity->is_number()) {
            payout.quantity = quantity->get<double>();
        }
        payouts.push_back(std::move(payout));
    }
    return true;
}

bool ReadPrice(const json& item, ProductMetadata& price, std::string& error) {
    const auto found = item.find("price");
    if (found == item.end()) {
        return true;
    }
    if (!found->is_object()) {
        error = "\"price\" must be an object";
        return false;
    }
    price.localizedPriceString = TextOr(*found, "localizedPriceString");
    price.isoCurrencyCode = TextOr(*found, "isoCurrencyCode");
    price.localizedTitle = TextOr(*found, "localizedTitle");
    price.localizedDescription = TextOr(*found, "localizedDescription");
    if (const auto micros = found->find("localizedPriceMicros"); micros != found->end()) {
        if (!micros->is_number_integer() || micros->get<int64_t>() < 0) {
            error = "\"localizedPriceMicros\" must be a whole number of at least 0";
            return false;
        }
        price.localizedPriceMicros = micros->get<int64_t>();
    }
    return true;
}

}  // namespace

std::optional<ProductCatalog> ProductCatalog::Parse(std::string_view text, std::string& error) {
    const json document = json::parse(text, nullptr, false);
    if (!document.is_object()) {
        error = "the catalogue is not a JSON object";
        return std::nullopt;
    }
    const auto products = document.find("products");
    if (products == document.end() || !products->is_array()) {
        error = "the catalogue has no \"products\" list";
        return std::nullopt;
    }
    ProductCatalog catalog;
    std::set<std::string> seen;
    for (size_t index = 0; index < products->size(); ++index) {
        const json& item = (*products)[index];
        const std::string where = "product " + std::to_string(index);
        if (!item.is_object()) {
            error = where + " is not an object";
            return std::nullopt;
        }
        ProductCatalogItem product;
        product.id = TextOr(item, "id");
        if (product.id.empty()) {
            error = where + " has no \"id\"";
            return std::nullopt;
        }
        if (!seen.insert(product.id).second) {
            error = "product \"" + product.id + "\" is listed twice";
            return std::nullopt;
        }
        const auto type = ParseProductType(TextOr(item, "type", "Consumable"));
        if (!type) {
            error = "product \"" + product.id + "\" has an unknown \"type\"";
            return std::nullopt;
        }
        product.type = *type;
        std::string why;
        if (!ReadPayouts(item, product.payouts, why) || !ReadPrice(item, product.price, why)) {
            error = "product \"" + product.id + "\": " + why;
            return std::nullopt;
        }
        catalog.allProducts.push_back(std::move(product));
    }
    return catalog;
}

std::optional<ProductCatalog> ProductCatalog::LoadDefault(std::string& error) {
    const auto read = Engine::Files::ReadStreamingAsset(DefaultFile);
    if (!read.ok) {
        error = read.error;
        return std::nullopt;
    }
    auto catalog = Parse(read.text, error);
    if (!catalog) {
        error = std::string(DefaultFile) + ": " + error;
    }
    return catalog;
}

const ProductCatalogItem* ProductCatalog::Find(std::string_view id) const {
    for (const auto& product : allProducts) {
        if (product.id == id) {
            return &product;
        }
    }
    return nullptr;
}

}  // namespace Platform::Services::Store
