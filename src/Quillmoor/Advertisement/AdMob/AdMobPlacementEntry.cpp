/*
 * Maps the three JSON keys of an ad-unit entry to its string fields, through a contract that is
 * built on first use and then shared by later calls.
 */
#include "Quillmoor/Advertisement/AdMob/AdMobPlacementEntry.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Advertisement {

const ::Platform::Json::ClassContract<AdMobPlacementEntry>& AdMobPlacementEntry::JsonContract() {
    static const auto contract = ::Platform::Json::ClassContract<AdMobPlacementEntry>()
                                     .Field("AdUnitName", &AdMobPlacementEntry::AdUnitName)
                                     .Field("AdUnitId", &AdMobPlacementEntry::AdUnitId)
                                     .Field("Platform", &AdMobPlacementEntry::Platform);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Advertisement
