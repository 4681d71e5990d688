/*
 * Maps the four task lists to named JSON members, with the same converter for each list.
 */
#include "Quillmoor/GameSave/TaskSave.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/RecordListConverter.h"

namespace Tarnwick::Quillmoor::GameSave {

const Platform::Json::ClassContract<TaskSave>& TaskSave::JsonContract() {
    using S = TaskSave;
    using Serialization::RecordListConverter;
    // The static is initialised once, on the first call, and the language makes that
    // initialisation thread-safe. A list added to the class needs an entry here too, as a member
    // without one is not part of the contract.
    static const auto contract = Platform::Json::ClassContract<S>()
                                     .FieldWith("Tasks", &S::tasks_, RecordListConverter{})
                                     .FieldWith("TaskChains", &S::taskChains_, RecordListConverter{})
                                     .FieldWith("ShipmentTasks", &S::shipmentTasks_, RecordListConverter{})
                                     .FieldWith("DailyTasks", &S::dailyTasks_, RecordListConverter{})
                                     .Extension(&S::unknownJsonFields);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::GameSave
