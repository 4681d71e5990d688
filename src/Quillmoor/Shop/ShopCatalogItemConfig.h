#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Shop/IShopCatalogItemConfig.h"

namespace Tarnwick::Quillmoor::Shop {

// An entry of a "ShopCatalogConfig" row's "Items".
class ShopCatalogItemConfig final : public IShopCatalogItemConfig {
public:
    [[nodiscard]] const std::string& Identifier() const override { return identifier_; }
    void SetIdentifier(std::string value) { identifier_ = std::move(value); }
    [[nodiscard]] ShopCatalogPriceType PriceType() const override {
        return static_cast<ShopCatalogPriceType>(priceType_);
    }
    // Any number, as a row may carry one: the reader decides what an unknown type means.
    void SetPriceType(int32_t value) { priceType_ = value; }
    [[nodiscard]] Tarnwick::Common::Option<int32_t> PriceAmount() const override { return priceAmount_; }
    void SetPriceAmount(Tarnwick::Common::Option<int32_t> value) { priceAmount_ = value; }

    static const Platform::Json::ClassContract<ShopCatalogItemConfig>& JsonContract();

private:
    std::string identifier_;
    // Kept as the number read, so an unknown type reaches the catalogue build instead of failing the row.
    int32_t priceType_ = 0;
    Tarnwick::Common::Option<int32_t> priceAmount_;
};

}  // namespace Tarnwick::Quillmoor::Shop
