/*
 * Normalises the "completed" member of the stored task states to a boolean: the provider reads the
 * list, Execute converts it through AsFlag, and the handler stores it again.
 */
#include "Quillmoor/Migration/Scripts/MigrateTaskStateModel.h"

#include <string>
#include <utility>

#include "Common/Utility/AsciiCase.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/Migration/LegacyData.h"
#include "Quillmoor/Migration/MigrationException.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

namespace {

using Platform::Json::JsonValue;

// Accepts the kinds a flag may have been stored as: 2 gives true, 0 and null give false, "TRUE"
// gives true. Other text, even "1", and objects or arrays throw.
bool AsFlag(const JsonValue& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_number()) {
        return value.get<double>() != 0;
    }
    if (value.is_null()) {
        return false;
    }
    if (value.is_string()) {
        const auto text = value.get<std::string>();
        if (Tarnwick::Utility::EqualsIgnoreCase(text, "true")) {
            return true;
        }
        if (Tarnwick::Utility::EqualsIgnoreCase(text, "false")) {
            return false;
        }
    }
    // One such value ends Execute without a result, so there is no partly converted list to save.
    throw MigrationException("a task state's \"completed\" is no flag: " + value.dump());
}

}  // namespace

MigrateTaskStateModelInputData MigrateTaskStateModelInputProvider::Get() {
    return MigrateTaskStateModelInputData{LegacyData::ReadArrayKey("taskstate")};
}

MigrateTaskStateModelOutputData MigrateTaskStateModel::Execute(MigrateTaskStateModelInputData input) {
    MigrateTaskStateModelOutputData output;
    // Works on a copy of each state, which is moved into the output once its flag is converted;
    // its other members pass through unchanged.
    for (JsonValue state : input.TaskStatesArray) {
        if (!state.is_object()) {
            continue;
        }
        const auto completed = state.find("completed");
        if (completed == state.end()) {
            continue;
        }
        *completed = AsFlag(*completed);
        output.TaskStatesArray.push_back(std::move(state));
    }
    return output;
}

void MigrateTaskStateModelOutputHandler::Save(MigrateTaskStateModelOutputData output) {
    Platform::Engine::PlayerPrefs::SetString("taskstate", LegacyData::Write(output.TaskStatesArray, true));
}

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
