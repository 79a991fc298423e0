// The injectable clock behind DateTime::Now and UtcNow.
#include "platform/engine/base/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

#include "platform/engine/base/Statics.h"

namespace wl {
namespace {

constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01T00:00:00 in ticks

struct ClockState {
    std::optional<std::int64_t> fixedUtcTicks;
    std::optional<int> offsetOverride;
    TimeSpan skew;
};

ClockState& State() {
    static ClockState state;
    return state;
}

StaticReset resetClock{[] { Clock::UseSystem(); }};

std::int64_t SystemUtcTicks() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

// The system time zone's offset at that instant, so summer time is followed.
int SystemOffsetMinutes(std::int64_t utcTicks) {
    std::time_t seconds = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / TimeSpan::TicksPerSecond);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return std::clamp(static_cast<int>(local.tm_gmtoff / 60), -DateTime::MaxOffsetMinutes, DateTime::MaxOffsetMinutes);
}

std::int64_t CurrentUtcTicks() {
    auto& state = State();
    if (state.fixedUtcTicks) return *state.fixedUtcTicks;
    return (TimeSpan::FromTicks(SystemUtcTicks()) + state.skew).Ticks();
}

DateTime AtOffset(std::int64_t utcTicks, int offsetMinutes) {
    auto utc = DateTime::FromTicks(std::clamp<std::int64_t>(utcTicks, 0, DateTime::MaxTicks), 0);
    return utc->ToOffset(offsetMinutes);
}

}  // namespace

DateTime Clock::Now() {
    std::int64_t utcTicks = CurrentUtcTicks();
    auto& state = State();
    return AtOffset(utcTicks, state.offsetOverride ? *state.offsetOverride : SystemOffsetMinutes(utcTicks));
}

DateTime Clock::UtcNow() { return AtOffset(CurrentUtcTicks(), 0); }

void Clock::SetFixed(DateTime time) {
    auto& state = State();
    state.fixedUtcTicks = time.UtcTicks();
    state.offsetOverride = time.OffsetMinutes();
    state.skew = TimeSpan::Zero();
}

void Clock::Advance(TimeSpan span) {
    auto& state = State();
    if (state.fixedUtcTicks) {
        state.fixedUtcTicks = (TimeSpan::FromTicks(*state.fixedUtcTicks) + span).Ticks();
    } else {
        state.skew += span;
    }
}

void Clock::SetLocalOffsetMinutes(int minutes) {
    State().offsetOverride = std::clamp(minutes, -DateTime::MaxOffsetMinutes, DateTime::MaxOffsetMinutes);
}

void Clock::UseSystem() { State() = ClockState{}; }

bool Clock::IsFixed() { return State().fixedUtcTicks.has_value(); }

}  // namespace wl
