// Calendar arithmetic, the round-trip text form and its strict parser.
#include "platform/engine/base/DateTime.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/base/Clock.h"
#include "platform/engine/base/Debug.h"

namespace wl {
namespace {

constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr std::int64_t kDaysPer400Years = 146097;
constexpr std::int64_t kDaysPer100Years = 36524;
constexpr std::int64_t kDaysPer4Years = 1461;

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

bool ValidOffset(int minutes) { return minutes >= -DateTime::MaxOffsetMinutes && minutes <= DateTime::MaxOffsetMinutes; }

std::int64_t ClampTicks(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks); }

struct DatePart {
    int year;
    int month;
    int day;
};

// Splits a day number (days since 0001-01-01) into year, month and day, by 400-, 100-, 4- and 1-year cycles.
DatePart SplitDays(std::int64_t n) {
    std::int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    std::int64_t y100 = std::min<std::int64_t>(n / kDaysPer100Years, 3);  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    std::int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    std::int64_t y1 = std::min<std::int64_t>(n / 365, 3);  // the last day of a leap year
    n -= y1 * 365;
    int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    int month = 1;
    while (n >= days[month]) ++month;
    return {year, month, static_cast<int>(n - days[month - 1] + 1)};
}

// Reads exactly `count` decimal digits at text[pos].
bool ReadDigits(std::string_view text, std::size_t& pos, int count, int& value) {
    if (pos + count > text.size()) return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool ReadChar(std::string_view text, std::size_t& pos, char expected) {
    if (pos >= text.size() || text[pos] != expected) return false;
    ++pos;
    return true;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int offsetMinutes, int millisecond) {
    auto value = FromParts(year, month, day, hour, minute, second, millisecond, offsetMinutes);
    if (!value) {
        Debug::LogError("DateTime: invalid date " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                        std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                        std::to_string(second) + " offset " + std::to_string(offsetMinutes));
        return;
    }
    *this = *value;
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, std::optional<int> offsetMinutes) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1]) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    if (offsetMinutes && !ValidOffset(*offsetMinutes)) return std::nullopt;
    std::int64_t y = year - 1;
    std::int64_t dayNumber = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    std::int64_t ticks = dayNumber * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                         minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                         millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks, offsetMinutes.value_or(0), offsetMinutes.has_value());
}

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks, std::optional<int> offsetMinutes) {
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    if (offsetMinutes && !ValidOffset(*offsetMinutes)) return std::nullopt;
    return DateTime(ticks, offsetMinutes.value_or(0), offsetMinutes.has_value());
}

DateTime DateTime::Now() { return Clock::Now(); }
DateTime DateTime::UtcNow() { return Clock::UtcNow(); }

int DateTime::Year() const { return SplitDays(ticks_ / TimeSpan::TicksPerDay).year; }
int DateTime::Month() const { return SplitDays(ticks_ / TimeSpan::TicksPerDay).month; }
int DateTime::Day() const { return SplitDays(ticks_ / TimeSpan::TicksPerDay).day; }

std::int64_t DateTime::UtcTicks() const { return ticks_ - static_cast<std::int64_t>(OffsetMinutes()) * TimeSpan::TicksPerMinute; }

DateTime DateTime::ToOffset(int offsetMinutes) const {
    offsetMinutes = std::clamp(offsetMinutes, -MaxOffsetMinutes, MaxOffsetMinutes);
    std::int64_t wall = UtcTicks() + static_cast<std::int64_t>(offsetMinutes) * TimeSpan::TicksPerMinute;
    return DateTime(ClampTicks(wall), offsetMinutes, true);
}

DateTime DateTime::Add(TimeSpan span) const {
    // Both terms stay far inside int64 once the span is clamped to the calendar's width.
    std::int64_t delta = std::clamp<std::int64_t>(span.Ticks(), -MaxTicks - 1, MaxTicks + 1);
    return DateTime(ClampTicks(ticks_ + delta), offsetMinutes_, hasOffset_);
}

TimeSpan operator-(const DateTime& a, const DateTime& b) { return TimeSpan::FromTicks(a.UtcTicks() - b.UtcTicks()); }

std::string DateTime::ToRoundTrip() const {
    DatePart date = SplitDays(ticks_ / TimeSpan::TicksPerDay);
    auto fraction = static_cast<long long>(ticks_ % TimeSpan::TicksPerSecond);
    char buffer[48];
    int length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", date.year, date.month,
                               date.day, Hour(), Minute(), Second(), fraction);
    if (hasOffset_) {
        int minutes = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
        std::snprintf(buffer + length, sizeof buffer - length, "%c%02d:%02d", offsetMinutes_ < 0 ? '-' : '+',
                      minutes / 60, minutes % 60);
    }
    return buffer;
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, fraction = 0;
    if (!ReadDigits(text, pos, 4, year) || !ReadChar(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !ReadChar(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !ReadChar(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !ReadChar(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !ReadChar(text, pos, ':') || !ReadDigits(text, pos, 2, second) || !ReadChar(text, pos, '.') ||
        !ReadDigits(text, pos, 7, fraction)) {
        return std::nullopt;
    }
    std::optional<int> offset;
    if (pos < text.size()) {
        char sign = text[pos++];
        if (sign == 'Z') {
            offset = 0;
        } else if (sign == '+' || sign == '-') {
            int offsetHours = 0, offsetMinutes = 0;
            if (!ReadDigits(text, pos, 2, offsetHours) || !ReadChar(text, pos, ':') ||
                !ReadDigits(text, pos, 2, offsetMinutes) || offsetMinutes > 59) {
                return std::nullopt;
            }
            offset = (sign == '-' ? -1 : 1) * (offsetHours * 60 + offsetMinutes);
        } else {
            return std::nullopt;
        }
        if (pos != text.size()) return std::nullopt;
    }
    auto value = FromParts(year, month, day, hour, minute, second, 0, offset);
    if (!value) return std::nullopt;
    return DateTime(value->ticks_ + fraction, value->offsetMinutes_, value->hasOffset_);
}

}  // namespace wl
