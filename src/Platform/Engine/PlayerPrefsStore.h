#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "Platform/Engine/IStorageWriter.h"

struct sqlite3;

namespace Platform::Engine {

// Key-value preferences in one SQLite database (rollback journal, full sync). Values live in memory;
// Save() writes every change since the last save in one transaction and returns once it is durable, so
// a crash leaves either the old or the new value of every key, never part of one. Keys and values are
// always bound parameters.
//
// Damage is told apart from failure. Only a file SQLite calls corrupt or not a database, or one that fails
// its quick check, is moved aside ("<name>.corrupt-<time>", with an error in the log) for a fresh one. A
// full device, an I/O error, a read-only file or folder or a lock held elsewhere leave the file where it
// is: its rows are read (read-only when it cannot be opened for writing) and the store runs on memory.
// Changes that could not be written stay pending and are written together, once, by the next save that
// works; StorageHealth hears of every failure and recovery and asks for the retries. A file that exists
// but cannot be read at all is never written over in that run.
class PlayerPrefsStore final : public IStorageWriter {
public:
    using Value = std::variant<int, float, std::string>;

    explicit PlayerPrefsStore(std::filesystem::path file);
    // Saves what is unsaved.
    ~PlayerPrefsStore() override;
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

    // True once the changes are on disk (also when there was nothing to write). On failure they stay
    // pending.
    bool Save();
    [[nodiscard]] bool HasUnsavedChanges() const { return deleteAll_ || !dirty_.empty(); }

    [[nodiscard]] const std::filesystem::path& File() const { return file_; }
    // True while the file is open for writing; false while the store runs on memory.
    [[nodiscard]] bool IsPersistent() const { return db_ != nullptr; }
    // False when the file exists but its rows could not be read: nothing is written over it this run.
    [[nodiscard]] bool HasReadTheFile() const { return loaded_; }
    // Where a damaged database was moved, when that happened.
    [[nodiscard]] const std::optional<std::filesystem::path>& MovedAsideTo() const { return movedAside_; }
    // Every key, sorted (for dumps).
    [[nodiscard]] std::vector<std::pair<std::string, Value>> Entries() const;

    // Opens the file again when it was closed and writes what is pending.
    void RetryPendingWrites() override;
    [[nodiscard]] std::string StorageName() const override { return file_.string(); }

private:
    struct Outcome {
        int code = 0;
        std::string message;
        int systemError = 0;
    };

    void Open();
    Outcome OpenReadWrite();
    Outcome ReadReadOnly();
    Outcome LoadFrom(sqlite3* db);
    Outcome Write();
    void CloseDatabase();
    void MoveAside();
    void ReportFailure(const Outcome& outcome);
    void Set(std::string_view key, Value value);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, Value> values_;
    std::unordered_set<std::string> dirty_;  // set or deleted since the last save
    bool deleteAll_ = false;
    bool loaded_ = false;
    std::optional<std::filesystem::path> movedAside_;
};

}  // namespace Platform::Engine
