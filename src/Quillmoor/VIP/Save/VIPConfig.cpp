/*
 * Maps the JSON keys of a VIP config row to the private fields of the class and routes
 * unrecognised members into its extension data.
 */
#include "Quillmoor/VIP/Save/VIPConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::VIP {

const Platform::Json::ClassContract<VIPConfig>& VIPConfig::JsonContract() {
    using C = VIPConfig;
    // Built once, on the first call, and shared by later ones. Each string must match the key in
    // stored JSON: after a rename, existing saves would read that field as its default.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("IsFeatureEnabled", &C::isFeatureEnabled_)
                                     .Field("UnlockLevel", &C::unlockLevel_)
                                     .Field("DurationInSeconds", &C::durationInSeconds_)
                                     .Field("GemsIntervalInSeconds", &C::gemsIntervalInSeconds_)
                                     .Field("GemsRewardAmount", &C::gemsRewardAmount_)
                                     .Field("MaxEnergyIncrement", &C::maxEnergyIncrement_)
                                     .Field("ExtraBackpackSlotsAmount", &C::extraBackpackSlotsAmount_)
                                     .Field("AdIntervalInSeconds", &C::adIntervalInSeconds_)
                                     .Extension(&C::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::VIP
