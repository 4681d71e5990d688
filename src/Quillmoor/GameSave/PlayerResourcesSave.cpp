#include "Quillmoor/GameSave/PlayerResourcesSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<PlayerResourcesSave>& PlayerResourcesSave::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<PlayerResourcesSave>().Extension(
        &PlayerResourcesSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
