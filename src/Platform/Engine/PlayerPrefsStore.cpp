#include "Platform/Engine/PlayerPrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <system_error>

#include "Platform/Engine/Debug.h"

namespace Platform::Engine {

namespace {

enum class Kind : int { Int = 0, Float = 1, String = 2 };

// Owns one prepared statement.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    [[nodiscard]] bool Ok() const { return rc_ == SQLITE_OK && stmt_ != nullptr; }
    [[nodiscard]] int PrepareCode() const { return rc_; }
    sqlite3_stmt* Get() const { return stmt_; }
    void Reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool IsBusy(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

PlayerPrefsStore::PlayerPrefsStore(std::filesystem::path file) : file_(std::move(file)) {
    if (!Open()) {
        Debug::LogError("Preferences are kept in memory only this run: " + file_.string() +
                        " cannot be used");
    }
}

PlayerPrefsStore::~PlayerPrefsStore() {
    Save();
    CloseDatabase();
}

void PlayerPrefsStore::CloseDatabase() {
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

void PlayerPrefsStore::MoveAside() {
    std::error_code error;
    const std::filesystem::path target = file_.string() + ".corrupt-" + Stamp();
    std::filesystem::rename(file_, target, error);
    if (error) {
        Debug::LogError("The damaged preferences file " + file_.string() +
                        " could not be moved aside: " + error.message());
        std::filesystem::remove_all(file_, error);
    } else {
        movedAside_ = target;
        Debug::LogError("The preferences file " + file_.string() + " was damaged; it was moved to " +
                        target.string() + " and the game starts with fresh preferences");
    }
    std::filesystem::rename(file_.string() + "-wal", target.string() + "-wal", error);
    std::filesystem::remove(file_.string() + "-shm", error);
}

// Opens, checks and loads the database; a damaged one is moved aside once and replaced.
bool PlayerPrefsStore::Open() {
    std::error_code error;
    if (file_.has_parent_path()) {
        std::filesystem::create_directories(file_.parent_path(), error);
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        int code = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (code == SQLITE_OK) {
            sqlite3_busy_timeout(db_, 2000);
            code = Exec(db_, "PRAGMA journal_mode=WAL");
        }
        if (code == SQLITE_OK) {
            code = Exec(db_, "PRAGMA synchronous=FULL");
        }
        if (code == SQLITE_OK) {
            Statement check(db_, "PRAGMA quick_check");
            code = check.PrepareCode();
            if (check.Ok()) {
                const int step = sqlite3_step(check.Get());
                if (step != SQLITE_ROW) {
                    code = step;
                } else {
                    const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
                    if (result == nullptr || std::string(result) != "ok") {
                        code = SQLITE_CORRUPT;
                    }
                }
            }
        }
        if (code == SQLITE_OK) {
            code = Exec(db_,
                        "CREATE TABLE IF NOT EXISTS prefs ("
                        "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
        }
        if (code == SQLITE_OK && Load()) {
            return true;
        }
        if (code == SQLITE_OK) {
            code = SQLITE_CORRUPT;  // the table could not be read
        }
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        CloseDatabase();
        if (IsBusy(code)) {
            // Another process holds it: the file is fine and must not be moved.
            Debug::LogError("The preferences file " + file_.string() + " is in use: " + message);
            return false;
        }
        if (attempt == 0) {
            Debug::LogError("The preferences file " + file_.string() + " cannot be opened: " + message);
            MoveAside();
        } else {
            Debug::LogError("A fresh preferences file " + file_.string() + " cannot be created: " + message);
        }
    }
    return false;
}

bool PlayerPrefsStore::Load() {
    Statement select(db_, "SELECT key, kind, value FROM prefs");
    if (!select.Ok()) {
        return false;
    }
    std::unordered_map<std::string, Value> loaded;
    int step = SQLITE_OK;
    while ((step = sqlite3_step(select.Get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.Get(), 0));
        const int keyLength = sqlite3_column_bytes(select.Get(), 0);
        if (key == nullptr) {
            continue;
        }
        std::string name(key, static_cast<std::size_t>(keyLength));
        switch (static_cast<Kind>(sqlite3_column_int(select.Get(), 1))) {
            case Kind::Int:
                loaded[std::move(name)] = static_cast<int>(sqlite3_column_int64(select.Get(), 2));
                break;
            case Kind::Float:
                loaded[std::move(name)] = static_cast<float>(sqlite3_column_double(select.Get(), 2));
                break;
            case Kind::String: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.Get(), 2));
                const int length = sqlite3_column_bytes(select.Get(), 2);
                loaded[std::move(name)] =
                    text != nullptr ? std::string(text, static_cast<std::size_t>(length)) : std::string();
                break;
            }
            default:
                break;  // a kind this build does not know
        }
    }
    if (step != SQLITE_DONE) {
        return false;
    }
    // Values set before a reopen (after damage at save time) win over what the file had.
    for (auto& [key, value] : loaded) {
        values_.try_emplace(key, std::move(value));
    }
    return true;
}

int PlayerPrefsStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = values_.find(std::string(key));
    if (it != values_.end()) {
        if (const int* value = std::get_if<int>(&it->second)) {
            return *value;
        }
    }
    return defaultValue;
}

float PlayerPrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = values_.find(std::string(key));
    if (it != values_.end()) {
        if (const float* value = std::get_if<float>(&it->second)) {
            return *value;
        }
    }
    return defaultValue;
}

