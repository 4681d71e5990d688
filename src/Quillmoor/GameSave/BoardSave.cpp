#include "Quillmoor/GameSave/BoardSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<BoardSave>& BoardSave::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<BoardSave>().Extension(&BoardSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
