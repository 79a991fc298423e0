// Type conversions of SqlValue.
#include "platform/storage/SqlValue.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace wl {
namespace {

// The leading number of a text, after spaces; 0 when there is none.
double LeadingNumber(const std::string& text) {
    // from_chars does not skip white space itself, so it is stepped over here; "  12.5 kg" gives
    // 12.5.
    std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return 0.0;
    double value = 0.0;
    auto result = std::from_chars(text.data() + start, text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0.0;
}

std::int64_t Truncate(double value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // As a double this limit rounds up to 2^63, one more than an int64 holds, so >= must catch it
    // before the cast.
    if (value >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

}  // namespace

std::int64_t SqlValue::AsInt64() const {
    switch (type_) {
        case Type::Integer: return integer_;
        case Type::Real: return Truncate(real_);
        case Type::Text: {
            // Whole numbers first, so large integers keep every digit.
            std::size_t start = text_.find_first_not_of(" \t\r\n");
            if (start == std::string::npos) return 0;
            std::int64_t value = 0;
            auto result = std::from_chars(text_.data() + start, text_.data() + text_.size(), value);
            // "42 apples" gives 42 here. "3.7" stops at the point, so it is read again as a double
            // and truncated to 3. Digits too many for an int64 also go that way and end at the
            // nearest limit.
            if (result.ec == std::errc() && (result.ptr == text_.data() + text_.size() || *result.ptr != '.')) return value;
            return Truncate(LeadingNumber(text_));
        }
        case Type::Null: break;
    }
    return 0;
}

double SqlValue::AsDouble() const {
    switch (type_) {
        case Type::Integer: return static_cast<double>(integer_);
        case Type::Real: return real_;
        case Type::Text: return LeadingNumber(text_);
        case Type::Null: break;
    }
    return 0.0;
}

std::string SqlValue::AsText() const {
    switch (type_) {
        case Type::Integer: return std::to_string(integer_);
        case Type::Real: {
            char buffer[32];
            // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3". The longest
            // result, with sign and exponent, fits in the buffer.
            std::snprintf(buffer, sizeof buffer, "%.15g", real_);
            return buffer;
        }
        case Type::Text: return text_;
        case Type::Null: break;
    }
    return "";
}

}  // namespace wl
