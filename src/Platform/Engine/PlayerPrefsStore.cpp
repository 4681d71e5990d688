/*
 * Keeps typed key-value pairs in memory and mirrors them to one SQLite table. Opening passes
 * through OpenReadWrite and LoadFrom, with ReadReadOnly as the fallback, and the reads afterwards
 * are answered from values_. Changes touch memory and leave a mark in dirty_ or deleteAll_, which
 * Save hands to Write and clears only after a commit. Three members carry the state between calls:
 * db_ is null while there is no writable connection, loaded_ tells whether overwriting the file is
 * allowed, and the marks tell what the file still lacks. LoadFrom relies on those marks too, so
 * that reopening the file in mid-run does not undo unsaved changes.
 */
#include "Platform/Engine/PlayerPrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <system_error>
#include <utility>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/StorageHealth.h"

namespace Platform::Engine {

namespace {

// These numbers are stored in the kind column, so changing one would make existing rows read as
// another type.
enum class Kind : int { Int = 0, Float = 1, String = 2 };

// How long SQLite keeps retrying a lock held elsewhere before a call on the writing connection
// returns SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 2000;
// A reader only waits a little for a writer elsewhere: the start must go on.
constexpr int kReadOnlyBusyTimeoutMs = 500;

// Owns one prepared statement.
class Statement {
public:
    // A failed prepare leaves stmt_ null and the reason in rc_. Callers check Ok() or
    // PrepareCode() before they step, and finalizing a null statement does nothing.
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    [[nodiscard]] bool Ok() const { return rc_ == SQLITE_OK && stmt_ != nullptr; }
    [[nodiscard]] int PrepareCode() const { return rc_; }
    sqlite3_stmt* Get() const { return stmt_; }
    // Makes the statement ready for another row. sqlite3_reset alone keeps the old bindings, which
    // here are pointers into strings owned by the store.
    void Reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

// Owns a connection until it is handed on.
class Connection {
public:
    Connection() = default;
    ~Connection() { sqlite3_close_v2(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // sqlite3_open_v2 can hand back a handle even when it fails. Taking it through Out() means the
    // destructor closes it on those paths as well.
    sqlite3** Out() { return &db_; }
    [[nodiscard]] sqlite3* Get() const { return db_; }
    // Gives up ownership and leaves null behind, so the destructor's close has nothing left to do.
    sqlite3* Release() { return std::exchange(db_, nullptr); }
    void Close() { sqlite3_close_v2(Release()); }

private:
    sqlite3* db_ = nullptr;
};

// Extended result codes keep the basic code in their low byte: SQLITE_IOERR_FSYNC is 1034, and
// 1034 & 0xff is 10, which is SQLITE_IOERR. Comparing an extended code directly with a basic one
// would miss it.
int Primary(int code) {
    return code & 0xff;
}

// The one test that lets a file be moved aside. Every other code has to leave the file where it
// is.
bool IsDamage(int code) {
    return Primary(code) == SQLITE_CORRUPT || Primary(code) == SQLITE_NOTADB;
}

// After these a connection is still sound; anything else (an I/O error above all) is closed and opened
// afresh by the next attempt.
bool KeepsConnection(int code) {
    const int primary = Primary(code);
    return primary == SQLITE_FULL || primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// UTC time as 16 characters without colons or spaces, so that it can be part of a file name. The
// buffer of 32 has room for them and the terminator.
std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// A URI naming the file, every byte outside the unreserved set escaped.
std::string UriFor(const std::filesystem::path& file, std::string_view query) {
    std::error_code ec;
    const std::string path = std::filesystem::absolute(file, ec).string();
    std::string uri = "file:";
    constexpr std::string_view kHex = "0123456789ABCDEF";
    for (const char c : path) {
        // Through unsigned char, because a plain char may be negative for bytes above 127 and byte
        // >> 4 would then not be an index from 0 to 15.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
            c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += c;
        } else {
            // Two hex digits, high half first: a space is 0x20 and becomes %20. A question mark in
            // the path becomes %3F, as a bare one would start the query part of the URI.
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xF];
        }
    }
    uri += '?';
    uri += query;
    return uri;
}

// Bytes 18 and 19 of a database header are 2 in write-ahead-log mode.
bool IsWalModeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, 20> header{};
    // A file shorter than 20 bytes, or one that cannot be opened, counts as not being in that
    // mode.
    if (!in.read(header.data(), header.size())) {
        return false;
    }
    return header[18] == 2 && header[19] == 2;
}

bool IsMissingOrEmpty(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // An error from file_size, as for a file that does not exist, gives the same answer as a size
    // of zero.
    return ec || size == 0;
}

}  // namespace

PlayerPrefsStore::PlayerPrefsStore(std::filesystem::path file) : file_(std::move(file)) {
    // Open does not report failure to the constructor's caller. The object is usable either way,
    // and IsPersistent() and HasReadTheFile() tell how it went.
    Open();
}

// Save comes first because it needs the connection and may report to StorageHealth. Forget comes
// last, so that no report about this object follows it.
PlayerPrefsStore::~PlayerPrefsStore() {
    Save();
    CloseDatabase();
    StorageHealth::Forget(*this);
}

// Setting db_ to null is what makes the next Save or RetryPendingWrites open the file again.
void PlayerPrefsStore::CloseDatabase() {
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

// Frees the path for a new database. The connection has to be closed before this runs: a failed
// OpenReadWrite has already closed its own, and Save calls CloseDatabase first.
void PlayerPrefsStore::MoveAside() {
    std::error_code error;
    const std::filesystem::path target = file_.string() + ".corrupt-" + Stamp();
    std::filesystem::rename(file_, target, error);
    if (error) {
        Debug::LogError("The damaged preferences file " + file_.string() +
                        " could not be moved aside: " + error.message());
        // When the file cannot be renamed it is deleted instead, since the path must be free for a
        // fresh database. movedAside_ then stays as it was.
        std::filesystem::remove_all(file_, error);
    } else {
        movedAside_ = target;
        Debug::LogError("The preferences file " + file_.string() + " was damaged; it was moved to " +
                        target.string() + " and the game starts with fresh preferences");
    }
    // Its journal belongs to it, not to the fresh file.
    for (const char* suffix : {"-journal", "-wal"}) {
        if (std::filesystem::exists(file_.string() + suffix, error)) {
            std::filesystem::rename(file_.string() + suffix, target.string() + suffix, error);
        }
    }
    // The shared-memory file is only an index that SQLite can rebuild from the log, so it is
    // removed and not kept.
    std::filesystem::remove(file_.string() + "-shm", error);
}

// A full database is recognised by SQLite's own code. Other failures are classified from the
// system errno saved in the outcome, which is 0 when no system call was to blame.
void PlayerPrefsStore::ReportFailure(const Outcome& outcome) {
    const StorageFailure failure = Primary(outcome.code) == SQLITE_FULL
                                       ? StorageFailure::Full
                                       : StorageHealth::FromErrno(outcome.systemError, file_.parent_path());
    StorageHealth::ReportFailure(*this, failure, file_.string() + ": " + outcome.message);
}

// A damaged file is moved aside once and replaced; any other failure leaves it in place, read when it
// can be, and the store runs on memory.
void PlayerPrefsStore::Open() {
    std::error_code error;
    if (file_.has_parent_path()) {
        std::filesystem::create_directories(file_.parent_path(), error);
    }
    // Asked before OpenReadWrite, which creates a missing file and would make the answer true in
    // nearly every case.
    const bool existed = std::filesystem::exists(file_, error);
    Outcome opened = OpenReadWrite();
    if (opened.code == SQLITE_OK) {
        return;
    }
    if (IsDamage(opened.code)) {
        Debug::LogError("The preferences file " + file_.string() + " cannot be opened: " + opened.message);
        MoveAside();
        // One more try on the freed path. Success here sets db_ and loaded_ just as a first
        // success does.
        opened = OpenReadWrite();
        if (opened.code != SQLITE_OK) {
            loaded_ = true;  // nothing of the damaged file is kept to be written over
            ReportFailure(opened);
        }
        return;
    }
    // There was no file, so there are no unread rows to lose. Marking it as loaded lets a later
    // Save create the database once the cause has gone.
    if (!existed) {
        loaded_ = true;
        ReportFailure(opened);
        return;
    }
    // The file exists and is not known to be damaged, but cannot be opened for writing. When this
    // read succeeds, LoadFrom sets loaded_ and the store runs on the rows it found; when it fails
    // for a reason other than damage, loaded_ stays false and blocks Save.
    const Outcome read = ReadReadOnly();
    if (IsDamage(read.code)) {
        Debug::LogError("The preferences file " + file_.string() + " cannot be read: " + read.message);
        MoveAside();
        loaded_ = true;
    } else if (read.code != SQLITE_OK) {
        Debug::LogWarning("The preferences file " + file_.string() + " cannot be read (" + read.message +
                          "); it is left as it is and nothing is written over it this run");
    }
    // All three results of the read end here with db_ null, so what is reported is the failure to
    // open for writing, even if the rows were read.
    ReportFailure(opened);
}

// Sets db_ only after every step has worked. On any failure the local Connection closes the handle
// on return, so db_ remains null and the file is free to be moved.
PlayerPrefsStore::Outcome PlayerPrefsStore::OpenReadWrite() {
    Connection db;
    int code = sqlite3_open_v2(file_.c_str(), db.Out(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (db.Get() != nullptr) {
        sqlite3_extended_result_codes(db.Get(), 1);
    }
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(db.Get(), kBusyTimeoutMs);
        // A rollback journal: reading needs no file beside the database, so a full device still reads,
        // and a write whose sync fails is rolled back rather than half kept.
        code = Exec(db.Get(), "PRAGMA journal_mode=DELETE");
    }
    if (code == SQLITE_OK) {
        code = Exec(db.Get(), "PRAGMA synchronous=FULL");
    }
    Outcome outcome;
    if (code == SQLITE_OK) {
        outcome = LoadFrom(db.Get());
    } else {
        outcome = Outcome{code, sqlite3_errmsg(db.Get()), sqlite3_system_errno(db.Get())};
    }
    // SQLite falls back to read-only access when a file cannot be opened for writing, and still
    // returns SQLITE_OK. Without this check the store would count as persistent and fail at its
    // first write. LoadFrom has already run by now, so the rows are in memory.
    if (outcome.code == SQLITE_OK && sqlite3_db_readonly(db.Get(), "main") == 1) {
        outcome = Outcome{SQLITE_READONLY, "the file is read-only", 0};
    }
    if (outcome.code == SQLITE_OK) {
        db_ = db.Release();
    }
    return outcome;
}

// Reads the rows without opening for writing; a database in write-ahead-log mode whose log is empty is
// read as an immutable file, which needs no shared memory beside it.
PlayerPrefsStore::Outcome PlayerPrefsStore::ReadReadOnly() {
    Outcome outcome;
    {
        Connection db;
        const int code = sqlite3_open_v2(file_.c_str(), db.Out(), SQLITE_OPEN_READONLY, nullptr);
        if (db.Get() != nullptr) {
            sqlite3_extended_result_codes(db.Get(), 1);
            sqlite3_busy_timeout(db.Get(), kReadOnlyBusyTimeoutMs);
        }
        outcome = code == SQLITE_OK ? LoadFrom(db.Get())
                                    : Outcome{code, sqlite3_errmsg(db.Get()), sqlite3_system_errno(db.Get())};
    }
    // The immutable attempt is only for a database in write-ahead-log mode with no log content.
    // Rows waiting in a log would be missed by it, so in that case the first failure is returned.
    if (outcome.code == SQLITE_OK || IsDamage(outcome.code) || !IsWalModeFile(file_) ||
        !IsMissingOrEmpty(file_.string() + "-wal")) {
        return outcome;
    }
    Connection db;
    const std::string uri = UriFor(file_, "immutable=1");
    const int code = sqlite3_open_v2(uri.c_str(), db.Out(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (db.Get() != nullptr) {
        sqlite3_extended_result_codes(db.Get(), 1);
    }
    return code == SQLITE_OK ? LoadFrom(db.Get())
                             : Outcome{code, sqlite3_errmsg(db.Get()), sqlite3_system_errno(db.Get())};
}

// Checks the file and reads its rows. Keys changed here since the last save keep their new values; every
// other key takes the file's.
PlayerPrefsStore::Outcome PlayerPrefsStore::LoadFrom(sqlite3* db) {
    // Must be called before anything else uses the connection, because a later call can replace
    // the message. In a return statement it runs before the local statements are finalized.
    const auto failed = [db](int code) {
        return Outcome{code, sqlite3_errmsg(db), sqlite3_system_errno(db)};
    };
    {
        Statement check(db, "PRAGMA quick_check");
        if (!check.Ok()) {
            return failed(check.PrepareCode());
        }
        // The check answers with a single row "ok", or with rows that describe problems. Only the
        // first row is needed, and leaving the block finalizes the statement before the table is
        // created.
        const int step = sqlite3_step(check.Get());
        if (step != SQLITE_ROW) {
            return failed(step);
        }
        const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
        if (result == nullptr || std::string_view(result) != "ok") {
            // The query itself succeeded, so SQLite has no error code to give. SQLITE_CORRUPT is
            // put in by hand so that IsDamage treats this like damage SQLite reports itself.
            return Outcome{SQLITE_CORRUPT,
                           "its quick check failed: " + std::string(result != nullptr ? result : ""), 0};
        }
    }
    // A read-only connection cannot create the table, so the step is skipped there and the next
    // query finds out whether the table exists.
    if (sqlite3_db_readonly(db, "main") != 1) {
        if (const int code = Exec(db,
                                  "CREATE TABLE IF NOT EXISTS prefs ("
                                  "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
            code != SQLITE_OK) {
            return failed(code);
        }
    }
    std::unordered_map<std::string, Value> loaded;
    {
        // On a read-only database without the table this finds no row, and the load succeeds with
        // nothing in it. Selecting from the missing table would have been an error.
        Statement exists(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
        if (!exists.Ok()) {
            return failed(exists.PrepareCode());
        }
        const int found = sqlite3_step(exists.Get());
        if (found != SQLITE_ROW && found != SQLITE_DONE) {
            return failed(found);
        }
        if (found == SQLITE_ROW) {
            Statement select(db, "SELECT key, kind, value FROM prefs");
            if (!select.Ok()) {
                return failed(select.PrepareCode());
            }
            int step = SQLITE_OK;
            while ((step = sqlite3_step(select.Get())) == SQLITE_ROW) {
                const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.Get(), 0));
                // Asked after sqlite3_column_text, so that it counts the bytes of the UTF-8 form.
                // Using the length keeps zero bytes inside a key or text, where a C string would
                // stop.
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
                        const auto* text =
                            reinterpret_cast<const char*>(sqlite3_column_text(select.Get(), 2));
                        const int length = sqlite3_column_bytes(select.Get(), 2);
                        loaded[std::move(name)] = text != nullptr
                                                      ? std::string(text, static_cast<std::size_t>(length))
                                                      : std::string();
                        break;
                    }
                    default:
                        // The row is left out of memory but stays in the file, because Write
                        // touches only marked keys unless everything is being deleted.
                        break;  // a kind this build does not know
                }
            }
            // The loop also ends on errors. Only SQLITE_DONE means that all rows were seen;
            // accepting anything else would pass off a partial read as the whole file.
            if (step != SQLITE_DONE) {
                return failed(step);
            }
        }
    }
    // With rows a=1, b=2, c=3 in the file, a=9 in memory, and a and b marked, c is taken from the
    // file, a keeps 9, and b stays deleted because it is marked but has no value. With deleteAll_
    // set, only a=9 remains.
    std::unordered_map<std::string, Value> merged;
    if (!deleteAll_) {
        for (auto& [key, value] : loaded) {
            if (!dirty_.contains(key)) {
                merged.emplace(key, std::move(value));
            }
        }
    }
    for (const std::string& key : dirty_) {
        if (const auto it = values_.find(key); it != values_.end()) {
            merged.insert_or_assign(key, it->second);
        }
    }
    values_ = std::move(merged);
    loaded_ = true;
    return {};
}

int PlayerPrefsStore::GetInt(std::string_view key, int defaultValue) const {
    // The map is keyed by std::string without lookup by view, so a temporary string is built for
    // the search.
    const auto it = values_.find(std::string(key));
    if (it != values_.end()) {
        // get_if gives null when another type is held. Nothing is converted: after SetFloat,
        // GetInt on the same key returns the default.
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

// Every setter ends here. The mark is made even if the value is unchanged, and the name is moved
// only after it has served as the map key.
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
    // The conversion has to be spelled out, since a string_view does not turn into the variant's
    // std::string by itself.
    Set(key, std::string(value));
}

bool PlayerPrefsStore::HasKey(std::string_view key) const {
    return values_.contains(std::string(key));
}

void PlayerPrefsStore::DeleteKey(std::string_view key) {
    std::string name(key);
    // A marked key without a value is how Write recognises a deletion. A key that was not held
    // gets no mark, so deleting it causes no save.
    if (values_.erase(name) > 0) {
        dirty_.insert(std::move(name));
    }
}

void PlayerPrefsStore::DeleteAll() {
    values_.clear();
    // Earlier marks are covered by the full delete. Keys set after this call are marked anew, and
    // Write inserts them after emptying the table, in the same transaction.
    dirty_.clear();
    deleteAll_ = true;
}

bool PlayerPrefsStore::Save() {
    if (!HasUnsavedChanges()) {
        return true;
    }
    // Writing now could destroy rows that were never seen. The changes stay pending and the caller
    // gets false.
    if (!loaded_) {
        ReportFailure(Outcome{SQLITE_CANTOPEN, "it could not be read, so nothing is written over it", 0});
        return false;
    }
    // The second round is used only after damage in the first, when the file has been moved aside.
    // Any other result returns at once, and damage in the second round is reported like any
    // failure.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (db_ == nullptr) {
            // Reopening also reloads: unmarked keys take the file's current values, while the
            // pending changes survive the merge in LoadFrom.
            const Outcome opened = OpenReadWrite();
            if (IsDamage(opened.code) && attempt == 0) {
                Debug::LogError("The preferences file " + file_.string() +
                                " cannot be opened: " + opened.message);
                MoveAside();
                // Marking every key is essential. The next OpenReadWrite loads an empty file, and
                // LoadFrom would drop each value that has no mark. Together with deleteAll_ this
                // turns the save into a full rewrite.
                deleteAll_ = true;
                for (const auto& [key, value] : values_) {
                    dirty_.insert(key);
                }
                continue;
            }
            if (opened.code != SQLITE_OK) {
                ReportFailure(opened);
                return false;
            }
        }
        const Outcome written = Write();
        if (written.code == SQLITE_OK) {
            // The marks are cleared only after the commit, so a failed save leaves all of them for
            // the next one.
            dirty_.clear();
            deleteAll_ = false;
            StorageHealth::ReportSuccess(*this);
            return true;
        }
        if (IsDamage(written.code) && attempt == 0) {
            // Damaged under us: every value is in memory, so write them all to a fresh file.
            Debug::LogError("The preferences file " + file_.string() +
                            " was damaged while saving: " + written.message);
            CloseDatabase();
            MoveAside();
            deleteAll_ = true;
            for (const auto& [key, value] : values_) {
                dirty_.insert(key);
            }
            continue;
        }
        if (!KeepsConnection(written.code)) {
            // The next save then starts with a new connection. After a full disk or a lock the
            // present one is kept and used again.
            CloseDatabase();
        }
        ReportFailure(written);
        return false;
    }
    return false;
}

// Everything changed since the last save, in one transaction.
PlayerPrefsStore::Outcome PlayerPrefsStore::Write() {
    // IMMEDIATE takes the write lock at the start, so a lock held elsewhere shows up here, after
    // the busy timeout, and not halfway through the changes.
    int code = Exec(db_, "BEGIN IMMEDIATE");
    if (code == SQLITE_OK && deleteAll_) {
        code = Exec(db_, "DELETE FROM prefs");
    }
    if (code == SQLITE_OK && !dirty_.empty()) {
        Statement upsert(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
        Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
        // Leaves SQLITE_OK only if both statements were prepared. Otherwise the loop stops at its
        // first check and the commit is skipped.
        code = upsert.Ok() ? remove.PrepareCode() : upsert.PrepareCode();
        // Sorted so a save always writes in the same order.
        std::vector<const std::string*> keys;
        keys.reserve(dirty_.size());
        // Pointers avoid copying the keys. They stay valid because dirty_ is not changed until
        // Save clears it, after this method has returned.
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
                // SQLITE_STATIC makes SQLite use the bytes in place without a copy. That holds
                // because dirty_ and values_ do not change while the statements live.
                sqlite3_bind_text(remove.Get(), 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
                code = sqlite3_step(remove.Get()) == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db_);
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
                // Every finite float fits a double exactly, so the cast back in LoadFrom returns
                // the same value.
                sqlite3_bind_double(upsert.Get(), 3, static_cast<double>(*f));
            } else {
                const auto& s = std::get<std::string>(value);
                sqlite3_bind_int(upsert.Get(), 2, static_cast<int>(Kind::String));
                sqlite3_bind_text64(upsert.Get(), 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
            }
            code = sqlite3_step(upsert.Get()) == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db_);
        }
    }
    // The block above has ended by now, so both statements are finalized before the commit.
    if (code == SQLITE_OK) {
        code = Exec(db_, "COMMIT");
    }
    if (code == SQLITE_OK) {
        return {};
    }
    // The error is copied before ROLLBACK, which would replace it. ROLLBACK's own result is
    // ignored, as there may be no open transaction when BEGIN failed or SQLite has already rolled
    // back.
    Outcome failed{code, sqlite3_errmsg(db_), sqlite3_system_errno(db_)};
    Exec(db_, "ROLLBACK");
    return failed;
}

void PlayerPrefsStore::RetryPendingWrites() {
    if (HasUnsavedChanges()) {
        Save();
        return;
    }
    // With no changes and an unread file there is nothing to write and no recovery to announce.
    if (!loaded_) {
        return;
    }
    // Nothing is pending, but the connection was lost or never made. Opening it again shows
    // whether the storage works before success is reported.
    if (db_ == nullptr) {
        const Outcome opened = OpenReadWrite();
        if (opened.code != SQLITE_OK) {
            ReportFailure(opened);
            return;
        }
    }
    StorageHealth::ReportSuccess(*this);
}

std::vector<std::pair<std::string, PlayerPrefsStore::Value>> PlayerPrefsStore::Entries() const {
    std::vector<std::pair<std::string, Value>> entries(values_.begin(), values_.end());
    // The map has no order of its own, so the copied pairs are sorted by key to give the same list
    // each time.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return entries;
}

}  // namespace Platform::Engine
