/*
 * Holds one catalogue row: its identifier, its group, its entries and a level range. Values come
 * in through the JSON contract or the setters and are read through the interface.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Shop/IShopCatalogConfig.h"
#include "Quillmoor/Shop/ShopCatalogItemConfig.h"

namespace Tarnwick::Quillmoor::Shop {

// A row of "ShopCatalogConfig".
class ShopCatalogConfig final : public IShopCatalogConfig {
public:
    // Returns a reference into this row, so it must not outlive the row, and a later SetIdentifier
    // changes what it shows.
    [[nodiscard]] const std::string& Identifier() const override { return identifier_; }
    void SetIdentifier(std::string value) { identifier_ = std::move(value); }
    [[nodiscard]] const std::string& CatalogGroupIdentifier() const override {
        return catalogGroupIdentifier_;
    }
    void SetCatalogGroupIdentifier(std::string value) { catalogGroupIdentifier_ = std::move(value); }
    [[nodiscard]] std::vector<std::shared_ptr<const IShopCatalogItemConfig>> Items() const override;
    void SetItems(std::vector<ShopCatalogItemConfig> value) { items_ = std::move(value); }
    // Both level bounds are stored as given; the setters do not compare them.
    [[nodiscard]] int32_t MinLevel() const override { return minLevel_; }
    void SetMinLevel(int32_t value) { minLevel_ = value; }
    [[nodiscard]] int32_t MaxLevel() const override { return maxLevel_; }
    void SetMaxLevel(int32_t value) { maxLevel_ = value; }

    static const Platform::Json::ClassContract<ShopCatalogConfig>& JsonContract();

private:
    std::string identifier_;
    std::string catalogGroupIdentifier_;
    // Kept by value as the concrete type, which the JSON contract fills directly; Items() makes
    // the interface objects from it.
    std::vector<ShopCatalogItemConfig> items_;
    // Stays 0 until the JSON or a setter provides a value.
    int32_t minLevel_ = 0;
    int32_t maxLevel_ = 0;
};

}  // namespace Tarnwick::Quillmoor::Shop
