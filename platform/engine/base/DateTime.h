// A wall-clock date-time (100 ns ticks since 0001-01-01) with its UTC offset, and its exact round-trip text.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/base/TimeSpan.h"

namespace wl {

// Values carry an offset from UTC in minutes, except the zero date (and texts parsed without one),
// which have none; a value without an offset is read as UTC wherever instants are compared.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999
    static constexpr int MaxOffsetMinutes = 14 * 60;

    // The zero date "0001-01-01T00:00:00.0000000", without an offset.
    constexpr DateTime() = default;
    // For dates written in code: a field out of range is a programming error, logged, and gives the zero date.
    DateTime(int year, int month, int day, int hour, int minute, int second, int offsetMinutes, int millisecond = 0);

    // nullopt when a field (or the offset, at most +-14:00) is out of range.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour, int minute, int second,
                                             int millisecond, std::optional<int> offsetMinutes);
    static std::optional<DateTime> FromTicks(std::int64_t ticks, std::optional<int> offsetMinutes);

    static constexpr DateTime MinValue() { return DateTime(); }
    // Local time with the local offset, and UTC with offset +00:00; both read wl::Clock.
    static DateTime Now();
    static DateTime UtcNow();

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }

    // Wall-clock ticks as written, and the instant in UTC ticks.
    std::int64_t Ticks() const { return ticks_; }
    std::int64_t UtcTicks() const;
    bool HasOffset() const { return hasOffset_; }
    int OffsetMinutes() const { return hasOffset_ ? offsetMinutes_ : 0; }

    // The same instant seen with another offset (clamped to the representable range).
    DateTime ToOffset(int offsetMinutes) const;
    DateTime ToUniversalTime() const { return ToOffset(0); }

    // Moves the wall clock and keeps the offset; results beyond year 1 or 9999 are clamped.
    DateTime Add(TimeSpan span) const;
    DateTime AddMilliseconds(double milliseconds) const { return Add(TimeSpan::FromMilliseconds(milliseconds)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

    // "2026-12-30T01:04:29.1234567+01:00"; the zero date and other values without an offset end after the digits.
    std::string ToRoundTrip() const;
    // Exactly that form, or "Z" in place of the offset, or no offset; anything else gives nullopt.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

    friend DateTime operator+(const DateTime& time, TimeSpan span) { return time.Add(span); }
    friend DateTime operator-(const DateTime& time, TimeSpan span) { return time.Add(-span); }
    // The time between the two instants, offsets taken into account.
    friend TimeSpan operator-(const DateTime& a, const DateTime& b);

    // By instant: the same moment written with two offsets compares equal.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.UtcTicks() == b.UtcTicks(); }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.UtcTicks() <=> b.UtcTicks();
    }

private:
    constexpr DateTime(std::int64_t ticks, int offsetMinutes, bool hasOffset)
        : ticks_(ticks), offsetMinutes_(static_cast<std::int16_t>(offsetMinutes)), hasOffset_(hasOffset) {}

    std::int64_t ticks_ = 0;
    std::int16_t offsetMinutes_ = 0;
    bool hasOffset_ = false;
};

}  // namespace wl
