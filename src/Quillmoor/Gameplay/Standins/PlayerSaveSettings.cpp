/*
 * Supplies the JSON contract of PlayerSaveSettings, which registers no fields and is built once,
 * on the first call.
 */
#include "Quillmoor/Gameplay/Standins/PlayerSaveSettings.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

const Platform::Json::ClassContract<PlayerSaveSettings>& PlayerSaveSettings::JsonContract() {
    static const Platform::Json::ClassContract<PlayerSaveSettings> contract;
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
