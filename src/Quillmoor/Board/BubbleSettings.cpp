/*
 * Maps the settings class to JSON through one contract, built on the first call and shared by
 * later ones.
 */
#include "Quillmoor/Board/BubbleSettings.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Board {

const Platform::Json::ClassContract<BubbleSettings>& BubbleSettings::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<BubbleSettings>().Field(
        "AdWatchLevelCap", &BubbleSettings::AdWatchLevelCap);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Board
