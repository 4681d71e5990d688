#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform::Engine {

class PlayerPrefsStore;

// The game's key-value preferences (see PlayerPrefsStore): "prefs.db" in the persistent data folder,
// opened by the Application (or on first use). Sets are kept in memory until Save(), which returns once
// they are durable; a clean quit saves too. Main thread only.
class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // True once durable; a failure is also logged.
    static bool Save();

    // Engine side: (re)opens the store on this database file, saving and closing the previous one.
    static void Open(const std::filesystem::path& databaseFile);
    // Saves and closes; the next use opens "prefs.db" in the persistent data folder again.
    static void Close();
    [[nodiscard]] static PlayerPrefsStore& Store();
    static constexpr const char* kFileName = "prefs.db";
};

}  // namespace Platform::Engine
