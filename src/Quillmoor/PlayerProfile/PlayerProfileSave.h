#pragma once

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/PlayerProfile/IReadOnlyPlayerProfileSave.h"

namespace Tarnwick::Quillmoor::GameSave {

// Members its feature has not declared yet are kept as they were read and written back unchanged.
class PlayerProfileSave : public IReadOnlyPlayerProfileSave {
public:
    static const Platform::Json::ClassContract<PlayerProfileSave>& JsonContract();

private:
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
