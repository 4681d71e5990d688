#pragma once

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyVIPSave.h"

namespace Tarnwick::Quillmoor::VIP {

// Members its feature has not declared yet are kept as they were read and written back unchanged.
class VIPSave : public IReadOnlyVIPSave {
public:
    static const Platform::Json::ClassContract<VIPSave>& JsonContract();

private:
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::VIP
