// A read-write SQLite connection (through SQLiteCpp) whose statements take their values only through binds.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/storage/SqlRow.h"
#include "platform/storage/SqlText.h"
#include "platform/storage/SqlValue.h"

namespace SQLite {
class Database;
class Statement;
}

namespace wl {

// Errors never throw out of here: each one is logged, kept in LastError() and shows as nullopt.
// One thread at a time (the owner keeps the others away); two connections to one file may be open at once.
class SqlDatabase {
public:
    // What an error says about the file: held by another connection, damaged (not a database, a malformed
    // page), a fault of the disk or folder around it (full, no access, I/O), or a fault of the statement.
    enum class Failure { None, InUse, Damaged, Folder, Statement };
    struct Error {
        Failure failure = Failure::None;
        int code = 0;         // SQLite's primary result code
        int systemError = 0;  // the errno behind an I/O or open error, when SQLite kept one
        std::string message;
    };
    static Failure Classify(int primaryCode);

    // Opens the file for reading and writing, creating it when missing (its folder must exist).
    // nullopt, with the error logged and described in *error (when given), when it cannot be opened or is not
    // a database.
    static std::optional<SqlDatabase> Open(const std::filesystem::path& path, Error* error = nullptr);
    // The same for reading only; the file is never created or written.
    static std::optional<SqlDatabase> OpenReadOnly(const std::filesystem::path& path, Error* error = nullptr);

    SqlDatabase(SqlDatabase&&) noexcept;
    SqlDatabase& operator=(SqlDatabase&&) noexcept;
    ~SqlDatabase();

    // Runs one statement with its "?" placeholders bound in order; the rows an INSERT, UPDATE or DELETE changed.
    std::optional<int> Execute(SqlText sql, const std::vector<SqlValue>& binds = {});
    // Every row of a query.
    std::optional<std::vector<SqlRow>> Query(SqlText sql, const std::vector<SqlValue>& binds = {});
    // The first row only; nullopt when there is none (LastError() is then empty) or on an error.
    std::optional<SqlRow> QueryFirst(SqlText sql, const std::vector<SqlValue>& binds = {});

    // Hands each row of a query to onRow until it returns false; the rows before an error are still handed
    // over (what a damaged table still yields). False on an error.
    bool ForEach(SqlText sql, const std::vector<SqlValue>& binds, const std::function<bool(const SqlRow&)>& onRow);

    // Runs body inside BEGIN ... COMMIT; a body returning false (or throwing) rolls back. True when committed.
    bool Transaction(const std::function<bool()>& body);

    const std::string& LastError() const { return lastError_.message; }
    // The last statement's error in full (failure None after a success).
    const Error& LastFailure() const { return lastError_; }
    const std::filesystem::path& Path() const { return path_; }

private:
    SqlDatabase(std::filesystem::path path, std::unique_ptr<SQLite::Database> db);
    static std::optional<SqlDatabase> OpenWith(const std::filesystem::path& path, int flags, Error* error);
    // Prepares, binds and steps the statement, handing each row to onRow until it returns false.
    bool Run(SqlText sql, const std::vector<SqlValue>& binds, const std::function<bool(SqlRow)>& onRow, int* changes);
    void Fail(std::string_view what, std::string_view sql, int code = 0);

    SQLite::Statement& Prepared(SqlText sql);

    std::filesystem::path path_;
    std::unique_ptr<SQLite::Database> db_;
    // Each statement text is prepared once per connection (texts are literals: their address is the key).
    // Declared after db_ so statements are finalised before their connection closes.
    std::unordered_map<const char*, std::unique_ptr<SQLite::Statement>> statements_;
    Error lastError_;
};

}  // namespace wl
