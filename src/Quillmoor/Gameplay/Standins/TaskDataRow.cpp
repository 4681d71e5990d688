/*
 * Supplies the JSON contract of TaskDataRow, with no fields registered and one instance kept for
 * later calls.
 */
#include "Quillmoor/Gameplay/Standins/TaskDataRow.h"

#include "Platform/Json/ClassContract.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

const Platform::Json::ClassContract<TaskDataRow>& TaskDataRow::JsonContract() {
    static const Platform::Json::ClassContract<TaskDataRow> contract;
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins
