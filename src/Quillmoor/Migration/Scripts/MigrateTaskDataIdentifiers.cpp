/*
 * Renames the tasks in two stored lists through a lookup from asset name to identifier. The
 * provider loads the lookup and both lists, Execute passes each list through MapTasks, and the
 * handler writes both back to their keys.
 */
#include "Quillmoor/Migration/Scripts/MigrateTaskDataIdentifiers.h"

#include <string_view>
#include <utility>

#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/Migration/LegacyData.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

namespace {

using Platform::Json::JsonValue;
using Lookup = std::unordered_map<std::string, std::string>;

// Builds a new list in the old order; entries that are no objects or lack the member are left out.
JsonValue MapTasks(const Lookup& lookup, const JsonValue& records, std::string_view member) {
    JsonValue mapped = JsonValue::array();
    // A copy, so it can be changed and moved without touching the source list.
    for (JsonValue record : records) {
        if (!record.is_object()) {
            continue;
        }
        const auto name = record.find(member);
        if (name == record.end()) {
            continue;
        }
        // A name that the lookup does not know stays as it is, and so does a value that is no
        // text; the record is kept either way.
        if (name->is_string()) {
            const auto found = lookup.find(name->get<std::string>());
            if (found != lookup.end()) {
                *name = found->second;
            }
        }
        mapped.push_back(std::move(record));
    }
    return mapped;
}

}  // namespace

MigrateTaskDataIdentifiersInputData MigrateTaskDataIdentifiersInputProvider::Get() {
    MigrateTaskDataIdentifiersInputData input;
    input.AssetNamesToIdentifierLookup =
        LegacyData::ReadLookup(LegacyData::LoadResource("Migrate_0_19_TaskNameLookup"));
    input.TaskStatesArray = LegacyData::ReadArrayKey("taskstate");
    input.ActiveTasksArray = LegacyData::ReadArrayKey("activetasks");
    return input;
}

MigrateTaskDataIdentifiersOutputData MigrateTaskDataIdentifiers::Execute(
    MigrateTaskDataIdentifiersInputData input) {
    MigrateTaskDataIdentifiersOutputData output;
    // The two lists keep the task name under different members: "Identifier" for active tasks,
    // "id" for task states.
    output.ActiveTasksArray =
        MapTasks(input.AssetNamesToIdentifierLookup, input.ActiveTasksArray, "Identifier");
    output.TaskStatesArray = MapTasks(input.AssetNamesToIdentifierLookup, input.TaskStatesArray, "id");
    return output;
}

void MigrateTaskDataIdentifiersOutputHandler::Save(MigrateTaskDataIdentifiersOutputData output) {
    Platform::Engine::PlayerPrefs::SetString("taskstate", LegacyData::Write(output.TaskStatesArray, true));
    Platform::Engine::PlayerPrefs::SetString("activetasks", LegacyData::Write(output.ActiveTasksArray, true));
}

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
