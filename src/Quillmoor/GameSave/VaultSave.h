#pragma once

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyVaultSave.h"

namespace Tarnwick::Quillmoor::Vault {

// Members its feature has not declared yet are kept as they were read and written back unchanged.
class VaultSave : public IReadOnlyVaultSave {
public:
    static const Platform::Json::ClassContract<VaultSave>& JsonContract();

private:
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Vault
