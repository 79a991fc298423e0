// One SQLite value (null, integer, real or text), used both for binds and for the columns of a row.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace wl {

class SqlValue {
public:
    enum class Type { Null, Integer, Real, Text };

    SqlValue() = default;
    SqlValue(std::nullptr_t) {}
    // Integers of any width, and bool as 0 or 1 (the databases' boolean columns).
    template <std::integral T>
    SqlValue(T value) : type_(Type::Integer), integer_(static_cast<std::int64_t>(value)) {}
    template <std::floating_point T>
    SqlValue(T value) : type_(Type::Real), real_(static_cast<double>(value)) {}
    SqlValue(const char* text) : type_(Type::Text), text_(text ? text : "") {}
    SqlValue(std::string_view text) : type_(Type::Text), text_(text) {}
    SqlValue(std::string text) : type_(Type::Text), text_(std::move(text)) {}

    Type GetType() const { return type_; }
    bool IsNull() const { return type_ == Type::Null; }

    // Conversions follow SQLite's own: null reads as 0 or "", text as its leading number.
    std::int64_t AsInt64() const;
    int AsInt() const { return static_cast<int>(AsInt64()); }
    bool AsBool() const { return AsInt64() != 0; }
    double AsDouble() const;
    std::string AsText() const;

    friend bool operator==(const SqlValue&, const SqlValue&) = default;

private:
    Type type_ = Type::Null;
    std::int64_t integer_ = 0;
    double real_ = 0.0;
    std::string text_;
};

}  // namespace wl
