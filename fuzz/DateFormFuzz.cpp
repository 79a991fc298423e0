// The round-trip date text as stored in the player's files: whatever parses must write back to a text that parses
// to the same value, and its fields and sums must stay in the calendar.
#include "fuzz/FuzzSupport.h"
#include "platform/engine/base/DateTime.h"

using wl::DateTime;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parsed = DateTime::ParseRoundTrip(wlfuzz::Text(data, size));
    if (!parsed) return 0;
    const DateTime& t = *parsed;
    WL_FUZZ_CHECK(t.Ticks() >= 0 && t.Ticks() <= DateTime::MaxTicks, "ticks in range");
    WL_FUZZ_CHECK(std::abs(t.OffsetMinutes()) <= DateTime::MaxOffsetMinutes, "offset in range");
    WL_FUZZ_CHECK(t.Year() >= 1 && t.Year() <= 9999 && t.Month() >= 1 && t.Month() <= 12 && t.Day() >= 1 &&
                      t.Day() <= 31,
                  "calendar fields");

    const std::string text = t.ToRoundTrip();
    auto again = DateTime::ParseRoundTrip(text);
    WL_FUZZ_CHECK(again.has_value(), "the written form parses");
    WL_FUZZ_CHECK(again->Ticks() == t.Ticks() && again->HasOffset() == t.HasOffset() &&
                      again->OffsetMinutes() == t.OffsetMinutes(),
                  "the written form gives the same value");
    WL_FUZZ_CHECK(again->ToRoundTrip() == text, "writing is stable");

    // What the game does with stored dates: days since, the same instant in UTC, a period added.
    DateTime utc = t.ToUniversalTime();
    WL_FUZZ_CHECK(utc.UtcTicks() == t.UtcTicks() || utc.Ticks() == 0 || utc.Ticks() == DateTime::MaxTicks,
                  "the same instant in UTC unless clamped");
    DateTime later = t.AddDays(1).AddSeconds(-0.5).AddHours(20);
    WL_FUZZ_CHECK(later.Ticks() >= 0 && later.Ticks() <= DateTime::MaxTicks, "sums clamp");
    (void)(DateTime(2026, 12, 30, 8, 0, 0, 60) - t).TotalDays();
    (void)(t < DateTime::MinValue());
    return 0;
}
