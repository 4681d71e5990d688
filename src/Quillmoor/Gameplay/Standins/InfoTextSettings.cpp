/*
 * Supplies the JSON contract for the info text settings: fieldless, made on the first call, then
 * reused.
 */
#include "Quillmoor/Gameplay/Standins/InfoTextSettings.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

const Platform::Json::ClassContract<InfoTextSettings>& InfoTextSettings::JsonContract() {
    static const Platform::Json::ClassContract<InfoTextSettings> contract;
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
