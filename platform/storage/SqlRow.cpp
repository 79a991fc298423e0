// Column look-up of SqlRow.
#include "platform/storage/SqlRow.h"

#include "platform/engine/base/Debug.h"

namespace wl {

// Pairs names and values by position; the name list is held through a shared pointer. Find answers
// a missing column with nullptr, which Get turns into a logged error and a null value.
SqlRow::SqlRow(std::shared_ptr<const std::vector<std::string>> columns, std::vector<SqlValue> values)
    : columns_(std::move(columns)), values_(std::move(values)) {}

const SqlValue* SqlRow::Find(std::string_view column) const {
    for (std::size_t i = 0; i < columns_->size() && i < values_.size(); ++i) {
        if ((*columns_)[i] == column) return &values_[i];
    }
    return nullptr;
}

const SqlValue& SqlRow::Get(std::string_view column) const {
    // Static, so the returned reference outlives the call.
    static const SqlValue null;
    if (const SqlValue* value = Find(column)) return *value;
    Debug::LogError("SqlRow: no column \"" + std::string(column) + "\" in the result");
    return null;
}

}  // namespace wl
