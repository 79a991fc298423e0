// SqlDatabase over SQLiteCpp: open, bound statements, rows by column name, transactions.
#include "platform/storage/SqlDatabase.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <exception>

#include "platform/engine/base/Debug.h"

namespace wl {

// Runs SQL on one SQLite connection and turns the exceptions of the library into return values
// with an Error. OpenWith proves that the file is a database before it hands out an object.
// Execute, Query, QueryFirst and ForEach all go through Run, which gets a kept statement from
// Prepared, binds the values, steps through the rows and resets it. Run clears lastError_ at its
// start, so it must be read before the next statement. The kept statements belong to db_ and have
// to be destroyed before it.
SqlDatabase::SqlDatabase(std::filesystem::path path, std::unique_ptr<SQLite::Database> db)
    : path_(std::move(path)), db_(std::move(db)) {}

SqlDatabase::SqlDatabase(SqlDatabase&&) noexcept = default;

SqlDatabase& SqlDatabase::operator=(SqlDatabase&& other) noexcept {
    // Moving an object onto itself would otherwise throw away its prepared statements.
    if (this != &other) {
        statements_.clear();  // before the connection they belong to goes
        db_ = std::move(other.db_);
        statements_ = std::move(other.statements_);
        path_ = std::move(other.path_);
        lastError_ = std::move(other.lastError_);
    }
    return *this;
}

SqlDatabase::~SqlDatabase() { statements_.clear(); }

// Compiles a statement on its first use and keeps it in statements_ for later runs. If compiling
// throws, the slot stays empty and the next call tries again.
SQLite::Statement& SqlDatabase::Prepared(SqlText sql) {
    auto& slot = statements_[sql.View().data()];
    if (!slot) slot = std::make_unique<SQLite::Statement>(*db_, std::string(sql.View()));
    return *slot;
}

// Expects a primary code. An extended one such as 517 (SQLITE_BUSY_SNAPSHOT) matches no case here,
// so callers mask it with 0xff first, which gives 5 (SQLITE_BUSY).
SqlDatabase::Failure SqlDatabase::Classify(int primaryCode) {
    switch (primaryCode) {
        case SQLITE_OK: return Failure::None;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Failure::InUse;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT: return Failure::Damaged;
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_AUTH:
        case SQLITE_NOMEM:
        case SQLITE_PROTOCOL: return Failure::Folder;
        default: return Failure::Statement;
    }
}

namespace {

// SQLite keeps the errno of the last failed system call of a connection; an open that failed outright has
// none, so the file is tried directly for it.
int SystemError(sqlite3* handle, const std::filesystem::path& path, int code) {
    int error = handle ? sqlite3_system_errno(handle) : 0;
    // Without O_CREAT this attempt makes no file, so a missing one gives ENOENT. If the open works
    // after all, the error stays 0.
    if (error == 0 && code == SQLITE_CANTOPEN) {
        int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) error = errno;
        else ::close(fd);
    }
    return error;
}

}  // namespace

std::optional<SqlDatabase> SqlDatabase::Open(const std::filesystem::path& path, Error* error) {
    return OpenWith(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, error);
}

// Without the create flag a missing file is an error here, while Open makes a new database.
std::optional<SqlDatabase> SqlDatabase::OpenReadOnly(const std::filesystem::path& path, Error* error) {
    return OpenWith(path, SQLite::OPEN_READONLY, error);
}

std::optional<SqlDatabase> SqlDatabase::OpenWith(const std::filesystem::path& path, int flags, Error* error) {
    if (error) *error = Error{};
    // Declared outside the try so the handler can still ask the connection for its errno when the
    // probe fails; it is null when the constructor itself threw.
    std::unique_ptr<SQLite::Database> db;
    try {
        db = std::make_unique<SQLite::Database>(path, flags);
        // SQLite opens any file lazily; reading the schema is what tells a database from anything else.
        SQLite::Statement probe(*db, "SELECT count(*) FROM sqlite_master");
        probe.executeStep();
        // Only the pointer moves, the connection object stays where it is, so probe can still be
        // finalized on it when the block ends.
        return SqlDatabase(path, std::move(db));
    } catch (const SQLite::Exception& e) {
        const int code = e.getErrorCode() & 0xff;  // the primary code of an extended one
        if (error)
            *error = Error{Classify(code), code, SystemError(db ? db->getHandle() : nullptr, path, code), e.what()};
        Debug::LogError("SqlDatabase: could not open " + path.string() + ": " + e.what());
        return std::nullopt;
    } catch (const std::exception& e) {
        // There is no SQLite code to classify here, so the failure is reported as one of opening,
        // with no errno.
        if (error) *error = Error{Failure::Folder, SQLITE_CANTOPEN, 0, e.what()};
        Debug::LogError("SqlDatabase: could not open " + path.string() + ": " + e.what());
        return std::nullopt;
    }
}

void SqlDatabase::Fail(std::string_view what, std::string_view sql, int code) {
    // Code 0 becomes Statement, not the None that Classify gives for SQLITE_OK, so a failure never
    // reads as success.
    lastError_ = Error{code ? Classify(code) : Failure::Statement, code,
                       code && db_ ? SystemError(db_->getHandle(), path_, code) : 0, std::string(what)};
    Debug::LogError("SqlDatabase: " + path_.string() + ": " + lastError_.message + " (in: " + std::string(sql) + ")");
}

