#pragma once

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The invite rewards' settings: an empty record until its feature lands; rows read into it keep nothing.
class IncentivizedInvitesSettings final {
public:
    static const Platform::Json::ClassContract<IncentivizedInvitesSettings>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
