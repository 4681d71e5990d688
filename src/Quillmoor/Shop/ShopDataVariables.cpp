/*
 * Fixes the JSON shape of a saved unit: which keys it has, which of them are written even at their
 * default, and where undeclared members are collected. The keys are part of the save format, so
 * their mixed capitalisation must stay as it is.
 */
#include "Quillmoor/Shop/ShopDataVariables.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/OptionJsonTraits.h"

namespace Tarnwick::Quillmoor::Shop {

const Platform::Json::ClassContract<ShopDataVariables>& ShopDataVariables::JsonContract() {
    using Platform::Json::DefaultValueHandling;
    using Platform::Json::MemberOptions;
    // An empty name is still written: readers tell a nameless unit from a record without the member.
    const MemberOptions alwaysWritten{DefaultValueHandling::Include};
    // Built once, on the first call. After a key is renamed, the value in an existing save would
    // land among the undeclared members while the field keeps its default.
    static const auto contract = Platform::Json::ClassContract<ShopDataVariables>()
                                     .Field("shopDataName", &ShopDataVariables::shopDataName, alwaysWritten)
                                     .Field("bundleId", &ShopDataVariables::bundleId)
                                     .Field("itemDataName", &ShopDataVariables::itemDataName, alwaysWritten)
                                     .Field("productId", &ShopDataVariables::productId)
                                     .Field("buyTimes", &ShopDataVariables::buyTimes)
                                     .Field("itemsRemaining", &ShopDataVariables::itemsRemaining)
                                     .Field("itemCount", &ShopDataVariables::itemCount)
                                     .Field("IsInfinite", &ShopDataVariables::IsInfinite)
                                     .Field("CurrencyCode", &ShopDataVariables::CurrencyCode)
                                     .Field("CurrencyAmount", &ShopDataVariables::CurrencyAmount)
                                     .Extension(&ShopDataVariables::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Shop
