/*
 * Ties the four numbers of the speed-up price curve to their JSON names in one shared contract.
 */
#include "Quillmoor/Board/CreatorSpeedUpConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Board {

const Platform::Json::ClassContract<CreatorSpeedUpConfig>& CreatorSpeedUpConfig::JsonContract() {
    using C = CreatorSpeedUpConfig;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const auto contract = Platform::Json::ClassContract<C>()
                                     .Field("MaxGemValue", &C::MaxGemValue)
                                     .Field("HalfValue", &C::HalfValue)
                                     .Field("Steepness", &C::Steepness)
                                     .Field("LinearConstant", &C::LinearConstant);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Board
