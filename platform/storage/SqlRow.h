// One result row of a query, read by column name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/SqlValue.h"

namespace wl {

// Column names are matched exactly (case included). Reading a column the row does not have logs an
// error and gives 0 or "": a typo in a column name shows in the log instead of crashing.
class SqlRow {
public:
    SqlRow(std::shared_ptr<const std::vector<std::string>> columns, std::vector<SqlValue> values);

    bool Has(std::string_view column) const { return Find(column) != nullptr; }
    const SqlValue* Find(std::string_view column) const;

    int GetInt(std::string_view column) const { return Get(column).AsInt(); }
    std::int64_t GetInt64(std::string_view column) const { return Get(column).AsInt64(); }
    bool GetBool(std::string_view column) const { return Get(column).AsBool(); }
    double GetDouble(std::string_view column) const { return Get(column).AsDouble(); }
    std::string GetText(std::string_view column) const { return Get(column).AsText(); }
    bool IsNull(std::string_view column) const { return Get(column).IsNull(); }

    const std::vector<std::string>& Columns() const { return *columns_; }
    const std::vector<SqlValue>& Values() const { return values_; }

private:
    const SqlValue& Get(std::string_view column) const;

    std::shared_ptr<const std::vector<std::string>> columns_;
    std::vector<SqlValue> values_;
};

}  // namespace wl
