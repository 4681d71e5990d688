/*
 * Supplies the two parts of a shop row that need more than a plain getter: the mapping between the
 * row's members and the object's fields, and the reading of the advert identifier. The mapping
 * works on the identifier's raw text, and the accessor decides on each call whether that text
 * counts as present.
 */
#include "Quillmoor/Shop/ShopData.h"

#include <algorithm>

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Shop {

Tarnwick::Common::Option<std::string> ShopData::AdIdentifier() const {
    // all_of is true for an empty range, so an empty string is blank too. Text that is not blank
    // is returned as stored, with its outer spaces kept.
    const bool blank = std::all_of(adIdentifier_.begin(), adIdentifier_.end(),
                                   [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    return blank ? Tarnwick::Common::Option<std::string>()
                 : Tarnwick::Common::Option<std::string>(adIdentifier_);
}

const Platform::Json::ClassContract<ShopData>& ShopData::JsonContract() {
    // Built on the first call and shared afterwards. The strings are the row's member names:
    // renaming a C++ field leaves the data readable, while changing a string cuts the field off
    // from its data.
    static const auto contract = Platform::Json::ClassContract<ShopData>()
                                     .Field("Identifier", &ShopData::identifier_)
                                     .Field("Category", &ShopData::category_)
                                     .Field("Price", &ShopData::price_)
                                     .Field("PriceIncrease", &ShopData::priceIncrease_)
                                     .Field("CashPrice", &ShopData::cashPrice_)
                                     .Field("GemPrice", &ShopData::gemPrice_)
                                     .Field("GemMaxPrice", &ShopData::gemMaxPrice_)
                                     .Field("GemIncrease", &ShopData::gemIncrease_)
                                     .Field("GemPotency", &ShopData::gemPotency_)
                                     .Field("IsIAP", &ShopData::isIAP_)
                                     .Field("ItemId", &ShopData::itemId_)
                                     .Field("IncludesCoins", &ShopData::includesCoins_)
                                     .Field("IncludesGems", &ShopData::includesGems_)
                                     .Field("IncludesEnergy", &ShopData::includesEnergy_)
                                     .Field("ItemCount", &ShopData::itemCount_)
                                     .Field("IsInfinite", &ShopData::isInfinite_)
                                     .Field("BundleSettingsId", &ShopData::bundleSettingsId_)
                                     .Field("ReferencePrice", &ShopData::referencePrice_)
                                     .Field("UITagLabelName", &ShopData::uITagLabelName_)
                                     .Field("AdIdentifier", &ShopData::adIdentifier_);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Shop
