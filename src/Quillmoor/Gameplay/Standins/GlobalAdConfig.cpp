/*
 * Maps two JSON names to the private members of the advert settings.
 */
#include "Quillmoor/Gameplay/Standins/GlobalAdConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

const Platform::Json::ClassContract<GlobalAdConfig>& GlobalAdConfig::JsonContract() {
    using C = GlobalAdConfig;
    // Built once on first use; the quoted names are the keys in the data, so renaming a member
    // must leave them alone.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("CreatorAdSlotSharedCooldown", &C::creatorAdSlotSharedCooldown_)
                                     .Field("CreatorAdSlotRefillRate", &C::creatorAdSlotRefillRate_);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