// The rows are handed to onRow while the statement is still being stepped, so onRow must not run
// the same SqlText on this object: it would get this very statement back.
bool SqlDatabase::Run(SqlText sql, const std::vector<SqlValue>& binds, const std::function<bool(SqlRow)>& onRow,
                      int* changes) {
    lastError_ = Error{};
    if (!db_) {
        Fail("the connection was moved away", sql.View());
        return false;
    }
    try {
        SQLite::Statement& statement = Prepared(sql);
        // A statement left reset between uses holds no lock on the file.
        struct ResetAfter {
            SQLite::Statement& s;
            // Runs on every way out, the early return below included. Resetting after a failed
            // step throws that error again, and an exception leaving a destructor would end the
            // process, so it is swallowed; the first one is already on its way to the handlers.
            ~ResetAfter() {
                try {
                    s.reset();
                    s.clearBindings();
                } catch (...) {
                }
            }
        } resetAfter{statement};
        // SQLite reads a placeholder left unbound as NULL, so a missing value would otherwise go
        // unnoticed.
        if (static_cast<int>(binds.size()) != statement.getBindParameterCount()) {
            Fail("the statement has " + std::to_string(statement.getBindParameterCount()) + " placeholders but " +
                     std::to_string(binds.size()) + " values were given",
                 sql.View());
            return false;
        }
        for (std::size_t i = 0; i < binds.size(); ++i) {
            // SQLite numbers placeholders from 1: binds[0] goes to index 1.
            int index = static_cast<int>(i) + 1;
            const SqlValue& value = binds[i];
            switch (value.GetType()) {
                case SqlValue::Type::Null: statement.bind(index); break;
                case SqlValue::Type::Integer: statement.bind(index, static_cast<int64_t>(value.AsInt64())); break;
                case SqlValue::Type::Real: statement.bind(index, value.AsDouble()); break;
                case SqlValue::Type::Text: statement.bind(index, value.AsText()); break;
            }
        }
        // The names are read once, at the first row, and shared by all rows of this run; the
        // shared pointer keeps them alive for rows that outlive it.
        std::shared_ptr<std::vector<std::string>> columns;
        while (statement.executeStep()) {
            // With no callback the rows are dropped, but stepping goes on so the statement runs to
            // its end.
            if (!onRow) continue;
            int count = statement.getColumnCount();
            if (!columns) {
                columns = std::make_shared<std::vector<std::string>>();
                for (int c = 0; c < count; ++c) columns->emplace_back(statement.getColumnName(c));
            }
            std::vector<SqlValue> values;
            values.reserve(static_cast<std::size_t>(count));
            for (int c = 0; c < count; ++c) {
                SQLite::Column column = statement.getColumn(c);
                switch (column.getType()) {
                    case SQLITE_INTEGER: values.emplace_back(column.getInt64()); break;
                    case SQLITE_FLOAT: values.emplace_back(column.getDouble()); break;
                    case SQLITE_NULL: values.emplace_back(); break;
                    default: values.emplace_back(column.getString()); break;  // text, and blobs as bytes
                }
            }
            // Stopping early is not a failure: Run still returns true.
            if (!onRow(SqlRow(columns, std::move(values)))) break;
        }
        if (changes) *changes = db_->getChanges();
        return true;
    } catch (const SQLite::Exception& e) {
        Fail(e.what(), sql.View(), e.getErrorCode() & 0xff);
        return false;
    } catch (const std::exception& e) {
        // Also reached when onRow throws a standard exception, since it is called inside the try.
        Fail(e.what(), sql.View());
        return false;
    }
}

// Success with no changed rows gives 0, not an empty optional, so callers test the optional and
// not the number.
std::optional<int> SqlDatabase::Execute(SqlText sql, const std::vector<SqlValue>& binds) {
    int changes = 0;
    if (!Run(sql, binds, nullptr, &changes)) return std::nullopt;
    return changes;
}

std::optional<std::vector<SqlRow>> SqlDatabase::Query(SqlText sql, const std::vector<SqlValue>& binds) {
    std::vector<SqlRow> rows;
    auto collect = [&rows](SqlRow row) {
        rows.push_back(std::move(row));
        return true;
    };
    if (!Run(sql, binds, collect, nullptr)) return std::nullopt;
    return rows;
}

// Empty both when the statement failed and when it gave no row; only a failure fills in
// lastError_.
std::optional<SqlRow> SqlDatabase::QueryFirst(SqlText sql, const std::vector<SqlValue>& binds) {
    std::optional<SqlRow> first;
    auto keep = [&first](SqlRow row) {
        first = std::move(row);
        // One row is enough, so this ends the stepping in Run.
        return false;
    };
    if (!Run(sql, binds, keep, nullptr)) return std::nullopt;
    return first;
}

bool SqlDatabase::ForEach(SqlText sql, const std::vector<SqlValue>& binds,
                          const std::function<bool(const SqlRow&)>& onRow) {
    return Run(sql, binds, [&onRow](SqlRow row) { return onRow(row); }, nullptr);
}

// Commits only when body returns true. BEGIN does not nest in SQLite, so a Transaction called from
// inside body returns false without running its own body.
bool SqlDatabase::Transaction(const std::function<bool()>& body) {
    if (!Execute("BEGIN")) return false;
    bool commit = false;
    try {
        commit = body();
    } catch (...) {
        // The rollback comes before the rethrow, so the caller gets the exception with no
        // transaction left open.
        Execute("ROLLBACK");
        throw;
    }
    if (!commit) {
        Execute("ROLLBACK");
        return false;
    }
    if (!Execute("COMMIT")) {
        // A COMMIT refused because the file is busy leaves the transaction open, and the next
        // BEGIN would then fail.
        Execute("ROLLBACK");
        return false;
    }
    return true;
}

}  // namespace wl
