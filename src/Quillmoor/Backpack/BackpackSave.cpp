#include "Quillmoor/Backpack/BackpackSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Backpack {

const Platform::Json::ClassContract<BackpackSave>& BackpackSave::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<BackpackSave>().Extension(&BackpackSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Backpack
