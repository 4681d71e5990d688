#include "Quillmoor/GameSave/GeneralSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<GeneralSave>& GeneralSave::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<GeneralSave>().Extension(&GeneralSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
