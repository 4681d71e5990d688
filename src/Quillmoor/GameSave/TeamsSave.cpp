#include "Quillmoor/GameSave/TeamsSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Teams {

const Platform::Json::ClassContract<TeamsSave>& TeamsSave::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<TeamsSave>().Extension(&TeamsSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Teams
