#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

class TaskData;

// Every task definition, in table order: searches by id, by chain and for the next task take the first
// match in this order.
class TaskDataAssets {
public:
    static constexpr std::string_view TableName = "TaskData";

    std::vector<std::shared_ptr<TaskData>> Assets;

    // One definition per row of the table, in order. A row that does not read (a key of the wrong kind,
    // an unknown name of an enumeration), names no chain or has a level below 1 is left out with one
    // error naming the table and the row's index; the others load.
    [[nodiscard]] static TaskDataAssets FromRows(const std::vector<Platform::Json::JsonValue>& rows,
                                                 std::string_view tableName = TableName);
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
