/*
 * Ties the JSON keys of an area row to its private fields, so JSON code can reach them without
 * setters.
 */
#include "Quillmoor/Board/AreaDataConfig.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Board {

const Platform::Json::ClassContract<AreaDataConfig>& AreaDataConfig::JsonContract() {
    using A = AreaDataConfig;
    // Built on the first call and shared by later ones, which is why a reference to it can be
    // returned.
    static const auto contract = Platform::Json::ClassContract<A>()
                                     .Field("StartX", &A::startX_)
                                     .Field("StartY", &A::startY_)
                                     .Field("Width", &A::width_)
                                     .Field("Height", &A::height_)
                                     .Field("AreaLevel", &A::areaLevel_)
                                     .Field("UnlockLevel", &A::unlockLevel_);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Board
