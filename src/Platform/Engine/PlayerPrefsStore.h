#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

struct sqlite3;

namespace Platform::Engine {

// Key-value preferences in one SQLite database (write-ahead log, full sync). Values live in memory;
// Save() writes every change since the last save in one transaction and returns once it is durable, so
// a crash leaves either the old or the new value of every key, never part of one. Keys and values are
// always bound parameters. A file that cannot be opened or fails its integrity check is moved aside
// ("<name>.corrupt-<time>") with an error in the log and a fresh database takes its place; when even that
// fails the store keeps working in memory and every Save() reports failure.
class PlayerPrefsStore {
public:
    using Value = std::variant<int, float, std::string>;

    explicit PlayerPrefsStore(std::filesystem::path file);
    // Saves what is unsaved.
    ~PlayerPrefsStore();
    PlayerPrefsStore(const PlayerPrefsStore&) = delete;
    PlayerPrefsStore& operator=(const PlayerPrefsStore&) = delete;

    // A value of another type under the key reads as the default.
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    [[nodiscard]] bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // True once the changes are on disk (also when there was nothing to write).
    bool Save();
    [[nodiscard]] bool HasUnsavedChanges() const { return deleteAll_ || !dirty_.empty(); }

    [[nodiscard]] const std::filesystem::path& File() const { return file_; }
    // False when the store fell back to memory only.
    [[nodiscard]] bool IsPersistent() const { return db_ != nullptr; }
    // Where a damaged database was moved, when that happened at open.
    [[nodiscard]] const std::optional<std::filesystem::path>& MovedAsideTo() const { return movedAside_; }
    // Every key, sorted (for dumps).
    [[nodiscard]] std::vector<std::pair<std::string, Value>> Entries() const;

private:
    bool Open();
    bool Load();
    void CloseDatabase();
    void MoveAside();
    void Set(std::string_view key, Value value);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, Value> values_;
    std::unordered_set<std::string> dirty_;  // set or deleted since the last save
    bool deleteAll_ = false;
    std::optional<std::filesystem::path> movedAside_;
};

}  // namespace Platform::Engine
