/*
 * Ties the JSON keys of a saved daily chain to the private members of its model, so that the JSON
 * layer can fill and write a record without going through the setters. Both forms of the chain's
 * end are mapped, along with the flag that tells whether the older one has been moved over.
 */
#include "Quillmoor/Gameplay/Tasks/DailyTasks/DailyTaskChainModel.h"

#include "Platform/Json/ClassContract.h"
#include "Quillmoor/GameSave/Serialization/JsonConverters/GameSaveTimeConverter.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {

const Platform::Json::ClassContract<DailyTaskChainModel>& DailyTaskChainModel::JsonContract() {
    using R = DailyTaskChainModel;
    using GameSave::Serialization::JsonConverters::GameSaveTimeConverter;
    // The deadline is a tick count; the older end time stays in its date-text form.
    static const auto contract = Platform::Json::ClassContract<R>()
                                     .Field("Identifier", &R::identifier_)
                                     .Field("CompletedTaskCount", &R::completedTaskCount_)
                                     .FieldWith("Deadline", &R::deadline_, GameSaveTimeConverter{})
                                     .Field("HasMigratedEndTimeToDeadline", &R::hasMigratedEndTimeToDeadline_)
                                     .Field("EndTime", &R::endTime_)
                                     .Extension(&R::unknownJsonFields);
    // Built on the first call and kept for the program's life, so callers may hold the reference.
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks
