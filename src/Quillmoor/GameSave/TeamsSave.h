#pragma once

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyTeamsSave.h"

namespace Tarnwick::Quillmoor::Teams {

// Members its feature has not declared yet are kept as they were read and written back unchanged.
class TeamsSave : public IReadOnlyTeamsSave {
public:
    static const Platform::Json::ClassContract<TeamsSave>& JsonContract();

private:
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Teams
