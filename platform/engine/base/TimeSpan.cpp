// Conversions and saturating arithmetic of TimeSpan.
#include "platform/engine/base/TimeSpan.h"

#include <cmath>
#include <limits>

namespace wl {
namespace {
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
}  // namespace

TimeSpan TimeSpan::FromUnits(double value, std::int64_t ticksPerUnit) {
    double ticks = value * static_cast<double>(ticksPerUnit);
    if (std::isnan(ticks)) return TimeSpan();
    // 2^63 is exactly representable; anything at or beyond it would overflow llround.
    if (ticks >= 9223372036854775808.0) return TimeSpan(kMax);
    if (ticks <= -9223372036854775808.0) return TimeSpan(kMin);
    return TimeSpan(std::llround(ticks));
}

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TicksPerMillisecond); }

TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? -*this : *this; }

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a.ticks_, b.ticks_, &sum)) return TimeSpan(b.ticks_ > 0 ? kMax : kMin);
    return TimeSpan(sum);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    std::int64_t diff = 0;
    if (__builtin_sub_overflow(a.ticks_, b.ticks_, &diff)) return TimeSpan(b.ticks_ < 0 ? kMax : kMin);
    return TimeSpan(diff);
}

TimeSpan TimeSpan::operator-() const { return TimeSpan(ticks_ == kMin ? kMax : -ticks_); }

}  // namespace wl
