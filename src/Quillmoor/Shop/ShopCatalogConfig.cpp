/*
 * Supplies the JSON field bindings for catalogue rows and their entries, and the conversion of
 * stored entries into the interface type that readers use.
 */
#include "Quillmoor/Shop/ShopCatalogConfig.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/OptionJsonTraits.h"

namespace Tarnwick::Quillmoor::Shop {

// Each call copies every entry into a new object, in stored order. Callers may therefore keep the
// pointers after the row is gone or SetItems has run, but should hold on to the result instead of
// calling this in a loop.
std::vector<std::shared_ptr<const IShopCatalogItemConfig>> ShopCatalogConfig::Items() const {
    std::vector<std::shared_ptr<const IShopCatalogItemConfig>> items;
    items.reserve(items_.size());
    for (const auto& item : items_) {
        items.push_back(std::make_shared<const ShopCatalogItemConfig>(item));
    }
    return items;
}

const Platform::Json::ClassContract<ShopCatalogConfig>& ShopCatalogConfig::JsonContract() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The quoted names are the data format: members can be renamed freely, the strings
    // cannot.
    static const auto contract =
        Platform::Json::ClassContract<ShopCatalogConfig>()
            .Field("Identifier", &ShopCatalogConfig::identifier_)
            .Field("CatalogGroupIdentifier", &ShopCatalogConfig::catalogGroupIdentifier_)
            .Field("Items", &ShopCatalogConfig::items_)
            .Field("MinLevel", &ShopCatalogConfig::minLevel_)
            .Field("MaxLevel", &ShopCatalogConfig::maxLevel_);
    return contract;
}

const Platform::Json::ClassContract<ShopCatalogItemConfig>& ShopCatalogItemConfig::JsonContract() {
    // PriceType is bound to the raw number, not the enum.
    static const auto contract = Platform::Json::ClassContract<ShopCatalogItemConfig>()
                                     .Field("Identifier", &ShopCatalogItemConfig::identifier_)
                                     .Field("PriceType", &ShopCatalogItemConfig::priceType_)
                                     .Field("PriceAmount", &ShopCatalogItemConfig::priceAmount_);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Shop
