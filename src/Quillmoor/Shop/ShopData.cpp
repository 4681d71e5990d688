#include "Quillmoor/Shop/ShopData.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Shop {

const Platform::Json::ClassContract<ShopData>& ShopData::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<ShopData>()
                                     .Field("BundleSettingsId", &ShopData::BundleSettingsId)
                                     .Field("ItemId", &ShopData::ItemId)
                                     .Field("IncludesCoins", &ShopData::IncludesCoins)
                                     .Field("IncludesGems", &ShopData::IncludesGems)
                                     .Field("IncludesEnergy", &ShopData::IncludesEnergy)
                                     .Field("GemPotency", &ShopData::GemPotency);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Shop
