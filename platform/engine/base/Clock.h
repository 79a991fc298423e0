// The engine's source of "now": the system clock, or a fixed time that tests set and move.
#pragma once

#include "platform/engine/base/DateTime.h"
#include "platform/engine/base/TimeSpan.h"

namespace wl {

// Main thread only. wl::ResetAllStatics() returns it to the system clock.
class Clock {
public:
    // Local time with the local offset, and the same instant at +00:00.
    static DateTime Now();
    static DateTime UtcNow();

    // Freezes the clock at that instant; its offset (none reads as +00:00) becomes the local offset.
    static void SetFixed(DateTime time);
    // Moves a fixed clock; on the system clock it adds a lasting skew.
    static void Advance(TimeSpan span);
    // Overrides the local offset (clamped to +-14:00) on a fixed or the system clock; the instant stays.
    static void SetLocalOffsetMinutes(int minutes);
    // Back to the system clock and the system's time zone.
    static void UseSystem();

    static bool IsFixed();
};

}  // namespace wl
