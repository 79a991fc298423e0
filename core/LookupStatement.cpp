// Prepared look-ups: prepared once, bound, stepped and reset per call.
#include "core/LookupStatement.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <exception>

#include "platform/engine/base/Debug.h"

LookupStatement::LookupStatement(SQLite::Database& db, wl::SqlText sql) : sql_(sql.View()) {
    try {
        statement_ = std::make_unique<SQLite::Statement>(db, sql_);
    } catch (const std::exception& e) {
        wl::Debug::LogError("DataService: cannot prepare \"" + sql_ + "\": " + e.what());
    }
}

LookupStatement::~LookupStatement() = default;

bool LookupStatement::First(const std::string& value, const std::function<void(SQLite::Statement&)>& onRow) {
    if (!statement_) return false;
    bool found = false;
    try {
        statement_->reset();
        statement_->bind(1, value);
        if (statement_->executeStep()) {
            onRow(*statement_);
            found = true;
        }
    } catch (const std::exception& e) {
        wl::Debug::LogError("DataService: look-up failed (" + sql_ + "): " + e.what());
        found = false;
    }
    try {
        statement_->reset();
    } catch (const std::exception&) {
        // reset reports the error of the last step again; it was logged above.
    }
    return found;
}
