/*
 * Supplies the bubble settings' JSON contract: one static object without fields, created on the
 * first call and returned by reference.
 */
#include "Quillmoor/Gameplay/Standins/BubbleSettings.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

const Platform::Json::ClassContract<BubbleSettings>& BubbleSettings::JsonContract() {
    static const Platform::Json::ClassContract<BubbleSettings> contract;
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
