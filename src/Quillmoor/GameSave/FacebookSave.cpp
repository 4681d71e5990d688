#include "Quillmoor/GameSave/FacebookSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<FacebookSave>& FacebookSave::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<FacebookSave>().Extension(&FacebookSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
