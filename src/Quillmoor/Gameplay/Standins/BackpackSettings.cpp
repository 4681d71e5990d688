/*
 * Supplies the JSON contract for the backpack settings, with no fields registered, built on first
 * use and shared by later calls.
 */
#include "Quillmoor/Gameplay/Standins/BackpackSettings.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

const Platform::Json::ClassContract<BackpackSettings>& BackpackSettings::JsonContract() {
    static const Platform::Json::ClassContract<BackpackSettings> contract;
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
