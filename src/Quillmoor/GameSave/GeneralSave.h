#pragma once

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyGeneralSave.h"

namespace Tarnwick::Quillmoor::GameSave {

// Members its feature has not declared yet are kept as they were read and written back unchanged.
class GeneralSave : public IReadOnlyGeneralSave {
public:
    static const Platform::Json::ClassContract<GeneralSave>& JsonContract();

private:
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::GameSave
