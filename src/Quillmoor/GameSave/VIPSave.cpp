#include "Quillmoor/GameSave/VIPSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::VIP {

const Platform::Json::ClassContract<VIPSave>& VIPSave::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<VIPSave>().Extension(&VIPSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::VIP
