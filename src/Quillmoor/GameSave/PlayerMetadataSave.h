#pragma once

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerMetadataSave.h"

namespace Tarnwick::Quillmoor::GameSave {

// Members its feature has not declared yet are kept as they were read and written back unchanged.
class PlayerMetadataSave : public IReadOnlyPlayerMetadataSave {
public:
    static const Platform::Json::ClassContract<PlayerMetadataSave>& JsonContract();

private:
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
