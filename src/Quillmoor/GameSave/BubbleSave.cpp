#include "Quillmoor/GameSave/BubbleSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<BubbleSave>& BubbleSave::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<BubbleSave>().Extension(&BubbleSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
