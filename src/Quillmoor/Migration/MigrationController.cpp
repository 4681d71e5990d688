/*
 * Brings an install's legacy preferences up to date. ExecuteMigrations first decides whether old
 * data must go through the whole list again, then runs the steps from the stored index and calls
 * the legacy conversion last. Progress lives in PlayerPrefs, as the index of the next step and a
 * flag that the reset was done. The index is written after the loop, so a process that dies inside
 * it repeats the steps from the earlier index.
 */
#include "Quillmoor/Migration/MigrationController.h"

#include <fmt/format.h>
#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Core/Version.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/Migration/Scripts/MigratePlayerSave.h"

namespace Tarnwick::Quillmoor::Migration {

namespace {

using Platform::Engine::PlayerPrefs;

// Legacy keys from releases before this one may hold formats the steps rewrite.
const Platform::Version FirstVersionWithoutReset(0, 16, 0);

}  // namespace

MigrationController::MigrationController(std::shared_ptr<MigrationCommandList> migrationCommands)
    : MigrationController(std::move(migrationCommands), &Scripts::MigratePlayerSave::Execute) {}

MigrationController::MigrationController(std::shared_ptr<MigrationCommandList> migrationCommands,
                                         LegacyConversion legacyConversion)
    : migrationCommands_(std::move(migrationCommands)), legacyConversion_(std::move(legacyConversion)) {
    // An empty std::function would otherwise throw only when called, after the steps had already
    // run.
    if (!migrationCommands_ || !legacyConversion_) {
        throw std::invalid_argument("the migration list and the legacy conversion are required");
    }
}

int MigrationController::GetMigrationIndex() {
    return PlayerPrefs::GetInt(MIGRATION_INDEX_KEY, 0);
}

// Without a saved version, the legacy energy key marks an older install. With one, "0.15.9" is a
// candidate and "0.16.0" is not.
bool MigrationController::IsResetCandidate() {
    if (!PlayerPrefs::HasKey(APPLICATION_SAVE_VERSION_KEY)) {
        return PlayerPrefs::HasKey(LEGACY_ENERGY_KEY);
    }
    const std::string text = PlayerPrefs::GetString(APPLICATION_SAVE_VERSION_KEY, "");
    const auto version = Platform::Version::Parse(text);
    if (!version) {
        TWDebug::LogWarning(
            fmt::format("Migration: the saved application version \"{0}\" is no version", text));
        return false;
    }
    return *version < FirstVersionWithoutReset;
}

void MigrationController::ExecuteMigrations() {
    // The flag limits the restart to one run; without it, a saved version that stays below 0.16.0
    // would send each start back to index 0.
    const bool reset = IsResetCandidate() && PlayerPrefs::GetInt(MIGRATION_RESET_APPLIED_KEY, 0) != 1;
    if (reset) {
        // Writing 0 also creates the key, so the check below does not take this install for a new
        // one.
        PlayerPrefs::SetInt(MIGRATION_INDEX_KEY, 0);
        PlayerPrefs::Save();
    }

    const int count = static_cast<int>(migrationCommands_->size());
    if (!PlayerPrefs::HasKey(MIGRATION_INDEX_KEY)) {
        // With neither an index nor a reset, the steps count as done: a list of 12 stores 12, and
        // only entries appended later will run.
        PlayerPrefs::SetInt(MIGRATION_INDEX_KEY, count);
        PlayerPrefs::Save();
        legacyConversion_();
        return;
    }

    const int stored = GetMigrationIndex();
    // A negative index would fall outside the list, so a stored -1 starts at 0.
    int index = std::max(stored, 0);
    bool failed = false;
    for (; index < count; ++index) {
        try {
            (*migrationCommands_)[static_cast<std::size_t>(index)]->Execute();
        } catch (const std::exception& exception) {
            TWDebug::LogError(fmt::format("Migration command failed on index {0}", index));
            TWDebug::LogException(exception);
            failed = true;
            break;
        }
    }
    // A stored index past the list stays as it was.
    PlayerPrefs::SetInt(MIGRATION_INDEX_KEY, std::max(index, stored));
    // This is set after a failure as well: a reset run that stops at step 5 stores 5 and resumes
    // there next time, not at 0.
    if (reset) {
        PlayerPrefs::SetInt(MIGRATION_RESET_APPLIED_KEY, 1);
    }
    // Flushing before the conversion keeps the steps' progress even if the conversion throws.
    PlayerPrefs::Save();
    if (!failed) {
        legacyConversion_();
    }
}

}  // namespace Tarnwick::Quillmoor::Migration
