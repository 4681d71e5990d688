/*
 * Maps a task's ID, active flag and completion count to their JSON names.
 */
#include "Quillmoor/GameSave/TaskSaveTask.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<TaskSaveTask>& TaskSaveTask::JsonContract() {
    using R = TaskSaveTask;
    // IsCompleted has no entry because it is worked out from CompletionTimes, so a save cannot
    // hold the two in disagreement.
    static const auto contract = Platform::Json::ClassContract<R>()
                                     .Field("TaskID", &R::taskID_)
                                     .Field("IsActive", &R::isActive_)
                                     .Field("CompletionTimes", &R::completionTimes_)
                                     .Extension(&R::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
