/*
 * Turns table rows into task definitions, dropping the bad ones instead of failing the whole
 * table. Each row is read into a fresh task and checked; a non-empty fault text is logged and the
 * row skipped, otherwise the task joins the list in row order.
 */
#include "Quillmoor/Gameplay/Tasks/TaskDataAssets.h"

#include <string>

#include "Common/Logging/TWDebug.h"
#include "Platform/Json/ClassContract.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Config/LevelRestrictionConfigAttribute.h"
#include "Quillmoor/Gameplay/Tasks/TaskData.h"
#include "Quillmoor/Gameplay/Tasks/TaskLocalizationAttribute.h"
#include "Quillmoor/Gameplay/Tasks/VisualProgressionAttribute.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

namespace {

// Why the row cannot be a task; empty when it can.
std::string Fault(const Platform::Json::JsonValue& row, TaskData& task) {
    auto read = Platform::Json::FromJsonValue<TaskData>(row);
    if (!read.Ok()) {
        return read.Error().ToString();
    }
    // Reached only after a successful read. The checks below run on the filled task, so a refused
    // task may hold row values and is to be dropped by the caller.
    task = std::move(read.Value());
    if (task.Type().empty()) {
        return "it names no chain (\"Type\")";
    }
    if (task.Level() < 1) {
        return "its \"Level\" " + std::to_string(task.Level()) + " is below 1";
    }
    return {};
}

}  // namespace

TaskDataAssets TaskDataAssets::FromRows(const std::vector<Platform::Json::JsonValue>& rows,
                                        std::string_view tableName) {
    TaskDataAssets assets;
    assets.Assets.reserve(rows.size());
    // The index counts rows from 0, not kept tasks: if row 1 of three is refused, row 2 lands at
    // position 1 of Assets.
    for (std::size_t index = 0; index < rows.size(); ++index) {
        auto task = std::make_shared<TaskData>();
        if (const std::string fault = Fault(rows[index], *task); !fault.empty()) {
            TWDebug::LogError("Row " + std::to_string(index) + " of the table \"" + std::string(tableName) +
                              "\" was left out: " + fault);
            continue;
        }
        assets.Assets.push_back(std::move(task));
    }
    return assets;
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
