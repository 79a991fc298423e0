// Tests of TimeSpan, DateTime (calendar, instants, round-trip text) and the injectable Clock.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/base/Clock.h"
#include "platform/engine/base/DateTime.h"
#include "platform/engine/base/Statics.h"
#include "platform/engine/base/TimeSpan.h"

namespace wl {
namespace {

// Checks date and time values mostly through their text: a test parses a string, does some
// arithmetic and compares the text or fields that come back, so reading and writing are tested
// together. Parse feeds most of the tests, while the rejection test calls ParseRoundTrip itself
// because there an empty result is the expected one. The last two tests also set a fixed clock,
// which is state shared by the whole process, and move it by hand so that "now" is predictable.
class DateTimeTest : public ::testing::Test {
protected:
    // Runs even when a test stops early on a failed assertion, so a fixed clock does not carry
    // over into the next test.
    void TearDown() override { ResetAllStatics(); }
};

// A text that fails to parse marks the test as failed and yields MinValue, so the caller goes on
// without dereferencing an empty optional. ASSERT_TRUE would not compile here, as it needs a
// function returning void.
DateTime Parse(const std::string& text) {
    auto value = DateTime::ParseRoundTrip(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(DateTime::MinValue());
}

TEST_F(DateTimeTest, RoundTripTextsComeBackUnchanged) {
    const char* texts[] = {
        "2026-12-30T01:04:29.1234567+01:00", "2026-12-30T01:04:29.1234567-05:30",
        "0001-01-01T00:00:00.0000000",       "9999-12-31T23:59:59.9999999+14:00",
        "2024-02-29T12:00:00.0000001-14:00", "2026-06-15T08:30:00.0000000+00:00",
        "2000-02-29T23:59:59.9990000",  // no offset, not the zero date
    };
    for (const char* text : texts) EXPECT_EQ(Parse(text).ToRoundTrip(), text);

    // Z is read as offset zero but written as +00:00, so it cannot be in the list of texts that
    // come back unchanged.
    EXPECT_EQ(Parse("2026-12-30T01:04:29.1234567Z").ToRoundTrip(), "2026-12-30T01:04:29.1234567+00:00");
    EXPECT_EQ(DateTime::MinValue().ToRoundTrip(), "0001-01-01T00:00:00.0000000");
    EXPECT_FALSE(DateTime::MinValue().HasOffset());
    // The last two arguments are the offset in minutes and the milliseconds: -330 is -(5 * 60 +
    // 30), giving -05:30, and 123 ms fills the seven digits as 1230000.
    EXPECT_EQ(DateTime(2026, 12, 30, 1, 4, 29, -330, 123).ToRoundTrip(), "2026-12-30T01:04:29.1230000-05:30");
}

TEST_F(DateTimeTest, ComponentsOfAParsedValue) {
    DateTime t = Parse("2026-12-30T01:04:29.1234567-05:30");
    EXPECT_EQ(t.Year(), 2026);
    EXPECT_EQ(t.Month(), 12);
    EXPECT_EQ(t.Day(), 30);
    EXPECT_EQ(t.Hour(), 1);
    EXPECT_EQ(t.Minute(), 4);
    EXPECT_EQ(t.Second(), 29);
    EXPECT_EQ(t.Millisecond(), 123);
    EXPECT_EQ(t.OffsetMinutes(), -330);
    // A tick is 100 ns, so the remainder within one second is all seven fraction digits, where
    // Millisecond() above keeps only the first three.
    EXPECT_EQ(t.Ticks() % TimeSpan::TicksPerSecond, 1234567);
}

TEST_F(DateTimeTest, BadTextsAreRejected) {
    const std::string bad[] = {
        "",
        "garbage",
        "2026-12-30",
        "2026-13-30T01:04:29.1234567+01:00",  // month
        "2026-00-30T01:04:29.1234567+01:00",
        "2026-12-32T01:04:29.1234567+01:00",  // day
        "2026-02-29T01:04:29.1234567+01:00",  // not a leap year
        "1900-02-29T01:04:29.1234567+01:00",
        "2026-12-30T24:00:00.0000000+01:00",  // hour
        "2026-12-30T23:60:00.0000000+01:00",
        "2026-12-30T23:59:60.0000000+01:00",
        "0000-12-30T01:04:29.1234567+01:00",  // year zero
        "26-12-30T01:04:29.1234567+01:00",    // digit counts
        "2026-1-30T01:04:29.1234567+01:00",
        "2026-12-30T1:04:29.1234567+01:00",
        "2026-12-30T01:04:29.123456+01:00",
        "2026-12-30T01:04:29.12345678+01:00",
        "2026-12-30T01:04:29+01:00",
        "2026-12-30T01:04:29.1234567+1:00",
        "2026-12-30T01:04:29.1234567+0100",
        "2026-12-30T01:04:29.1234567+01:60",  // offset
        "2026-12-30T01:04:29.1234567+14:01",
        "2026-12-30T01:04:29.1234567+15:00",
        "2026-12-30 01:04:29.1234567+01:00",  // separators
        "2026/12/30T01:04:29.1234567+01:00",
        "2026-12-30t01:04:29.1234567+01:00",
        "2026-12-30T01:04:29.1234567+01:00 ",  // trailing text
        "2026-12-30T01:04:29.1234567+01:00Z",
        "2026-12-30T01:04:29.1234567Zjunk",
        "2026-12-30T01:04:29.1234567 ",
        " 2026-12-30T01:04:29.1234567+01:00",
        "2026-12-30T01:04:29.12a4567+01:00",
        "+026-12-30T01:04:29.1234567+01:00",
        std::string("2026-12-30T01:04:29.1234567\0+01:00", 33),
    };
    for (const auto& text : bad) EXPECT_FALSE(DateTime::ParseRoundTrip(text).has_value()) << "\"" << text << "\"";
}

TEST_F(DateTimeTest, CalendarMatchesADayByDayCount) {
    // Walks every day from 1599-12-31 to 2400-12-31, across the 100- and 400-year rules.
    const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    DateTime start(1599, 12, 31, 0, 0, 0, 0);
    int year = 1599, month = 12, day = 31;
    // Each date is reached from the fixed start in one AddDays call, not from the day before, so
    // the day counts run up to 292,560. ASSERT ends the walk at the first mismatch instead of
    // reporting every later day too.
    for (int n = 0; year < 2401; ++n) {
        DateTime t = start.AddDays(n);
        ASSERT_EQ(t.Year(), year) << n;
        ASSERT_EQ(t.Month(), month) << n;
        ASSERT_EQ(t.Day(), day) << n;
        // The expected date is counted here without help from DateTime: 1700 is not a leap year,
        // 2000 is.
        bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        int length = month == 2 && leap ? 29 : monthDays[month - 1];
        if (++day > length) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
}

TEST_F(DateTimeTest, AddKeepsTheOffsetAndStaysInRange) {
    DateTime t = Parse("2023-12-31T23:59:59.9999999-08:00");
    EXPECT_EQ(t.Add(TimeSpan::FromTicks(1)).ToRoundTrip(), "2024-01-01T00:00:00.0000000-08:00");
    EXPECT_EQ(Parse("2024-02-28T12:00:00.0000000+02:00").AddDays(1).ToRoundTrip(), "2024-02-29T12:00:00.0000000+02:00");
    // Step by step: 22:29:59.9999999, then 22:59:59.9999999, then 23:00:59.9999999.
    EXPECT_EQ(t.AddHours(-1.5).AddMinutes(30).AddSeconds(60).ToRoundTrip(), "2023-12-31T23:00:59.9999999-08:00");
    // Results outside years 1 to 9999 stop at the first or last tick instead of wrapping or
    // failing.
    EXPECT_EQ(DateTime::MinValue().AddDays(-1).ToRoundTrip(), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(Parse("9999-12-31T00:00:00.0000000+00:00").AddDays(5).ToRoundTrip(), "9999-12-31T23:59:59.9999999+00:00");
}

TEST_F(DateTimeTest, DifferencesAndComparisonsAreByInstant) {
    DateTime paris = Parse("2026-12-30T01:00:00.0000000+01:00");
    DateTime utc = Parse("2026-12-30T00:00:00.0000000Z");
    DateTime newYork = Parse("2026-12-29T19:00:00.0000000-05:00");
    EXPECT_EQ(paris, utc);
    EXPECT_EQ(utc, newYork);
    EXPECT_EQ((paris - newYork).Ticks(), 0);
    EXPECT_EQ(paris.ToUniversalTime().ToRoundTrip(), "2026-12-30T00:00:00.0000000+00:00");
    EXPECT_EQ(paris.ToOffset(-300).ToRoundTrip(), "2026-12-29T19:00:00.0000000-05:00");

    DateTime later = Parse("2026-12-30T00:30:00.0000000-01:00");  // 01:30 UTC
    // On the wall clock 00:30 comes before 01:00, so comparing local fields would give the
    // opposite answer; in UTC it is 01:30 against 00:00.
    EXPECT_LT(paris, later);
    EXPECT_GT(later, newYork);
    EXPECT_DOUBLE_EQ((later - paris).TotalMinutes(), 90.0);
    EXPECT_DOUBLE_EQ((paris - later).TotalHours(), -1.5);
}

TEST_F(DateTimeTest, TimeSpanComponentsTruncateAndKeepTheSign) {
    TimeSpan span = TimeSpan::FromMilliseconds(90'061'001);  // 1 d 1 h 1 min 1 s 1 ms
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 1);
    EXPECT_EQ(span.Minutes(), 1);
    EXPECT_EQ(span.Seconds(), 1);
    EXPECT_EQ(span.Milliseconds(), 1);

    TimeSpan negative = -span;
    // Components truncate toward zero; rounding down would make this -2 days.
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -1);
    EXPECT_EQ(negative.Minutes(), -1);
    EXPECT_EQ(negative.Seconds(), -1);
    EXPECT_EQ(negative.Milliseconds(), -1);
    EXPECT_EQ(negative.Duration(), span);

    // This is 1 day 23 h 59 min 56.4 s, so rounding instead of truncating would show 2 days.
    TimeSpan almostTwoDays = TimeSpan::FromHours(47.999);
    EXPECT_EQ(almostTwoDays.Days(), 1);
    EXPECT_EQ(almostTwoDays.Hours(), 23);
    EXPECT_NEAR(almostTwoDays.TotalDays(), 47.999 / 24, 1e-12);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(-90).TotalHours(), -1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromDays(2).TotalSeconds(), 172800.0);
    EXPECT_EQ(TimeSpan::FromSeconds(0.1).Ticks(), 1'000'000);
    EXPECT_EQ(TimeSpan::FromSeconds(1) + TimeSpan::FromMilliseconds(500), TimeSpan::FromSeconds(1.5));
    EXPECT_LT(TimeSpan::FromMinutes(59), TimeSpan::FromHours(1));
    // Converting a double too large for a 64-bit integer is undefined in C++, so the limit has to
    // be applied before the conversion.
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::FromTicks(INT64_MAX));  // saturates, no overflow
}

TEST_F(DateTimeTest, FixedClockPlacesNowInLocalTime) {
    Clock::SetFixed(Parse("2026-12-30T22:00:00.0000000Z"));
    // Must follow SetFixed: as the -03:00 case below shows, fixing the clock also replaces the
    // local offset with that of the given value.
    Clock::SetLocalOffsetMinutes(60);
    EXPECT_TRUE(Clock::IsFixed());
    EXPECT_EQ(DateTime::Now().ToRoundTrip(), "2026-12-30T23:00:00.0000000+01:00");
    EXPECT_EQ(DateTime::UtcNow().ToRoundTrip(), "2026-12-30T22:00:00.0000000+00:00");

    Clock::Advance(TimeSpan::FromMinutes(90));
    EXPECT_EQ(DateTime::Now().ToRoundTrip(), "2026-12-31T00:30:00.0000000+01:00");

    Clock::SetFixed(Parse("2026-12-30T23:00:00.0000000-03:00"));
    EXPECT_EQ(DateTime::Now().ToRoundTrip(), "2026-12-30T23:00:00.0000000-03:00");

    ResetAllStatics();
    EXPECT_FALSE(Clock::IsFixed());
    EXPECT_GT(DateTime::UtcNow().Year(), 2000);
}

TEST_F(DateTimeTest, WholeDaysAcrossMidnightCountFullTwentyFourHours) {
    // The first start is stored as text at 23:00 local and read back later, as the day count does.
    Clock::SetFixed(Parse("2026-12-29T23:00:00.0000000+01:00"));
    std::string firstStart = DateTime::Now().ToRoundTrip();
    auto wholeDays = [&] {
        // Reads the clock anew on each call and drops the fraction, so a day counts only after 24
        // full hours, whatever the calendar date.
        return static_cast<int>((DateTime::Now() - *DateTime::ParseRoundTrip(firstStart)).TotalHours() / 24);
    };
    EXPECT_EQ(wholeDays(), 0);
    Clock::Advance(TimeSpan::FromMinutes(2));  // 23:02, still the first day
    EXPECT_EQ(wholeDays(), 0);
    // 23 h 59 min have passed since the start, and 1439 / 1440 of a day truncates to 0 although
    // midnight is behind.
    Clock::Advance(TimeSpan::FromHours(23) + TimeSpan::FromMinutes(57));  // next day 22:59
    EXPECT_EQ(DateTime::Now().Hour(), 22);
    EXPECT_EQ(wholeDays(), 0);
    Clock::Advance(TimeSpan::FromMinutes(2));  // next day 23:01
    EXPECT_EQ(wholeDays(), 1);
    Clock::Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(wholeDays(), 2);
}

}  // namespace
}  // namespace wl
