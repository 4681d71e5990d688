#include "Quillmoor/GameSave/PlayerMetadataSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<PlayerMetadataSave>& PlayerMetadataSave::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<PlayerMetadataSave>().Extension(&PlayerMetadataSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
