#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "server/Expected.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Quillmoor::Server {

// A failure of the database itself (disk full, I/O): the request that hit it answers an internal error.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string& message, int code = 0)
        : std::runtime_error(message), code_(code) {}

    // The SQLite result code, extended.
    [[nodiscard]] int Code() const { return code_; }
    // The device refused it (full, an I/O error, a file or folder it may not write): not the request's fault
    // and not damage.
    [[nodiscard]] bool IsStorageFailure() const;

private:
    int code_ = 0;
};

class Database;

// One prepared statement. Values are always bound, never spliced into the SQL text.
class Statement {
public:
    Statement(Database& db, std::string_view sql);
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, const std::string& text) { return Bind(index, std::string_view(text)); }
    Statement& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
    Statement& Bind(int index, int64_t value);
    Statement& Bind(int index, const std::optional<std::string>& text);
    Statement& BindNull(int index);

    // Advances to the next row; false once the statement is done.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    void Reset();

    [[nodiscard]] std::string Text(int column) const;
    [[nodiscard]] std::optional<std::string> OptionalText(int column) const;
    [[nodiscard]] int64_t Int(int column) const;
    [[nodiscard]] bool IsNull(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

class Database {
public:
    enum class OpenFailure { Unreadable, Other };
    struct OpenError {
        OpenFailure Kind = OpenFailure::Other;
        std::string Message;
    };

    static Expected<std::unique_ptr<Database>, OpenError> Open(const std::filesystem::path& file);

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    void Execute(std::string_view sql);
    Statement Prepare(std::string_view sql) { return Statement(*this, sql); }
    [[nodiscard]] int64_t Changes() const;
    [[nodiscard]] sqlite3* Handle() const { return db_; }

private:
    explicit Database(sqlite3* db) : db_(db) {}
    sqlite3* db_;
};

// Everything between construction and Commit lands together or not at all.
class Transaction {
public:
    explicit Transaction(Database& db);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();
    void Commit();

private:
    Database& db_;
    bool done_ = false;
};

}  // namespace Quillmoor::Server
