/*
 * Supplies the JSON contract for the invite reward settings, without fields, as a static object
 * whose reference callers may keep using.
 */
#include "Quillmoor/Gameplay/Standins/IncentivizedInvitesSettings.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

const Platform::Json::ClassContract<IncentivizedInvitesSettings>&
IncentivizedInvitesSettings::JsonContract() {
    static const Platform::Json::ClassContract<IncentivizedInvitesSettings> contract;
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
