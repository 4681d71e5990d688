/*
 * Keeps the player's save in the preferences and one parsed copy in memory. A read returns the
 * cached object if there is one and otherwise parses the stored text; a write replaces the text,
 * flushes it and then sets or clears the cache. The storedSaveUnreadable_ flag links the two: a
 * failed parse raises it, and the next write then copies the old text aside first.
 */
#include "Quillmoor/GameSave/Serialization/PlayerSaveDeviceStorageController.h"

#include <stdexcept>
#include <string>

#include "Common/Interfaces/SerializationException.h"
#include "Common/Logging/TWDebug.h"
#include "Common/Utility/StringExtensions.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/SaveConverter.h"

namespace Tarnwick::Quillmoor::GameSave::Serialization {

using Platform::Engine::PlayerPrefs;
using Tarnwick::Common::Option;

bool PlayerSaveDeviceStorageController::HasPlayerSave() const {
    return PlayerPrefs::HasKey(PlayerSaveKey);
}

void PlayerSaveDeviceStorageController::SetPlayerSave(const std::shared_ptr<PlayerSave>& playerSave) {
    if (!playerSave) {
        throw std::invalid_argument("SetPlayerSave: no document");
    }
    // Converted before the preferences are touched, so an exception here leaves the stored text
    // and the flag as they were.
    const std::string json = SaveConverter::ToJson(*playerSave);
    KeepUnreadableSaveAside();
    PlayerPrefs::SetString(PlayerSaveKey, json);
    PlayerPrefs::Save();
    // The caller's own object is shared, so later changes to it show in GetPlayerSave at once but
    // reach the preferences only with another SetPlayerSave.
    cachedPlayerSave = playerSave;
}

void PlayerSaveDeviceStorageController::SetPlayerSave(std::string_view playerSaveJson) {
    KeepUnreadableSaveAside();
    PlayerPrefs::SetString(PlayerSaveKey, playerSaveJson);
    PlayerPrefs::Save();
    cachedPlayerSave = Option<std::shared_ptr<PlayerSave>>();
}

Option<std::shared_ptr<PlayerSave>> PlayerSaveDeviceStorageController::GetPlayerSave() {
    if (cachedPlayerSave.HasValue()) {
        return cachedPlayerSave;
    }
    const std::string stored = PlayerPrefs::GetString(PlayerSaveKey);
    if (Tarnwick::Utility::IsNullOrWhiteSpace(stored)) {
        return {};
    }
    auto read = SaveConverter::FromJson(stored);
    if (!read.Ok()) {
        storedSaveUnreadable_ = true;
        TWDebug::LogException(Tarnwick::Interfaces::SerializationException(
            "The saved game could not be read: " + read.Error().ToString()));
        return {};
    }
    storedSaveUnreadable_ = false;
    cachedPlayerSave = std::move(read).Value();
    return cachedPlayerSave;
}

void PlayerSaveDeviceStorageController::RemoveSave() {
    cachedPlayerSave = Option<std::shared_ptr<PlayerSave>>();
    // With the text deleted there is nothing left to keep aside.
    storedSaveUnreadable_ = false;
    PlayerPrefs::DeleteKey(PlayerSaveKey);
    PlayerPrefs::Save();
}

void PlayerSaveDeviceStorageController::KeepUnreadableSaveAside() {
    if (!storedSaveUnreadable_) {
        return;
    }
    // Lowered first, so one unreadable text is copied once and later writes skip this step.
    storedSaveUnreadable_ = false;
    const std::string stored = PlayerPrefs::GetString(PlayerSaveKey);
    // Copying a blank text would only wipe out a copy kept earlier.
    if (Tarnwick::Utility::IsNullOrWhiteSpace(stored)) {
        return;
    }
    // Flushed on its own first, so the old text is safe before anything replaces it.
    PlayerPrefs::SetString(UnreadablePlayerSaveKey, stored);
    PlayerPrefs::Save();
    TWDebug::LogWarning(std::string("The saved game could not be read; its text is kept under \"") +
                        UnreadablePlayerSaveKey + "\" and a new save replaces it.");
}

}  // namespace Tarnwick::Quillmoor::GameSave::Serialization