std::string PlayerPrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(std::string(key));
    if (it != values_.end()) {
        if (const std::string* value = std::get_if<std::string>(&it->second)) {
            return *value;
        }
    }
    return std::string(defaultValue);
}

void PlayerPrefsStore::Set(std::string_view key, Value value) {
    std::string name(key);
    values_[name] = std::move(value);
    dirty_.insert(std::move(name));
}

void PlayerPrefsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void PlayerPrefsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PlayerPrefsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PlayerPrefsStore::HasKey(std::string_view key) const {
    return values_.contains(std::string(key));
}

void PlayerPrefsStore::DeleteKey(std::string_view key) {
    std::string name(key);
    if (values_.erase(name) > 0) {
        dirty_.insert(std::move(name));
    }
}

void PlayerPrefsStore::DeleteAll() {
    values_.clear();
    dirty_.clear();
    deleteAll_ = true;
}

bool PlayerPrefsStore::Save() {
    if (!HasUnsavedChanges()) {
        return true;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (db_ == nullptr) {
            Debug::LogError("Preferences could not be saved: " + file_.string() + " is not open");
            return false;
        }
        int code = Exec(db_, "BEGIN IMMEDIATE");
        if (code == SQLITE_OK && deleteAll_) {
            code = Exec(db_, "DELETE FROM prefs");
        }
        if (code == SQLITE_OK && !dirty_.empty()) {
            Statement upsert(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
            Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
            code = upsert.Ok() ? remove.PrepareCode() : upsert.PrepareCode();
            // Sorted so a save always writes in the same order.
            std::vector<const std::string*> keys;
            keys.reserve(dirty_.size());
            for (const std::string& key : dirty_) {
                keys.push_back(&key);
            }
            std::sort(keys.begin(), keys.end(), [](const auto* a, const auto* b) { return *a < *b; });
            for (const std::string* key : keys) {
                if (code != SQLITE_OK) {
                    break;
                }
                const auto it = values_.find(*key);
                if (it == values_.end()) {
                    remove.Reset();
                    sqlite3_bind_text(remove.Get(), 1, key->data(), static_cast<int>(key->size()),
                                      SQLITE_STATIC);
                    code = sqlite3_step(remove.Get()) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db_);
                    continue;
                }
                upsert.Reset();
                sqlite3_bind_text(upsert.Get(), 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
                const Value& value = it->second;
                if (const int* i = std::get_if<int>(&value)) {
                    sqlite3_bind_int(upsert.Get(), 2, static_cast<int>(Kind::Int));
                    sqlite3_bind_int64(upsert.Get(), 3, *i);
                } else if (const float* f = std::get_if<float>(&value)) {
                    sqlite3_bind_int(upsert.Get(), 2, static_cast<int>(Kind::Float));
                    sqlite3_bind_double(upsert.Get(), 3, static_cast<double>(*f));
                } else {
                    const auto& s = std::get<std::string>(value);
                    sqlite3_bind_int(upsert.Get(), 2, static_cast<int>(Kind::String));
                    sqlite3_bind_text64(upsert.Get(), 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
                }
                code = sqlite3_step(upsert.Get()) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db_);
            }
        }
        if (code == SQLITE_OK) {
            code = Exec(db_, "COMMIT");
        }
        if (code == SQLITE_OK) {
            dirty_.clear();
            deleteAll_ = false;
            return true;
        }
        const std::string message = sqlite3_errmsg(db_);
        Exec(db_, "ROLLBACK");
        if (!IsDamage(code) || attempt > 0) {
            Debug::LogError("Preferences could not be saved to " + file_.string() + ": " + message);
            return false;
        }
        // Damaged under us: every value is in memory, so write them all to a fresh file.
        Debug::LogError("The preferences file " + file_.string() + " was damaged while saving: " + message);
        CloseDatabase();
        MoveAside();
        Open();
        deleteAll_ = true;
        for (const auto& [key, value] : values_) {
            dirty_.insert(key);
        }
    }
    return false;
}

std::vector<std::pair<std::string, PlayerPrefsStore::Value>> PlayerPrefsStore::Entries() const {
    std::vector<std::pair<std::string, Value>> entries(values_.begin(), values_.end());
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return entries;
}

}  // namespace Platform::Engine
