// SqlDatabase over SQLiteCpp: open, bound statements, rows by column name, transactions.
#include "platform/storage/SqlDatabase.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <exception>

#include "platform/engine/base/Debug.h"

namespace wl {

SqlDatabase::SqlDatabase(std::filesystem::path path, std::unique_ptr<SQLite::Database> db)
    : path_(std::move(path)), db_(std::move(db)) {}

SqlDatabase::SqlDatabase(SqlDatabase&&) noexcept = default;

SqlDatabase& SqlDatabase::operator=(SqlDatabase&& other) noexcept {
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

SQLite::Statement& SqlDatabase::Prepared(SqlText sql) {
    auto& slot = statements_[sql.View().data()];
    if (!slot) slot = std::make_unique<SQLite::Statement>(*db_, std::string(sql.View()));
    return *slot;
}

std::optional<SqlDatabase> SqlDatabase::Open(const std::filesystem::path& path, bool* inUse) {
    if (inUse) *inUse = false;
    try {
        auto db = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // SQLite opens any file lazily; reading the schema is what tells a database from anything else.
        SQLite::Statement probe(*db, "SELECT count(*) FROM sqlite_master");
        probe.executeStep();
        return SqlDatabase(path, std::move(db));
    } catch (const SQLite::Exception& e) {
        const int code = e.getErrorCode() & 0xff;  // the primary code of an extended one
        if (inUse) *inUse = code == SQLITE_BUSY || code == SQLITE_LOCKED;
        Debug::LogError("SqlDatabase: could not open " + path.string() + ": " + e.what());
        return std::nullopt;
    } catch (const std::exception& e) {
        Debug::LogError("SqlDatabase: could not open " + path.string() + ": " + e.what());
        return std::nullopt;
    }
}

void SqlDatabase::Fail(std::string_view what, std::string_view sql) {
    lastError_ = std::string(what);
    Debug::LogError("SqlDatabase: " + path_.string() + ": " + lastError_ + " (in: " + std::string(sql) + ")");
}

bool SqlDatabase::Run(SqlText sql, const std::vector<SqlValue>& binds, const std::function<bool(SqlRow)>& onRow,
                      int* changes) {
    lastError_.clear();
    if (!db_) {
        Fail("the connection was moved away", sql.View());
        return false;
    }
    try {
        SQLite::Statement& statement = Prepared(sql);
        // A statement left reset between uses holds no lock on the file.
        struct ResetAfter {
            SQLite::Statement& s;
            ~ResetAfter() {
                try {
                    s.reset();
                    s.clearBindings();
                } catch (...) {
                }
            }
        } resetAfter{statement};
        if (static_cast<int>(binds.size()) != statement.getBindParameterCount()) {
            Fail("the statement has " + std::to_string(statement.getBindParameterCount()) + " placeholders but " +
                     std::to_string(binds.size()) + " values were given",
                 sql.View());
            return false;
        }
        for (std::size_t i = 0; i < binds.size(); ++i) {
            int index = static_cast<int>(i) + 1;
            const SqlValue& value = binds[i];
            switch (value.GetType()) {
                case SqlValue::Type::Null: statement.bind(index); break;
                case SqlValue::Type::Integer: statement.bind(index, static_cast<int64_t>(value.AsInt64())); break;
                case SqlValue::Type::Real: statement.bind(index, value.AsDouble()); break;
                case SqlValue::Type::Text: statement.bind(index, value.AsText()); break;
            }
        }
        std::shared_ptr<std::vector<std::string>> columns;
        while (statement.executeStep()) {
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
            if (!onRow(SqlRow(columns, std::move(values)))) break;
        }
        if (changes) *changes = db_->getChanges();
        return true;
    } catch (const std::exception& e) {
        Fail(e.what(), sql.View());
        return false;
    }
}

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

std::optional<SqlRow> SqlDatabase::QueryFirst(SqlText sql, const std::vector<SqlValue>& binds) {
    std::optional<SqlRow> first;
    auto keep = [&first](SqlRow row) {
        first = std::move(row);
        return false;
    };
    if (!Run(sql, binds, keep, nullptr)) return std::nullopt;
    return first;
}

bool SqlDatabase::Transaction(const std::function<bool()>& body) {
    if (!Execute("BEGIN")) return false;
    bool commit = false;
    try {
        commit = body();
    } catch (...) {
        Execute("ROLLBACK");
        throw;
    }
    if (!commit) {
        Execute("ROLLBACK");
        return false;
    }
    if (!Execute("COMMIT")) {
        Execute("ROLLBACK");
        return false;
    }
    return true;
}

}  // namespace wl
