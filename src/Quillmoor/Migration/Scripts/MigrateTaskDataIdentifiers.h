/*
 * Declares the data and steps that move stored tasks from asset names to identifiers. Both task
 * lists travel together from provider to handler, so that they are converted with the same lookup
 * and keep naming the same tasks.
 */
#pragma once

#include <string>
#include <unordered_map>

#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Migration/IMigrationCommand.h"
#include "Quillmoor/Migration/IMigrationDataInputProvider.h"
#include "Quillmoor/Migration/IMigrationDataOutputHandler.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

struct MigrateTaskDataIdentifiersInputData {
    // Keyed by the old asset name, with the new identifier as value. Keys are matched exactly,
    // including case.
    std::unordered_map<std::string, std::string> AssetNamesToIdentifierLookup;
    Platform::Json::JsonValue TaskStatesArray = Platform::Json::JsonValue::array();
    Platform::Json::JsonValue ActiveTasksArray = Platform::Json::JsonValue::array();
};

// Holds no lookup, as it is needed only during the conversion. Either list can be shorter than its
// input.
struct MigrateTaskDataIdentifiersOutputData {
    Platform::Json::JsonValue TaskStatesArray = Platform::Json::JsonValue::array();
    Platform::Json::JsonValue ActiveTasksArray = Platform::Json::JsonValue::array();
};

// Reads the lookup "Migration/Migrate_0_19_TaskNameLookup", "taskstate" and "activetasks".
class MigrateTaskDataIdentifiersInputProvider final
    : public IMigrationDataInputProvider<MigrateTaskDataIdentifiersInputData> {
public:
    MigrateTaskDataIdentifiersInputData Get() override;
};

// Release 0.19.0: tasks are named by identifier instead of by asset name. Records without a task name
// are dropped.
class MigrateTaskDataIdentifiers final
    : public IMigrationCommand<MigrateTaskDataIdentifiersInputData, MigrateTaskDataIdentifiersOutputData> {
public:
    MigrateTaskDataIdentifiersOutputData Execute(MigrateTaskDataIdentifiersInputData input) override;
};

// Replaces "taskstate" and "activetasks" in full, so dropped records are gone from the preferences
// afterwards.
class MigrateTaskDataIdentifiersOutputHandler final
    : public IMigrationDataOutputHandler<MigrateTaskDataIdentifiersOutputData> {
public:
    void Save(MigrateTaskDataIdentifiersOutputData output) override;
};

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
