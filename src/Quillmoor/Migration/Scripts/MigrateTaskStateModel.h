#pragma once

#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Migration/IMigrationCommand.h"
#include "Quillmoor/Migration/IMigrationDataInputProvider.h"
#include "Quillmoor/Migration/IMigrationDataOutputHandler.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

struct MigrateTaskStateModelInputData {
    Platform::Json::JsonValue TaskStatesArray = Platform::Json::JsonValue::array();
};

struct MigrateTaskStateModelOutputData {
    Platform::Json::JsonValue TaskStatesArray = Platform::Json::JsonValue::array();
};

// Reads "taskstate" (an empty list when absent or blank).
class MigrateTaskStateModelInputProvider final
    : public IMigrationDataInputProvider<MigrateTaskStateModelInputData> {
public:
    MigrateTaskStateModelInputData Get() override;
};

// Release 0.19.0: a task state's "completed" becomes a flag (a number counts when not 0). States without
// it are dropped.
class MigrateTaskStateModel final
    : public IMigrationCommand<MigrateTaskStateModelInputData, MigrateTaskStateModelOutputData> {
public:
    MigrateTaskStateModelOutputData Execute(MigrateTaskStateModelInputData input) override;
};

class MigrateTaskStateModelOutputHandler final
    : public IMigrationDataOutputHandler<MigrateTaskStateModelOutputData> {
public:
    void Save(MigrateTaskStateModelOutputData output) override;
};

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
