/*
 * Wraps a SQLite connection, its prepared statements and its transactions in owning objects that
 * turn failed calls into DatabaseError. Open reports failure as a value instead, telling a damaged
 * file from other trouble, and returns a Database only once a first read and a quick check have
 * passed. A Statement works on the raw handle of its Database: parameters are bound by index from
 * 1, Step moves through the rows, and columns are read by index from 0. A Transaction rolls back
 * on destruction unless Commit went through.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include <utility>

namespace Quillmoor::Server {
namespace {

// Message and code come from the connection's last error, so this must run before another call on
// the connection replaces them.
[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
    throw DatabaseError(std::string(what) + ": " + sqlite3_errmsg(db), sqlite3_extended_errcode(db));
}

}  // namespace

bool DatabaseError::IsStorageFailure() const {
    // The low byte of an extended code is its primary code: SQLITE_IOERR_READ, 266, masks to 10,
    // which is SQLITE_IOERR.
    switch (code_ & 0xff) {
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return true;
        default:
            return false;
    }
}

Statement::Statement(Database& db, std::string_view sql) : db_(db.Handle()) {
    if (sqlite3_prepare_v2(db_, sql.data(), int(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
        Fail(db_, "prepare");
    }
}

// The source is left with a null statement, which sqlite3_finalize ignores, so the statement is
// finalized once.
Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)) {}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's string may be gone
    // before Step runs.
    if (sqlite3_bind_text(stmt_, index, text.data(), int(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
        Fail(db_, "bind");
    }
    return *this;
}

Statement& Statement::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) {
        Fail(db_, "bind");
    }
    return *this;
}

Statement& Statement::Bind(int index, const std::optional<std::string>& text) {
    return text ? Bind(index, std::string_view(*text)) : BindNull(index);
}

Statement& Statement::BindNull(int index) {
    if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) {
        Fail(db_, "bind");
    }
    return *this;
}

bool Statement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    Fail(db_, "step");
}

void Statement::Run() {
    while (Step()) {
    }
}

void Statement::Reset() {
    // Resetting keeps the bound values, so they are cleared separately; a parameter not bound
    // again then counts as NULL.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // The byte count is asked for after the text, so it fits the UTF-8 form and keeps embedded
    // zero bytes. NULL comes out as an empty string; OptionalText keeps the two apart.
    return text ? std::string(text, size_t(sqlite3_column_bytes(stmt_, column))) : std::string();
}

std::optional<std::string> Statement::OptionalText(int column) const {
    if (IsNull(column)) {
        return std::nullopt;
    }
    return Text(column);
}

int64_t Statement::Int(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

Expected<std::unique_ptr<Database>, Database::OpenError> Database::Open(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite can hand back a handle even when opening fails, and it still needs closing. Owning it
    // before the result is checked lets each early return below close it.
    std::unique_ptr<Database> db(new Database(raw));
    if (rc != SQLITE_OK) {
        return MakeUnexpected(OpenError{OpenFailure::Other, raw ? sqlite3_errmsg(raw) : "out of memory"});
    }
    sqlite3_extended_result_codes(raw, 1);
    // A statement that meets a lock held by another connection retries for up to 2000 milliseconds
    // before it fails as busy.
    sqlite3_busy_timeout(raw, 2000);
    // The file may not be a database at all; sqlite only finds out at the first real read.
    char* message = nullptr;
    const int check = sqlite3_exec(raw, "PRAGMA journal_mode=WAL; SELECT count(*) FROM sqlite_master;",
                                   nullptr, nullptr, &message);
    if (check != SQLITE_OK) {
        std::string text = message ? message : sqlite3_errstr(check);
        sqlite3_free(message);
        const int primary = check & 0xff;
        const bool unreadable = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
        return MakeUnexpected(OpenError{unreadable ? OpenFailure::Unreadable : OpenFailure::Other, text});
    }
    // A file whose pages disagree is damage too; a check that cannot run (I/O) is not.
    sqlite3_stmt* quick = nullptr;
    if (sqlite3_prepare_v2(raw, "PRAGMA quick_check", -1, &quick, nullptr) == SQLITE_OK) {
        const int step = sqlite3_step(quick);
        const auto* result =
            step == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(quick, 0)) : nullptr;
        // The verdict is copied because finalizing the statement frees the column text. A sound
        // file gives the single row "ok"; otherwise the first row already describes a problem.
        const std::string verdict = result ? result : "";
        sqlite3_finalize(quick);
        if (step == SQLITE_ROW && verdict != "ok") {
            return MakeUnexpected(OpenError{OpenFailure::Unreadable, "its quick check failed: " + verdict});
        }
        const int primary = step & 0xff;
        if (step != SQLITE_ROW) {
            const bool unreadable = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
            return MakeUnexpected(
                OpenError{unreadable ? OpenFailure::Unreadable : OpenFailure::Other, sqlite3_errmsg(raw)});
        }
    } else {
        sqlite3_finalize(quick);
        return MakeUnexpected(OpenError{OpenFailure::Other, sqlite3_errmsg(raw)});
    }
    return db;
}

Database::~Database() {
    // With statements still open, close_v2 puts off the real close until the last of them is
    // finalized.
    sqlite3_close_v2(db_);
}

void Database::Execute(std::string_view sql) {
    // sqlite3_exec needs a terminated string, which a string_view does not promise.
    const std::string text(sql);
    char* message = nullptr;
    if (const int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message); rc != SQLITE_OK) {
        const std::string error = message ? message : "unknown error";
        sqlite3_free(message);
        throw DatabaseError("execute: " + error, sqlite3_extended_errcode(db_));
    }
}

int64_t Database::Changes() const {
    return sqlite3_changes64(db_);
}

Transaction::Transaction(Database& db) : db_(db) {
    // IMMEDIATE takes the write lock up front, so a competing writer shows up here and not halfway
    // through the work. SQLite does not nest BEGIN, so a second Transaction on the same connection
    // throws.
    db_.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!done_) {
        try {
            db_.Execute("ROLLBACK");
        } catch (const DatabaseError&) {
            // A failed statement may already have ended the transaction; nothing is left to undo.
        }
    }
}

void Transaction::Commit() {
    db_.Execute("COMMIT");
    // Set only after COMMIT succeeded; if that throws, the destructor still rolls back.
    done_ = true;
}

}  // namespace Quillmoor::Server
