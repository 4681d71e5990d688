#include "Quillmoor/PlayerProfile/PlayerProfileSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<PlayerProfileSave>& PlayerProfileSave::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<PlayerProfileSave>().Extension(&PlayerProfileSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
