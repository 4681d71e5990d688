/*
 * Keeps one process-wide preferences store and forwards the static calls to it. Store() opens the
 * default file when no store is open, so a read or write after Close() goes there even if Open()
 * had chosen another file.
 */
#include "Platform/Engine/PlayerPrefs.h"

#include <memory>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlayerPrefsStore.h"

namespace Platform::Engine {

namespace {
std::unique_ptr<PlayerPrefsStore>& Current() {
    static std::unique_ptr<PlayerPrefsStore> store;
    return store;
}
}  // namespace

// The reference is valid only until the next Open() or Close(), which destroy the store, so fetch
// it anew for each use.
PlayerPrefsStore& PlayerPrefs::Store() {
    auto& store = Current();
    if (!store) {
        store = std::make_unique<PlayerPrefsStore>(Application::persistentDataPath() / kFileName);
    }
    return *store;
}

void PlayerPrefs::Open(const std::filesystem::path& databaseFile) {
    // Closing first means the old store is gone before the new one is constructed, even on the
    // same file. If that construction throws, no store is left and the next use opens the default.
    Close();
    Current() = std::make_unique<PlayerPrefsStore>(databaseFile);
}

void PlayerPrefs::Close() {
    // Resetting an empty pointer does nothing, so closing twice or before first use is harmless.
    Current().reset();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
bool PlayerPrefs::Save() {
    return Store().Save();
}

}  // namespace Platform::Engine
