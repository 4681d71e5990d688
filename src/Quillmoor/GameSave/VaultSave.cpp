#include "Quillmoor/GameSave/VaultSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Vault {

const Platform::Json::ClassContract<VaultSave>& VaultSave::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<VaultSave>().Extension(&VaultSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Vault
