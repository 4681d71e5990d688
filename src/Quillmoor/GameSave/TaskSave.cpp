#include "Quillmoor/GameSave/TaskSave.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<TaskSave>& TaskSave::JsonContract() {
    static const auto contract =
        Platform::Json::ClassContract<TaskSave>().Extension(&TaskSave::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
