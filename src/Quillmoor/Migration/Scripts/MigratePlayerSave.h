#pragma once

#include <string_view>

#include "Quillmoor/Migration/Scripts/MigratePlayerSaveInput.h"
#include "Quillmoor/Migration/Scripts/MigratePlayerSaveOutput.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

// The one-way conversion of the legacy state (separate preference keys, or a legacy server document) into
// the save document.
class MigratePlayerSave {
public:
    MigratePlayerSave() = delete;

    static constexpr std::string_view PlayerSaveKey = "PlayerSave";
    static constexpr std::string_view LegacyPlayerStateKey = "player_state";
    static constexpr std::string_view LegacyLevelKey = "levelsclaim";
    // Set once the local conversion has been decided, so a later, lower save is never replaced by stale
    // legacy state.
    static constexpr std::string_view LegacySaveMigratedKey = "LegacySaveMigrated";
    // Where a stored save that is no JSON object is kept before the conversion replaces it.
    static constexpr std::string_view UnreadablePlayerSaveKey = "PlayerSave.unreadable";

    // The local conversion, once per install while legacy state is on the device: replaces a stored save
    // that is behind the legacy level.
    static void Execute();

    // The local legacy keys; unreadable values are logged and read as empty or 0.
    [[nodiscard]] static MigratePlayerSaveInput GetInputFromPrefs();
    // Throws MigrationException for legacy records it cannot read.
    [[nodiscard]] static MigratePlayerSaveOutput Migrate(const MigratePlayerSaveInput& input);
    // Whether the converted text reads as a save.
    [[nodiscard]] static bool IsReadable(const MigratePlayerSaveOutput& output);
    // Stores the converted save and the marker, and flushes.
    static void HandleOutput(const MigratePlayerSaveOutput& output);
};

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
