/*
 * Maps two JSON members to the private fields of GlobalAdConfig, under names that must match the
 * data.
 */
#include "Quillmoor/Advertisement/GlobalAdConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Advertisement {

const Platform::Json::ClassContract<GlobalAdConfig>& GlobalAdConfig::JsonContract() {
    using C = GlobalAdConfig;
    // Built on the first call and kept, so the returned reference stays valid.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("CreatorAdSlotSharedCooldown", &C::creatorAdSlotSharedCooldown_)
                                     .Field("CreatorAdSlotRefillRate", &C::creatorAdSlotRefillRate_);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Advertisement
