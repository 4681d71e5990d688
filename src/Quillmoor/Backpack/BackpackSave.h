#pragma once

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Backpack/IReadOnlyBackpackSave.h"

namespace Tarnwick::Quillmoor::Backpack {

// Members its feature has not declared yet are kept as they were read and written back unchanged.
class BackpackSave : public IReadOnlyBackpackSave {
public:
    static const Platform::Json::ClassContract<BackpackSave>& JsonContract();

private:
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Backpack
