// A prepared, reused look-up statement with one bound text value, for the hot word checks of a database service.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/storage/SqlText.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

// Preparing a statement costs more than running an indexed look-up, so each service prepares its word
// look-ups once. The text is a literal (wl::SqlText) and the value is always bound. Errors are logged and
// read as no row; a statement is reset after every use so it never holds a read lock between calls.
class LookupStatement {
public:
    LookupStatement(SQLite::Database& db, wl::SqlText sql);
    ~LookupStatement();
    LookupStatement(const LookupStatement&) = delete;
    LookupStatement& operator=(const LookupStatement&) = delete;

    bool isPrepared() const { return statement_ != nullptr; }
    // Binds value, steps once and hands the row to onRow; false when there is no row or on an error.
    bool First(const std::string& value, const std::function<void(SQLite::Statement&)>& onRow);

private:
    std::unique_ptr<SQLite::Statement> statement_;
    std::string sql_;
};
