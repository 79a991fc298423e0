// The analytics writer on a real folder: lines in order and whole, daily files, a torn line after a crash,
// the age and size limits, the off switch, disk errors; and the report read back from the files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/base/Clock.h"
#include "platform/sdk/AnalyticsReport.h"
#include "platform/sdk/LocalAnalytics.h"
#include "storage/TempFolder.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;
using wl::AnalyticsFlow;
using wl::DateTime;
using wl::LocalAnalytics;

namespace {

// Each test builds its own writer on the temp folder, records events, then flushes or destroys the
// writer and checks what is on disk. The helpers read the files themselves, never the writer's
// memory, so a read that comes before the flush or the destructor may miss events.
class LocalAnalyticsTest : public wltest::EngineTest {
protected:
    // The last argument is the UTC offset in minutes, so 60 shows up as +01:00 in the stamps. The
    // clock is fixed before any test body builds a writer and moves only when a test moves it,
    // which makes file names and times exact.
    LocalAnalyticsTest() { wl::Clock::SetFixed(DateTime(2026, 12, 30, 10, 0, 0, 60)); }

    fs::path Folder() const { return temp.Path() / "analytics"; }
    std::vector<std::string> Lines(const std::string& file) const {
        // Binary mode keeps the bytes as written. A missing file gives an empty list, not an
        // error, so tests check the size before they index. A last line without a newline still
        // counts as a line.
        std::ifstream in(Folder() / file, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::vector<nlohmann::json> Events(const std::string& file) const {
        std::vector<nlohmann::json> events;
        // parse throws on text that is not JSON, so reading a file through here also proves that
        // each of its lines is whole. The torn-line test has to use Lines instead.
        for (const std::string& line : Lines(file)) events.push_back(nlohmann::json::parse(line));
        return events;
    }
    void WriteFile(const std::string& file, const std::string& bytes) const {
        // Files are often planted before the writer has made its folder, hence the create. An
        // existing file is replaced, and the temporary stream closes at the end of its statement,
        // so the bytes are out before a writer looks.
        fs::create_directories(Folder());
        std::ofstream(Folder() / file, std::ios::binary) << bytes;
    }
    std::set<std::string> Files() const {
        std::set<std::string> names;
        // The iterator throws when the folder is missing. It also gives names in no fixed order,
        // which the sorted set evens out for comparison.
        for (const auto& e : fs::directory_iterator(Folder())) names.insert(e.path().filename().string());
        return names;
    }

    // As a fixture member this outlives the writers, which are locals of the test bodies, so a
    // destructor that still writes finds its folder.
    wl::test::TempFolder temp;
};

TEST_F(LocalAnalyticsTest, EveryKindIsWrittenInOrderWithSessionSequenceAndTime) {
    LocalAnalytics analytics(temp.Path());
    analytics.DesignEvent("Intro:SplashShown");  // before the build is known
    analytics.SetBuild("1.4.2");
    // 1.5 ms shows as .0015000 in the seven-digit fraction, so a stamp cut to whole milliseconds
    // would fail.
    wl::Clock::Advance(wl::TimeSpan::FromMilliseconds(1.5));
    analytics.ResourceEvent(AnalyticsFlow::Sink, "Coin", 150, "Coin", "GamePlay_LevelSkip");
    analytics.BusinessEvent("USD", 499, "Big Pack", "com.wordloom.big", "Shop", "{\"order\":\"GPA.1\"}", "c2ln");
    analytics.ProgressionEvent(wl::AnalyticsProgression::Complete, "World", "Lv2", "", 3);
    // A lone E9 byte is not valid UTF-8 and comes back as the replacement character, bytes EF BF
    // BD. The newline must be escaped in the file, or this event would take two lines and the
    // count of five would be six.
    analytics.DesignEvent(std::string("Store:Caf\xE9\n:Click"));  // a name that is not UTF-8 and holds a newline
    analytics.Flush();

    const auto lines = Lines("events-2026-12-30.jsonl");
    ASSERT_EQ(lines.size(), 5u);
    // Comparing the raw text fixes the key order and shows that an event recorded before SetBuild
    // has no build key at all. The later events are compared parsed, where key order does not
    // matter.
    EXPECT_EQ(lines[0], "{\"kind\":\"design\",\"time\":\"2026-12-30T10:00:00.0000000+01:00\",\"session\":\"" +
                            analytics.sessionId() + "\",\"seq\":1,\"name\":\"Intro:SplashShown\"}");
    const auto e = Events("events-2026-12-30.jsonl");
    EXPECT_EQ(e[1]["time"], "2026-12-30T10:00:00.0015000+01:00");
    EXPECT_EQ(e[1]["build"], "1.4.2");
    EXPECT_EQ(e[1]["kind"], "resource");
    EXPECT_EQ(e[1]["flow"], "sink");
    EXPECT_EQ(e[1]["currency"], "Coin");
    EXPECT_EQ(e[1]["amount"], 150);
    EXPECT_EQ(e[1]["itemType"], "Coin");
    EXPECT_EQ(e[1]["itemId"], "GamePlay_LevelSkip");
    EXPECT_EQ(e[2]["kind"], "business");
    EXPECT_EQ(e[2]["amount"], 499);
    EXPECT_EQ(e[2]["itemType"], "Big Pack");
    EXPECT_EQ(e[2]["cartType"], "Shop");
    EXPECT_EQ(e[2]["receipt"], "{\"order\":\"GPA.1\"}");
    EXPECT_EQ(e[2]["signature"], "c2ln");
    EXPECT_EQ(e[3]["status"], "Complete");
    EXPECT_EQ(e[3]["progression02"], "Lv2");
    EXPECT_EQ(e[3]["score"], 3);
    EXPECT_EQ(e[4]["name"], "Store:Caf\xEF\xBF\xBD\n:Click");
    // All kinds share one counter that starts at 1, so index 0 holds seq 1 and index 4 holds seq
    // 5.
    for (std::size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(e[i]["seq"], i + 1);
        EXPECT_EQ(e[i]["session"], analytics.sessionId());
    }
    EXPECT_EQ(analytics.sessionId().size(), 16u);
    EXPECT_NE(LocalAnalytics(temp.Path()).sessionId(), analytics.sessionId()) << "each run is a new session";
}

TEST_F(LocalAnalyticsTest, ManyBatchesKeepTheOrderAndTheDestructorWritesTheRest) {
    std::string session;
    {
        LocalAnalytics analytics(temp.Path());
        session = analytics.sessionId();
        for (int i = 0; i < 5000; ++i) {
            analytics.DesignEvent("GamePlay:LevelStart:" + std::to_string(i));
            // At this point 2501 events have been recorded. The other 2499 have no explicit flush
            // after them and rely on the destructor.
            if (i == 2500) analytics.Flush();  // a flush in the middle of a stream
        }
    }  // the game quits without a last flush
    const auto e = Events("events-2026-12-30.jsonl");
    ASSERT_EQ(e.size(), 5000u);
    for (int i = 0; i < 5000; ++i) {
        // ASSERT stops at the first wrong line, so one lost event does not print thousands of
        // failures.
        ASSERT_EQ(e[i]["seq"], i + 1);
        ASSERT_EQ(e[i]["name"], "GamePlay:LevelStart:" + std::to_string(i));
    }
}

TEST_F(LocalAnalyticsTest, EachEventGoesToTheFileOfItsLocalDate) {
    // 00:30 at +05:00 is still the 29th in UTC: the player's own date names the file.
    wl::Clock::SetFixed(DateTime(2026, 12, 30, 0, 30, 0, 5 * 60));
    LocalAnalytics analytics(temp.Path());
    analytics.DesignEvent("A");
    wl::Clock::SetFixed(DateTime(2026, 12, 30, 23, 59, 59, 5 * 60));
    analytics.DesignEvent("B");
    // 23:59:59 plus two seconds is 00:00:01 on the 31st, so C needs a new file from a writer that
    // is already running. The clock stands on the 31st when Flush is called, yet A and B must
    // still be in the file of the 30th.
    wl::Clock::Advance(wl::TimeSpan::FromSeconds(2));
    analytics.DesignEvent("C");
    analytics.Flush();
    EXPECT_EQ(Files(), (std::set<std::string>{"events-2026-12-30.jsonl", "events-2026-12-31.jsonl"}));
    EXPECT_EQ(Events("events-2026-12-30.jsonl").size(), 2u);
    const auto next = Events("events-2026-12-31.jsonl");
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0]["name"], "C");
    EXPECT_EQ(next[0]["seq"], 3) << "the sequence runs on across the day";
}

TEST_F(LocalAnalyticsTest, ALineTornByACrashIsClosedOffAndSkippedByTheReport) {
    const std::string good = R"({"kind":"design","time":"2026-12-30T09:00:00.0000000+01:00","session":"aa","seq":1,"name":"MainMenu:Play"})";
    // The second line has neither its end nor a newline. The writer has to end it before adding
    // its own, or the new event would be glued to the fragment and lost with it.
    WriteFile("events-2026-12-30.jsonl", good + "\n" + R"({"kind":"design","time":"2026-12-30T09:00:01.00)");
    {
        LocalAnalytics analytics(temp.Path());
        analytics.DesignEvent("MainMenu:Play");
        analytics.Flush();
    }
    const auto lines = Lines("events-2026-12-30.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], good);
    EXPECT_TRUE(nlohmann::json::accept(lines[2])) << "the new line starts on a line of its own: " << lines[2];

    const auto report = wl::AnalyticsReport::Read(temp.Path());
    // The two events are the planted whole line and the new one. They come from different sessions
    // but add up under one name.
    EXPECT_EQ(report.events, 2);
    EXPECT_EQ(report.skipped, 1);
    EXPECT_EQ(report.designCounts.at("MainMenu:Play"), 2);
}

// The planted files were created just now, so their age can only come from the date in the name. A
// file whose name does not fit the pattern stays, whatever the limits say.
TEST_F(LocalAnalyticsTest, FilesOlderThanThirtyDaysGoWhenADaysFileIsStarted) {
    WriteFile("events-2026-11-29.jsonl", "{}\n");  // 31 days before
    WriteFile("events-2026-11-30.jsonl", "{}\n");  // 30 days before: kept
    WriteFile("notes.txt", "not ours");
    LocalAnalytics analytics(temp.Path());
    analytics.DesignEvent("MainMenu:Start");
    analytics.Flush();
    EXPECT_EQ(Files(), (std::set<std::string>{"events-2026-11-30.jsonl", "events-2026-12-30.jsonl", "notes.txt"}));
}

TEST_F(LocalAnalyticsTest, PastTwentyMegabytesTheOldestFilesGoFirst) {
    const std::uintmax_t eight = 8u * 1024 * 1024;
    for (const char* name : {"events-2026-12-27.jsonl", "events-2026-12-28.jsonl", "events-2026-12-29.jsonl"}) {
        WriteFile(name, "");
        // Resizing gives the file its length without writing 8 MB of text. Removing the 27th
        // leaves 16 MB plus today's line, which is under the limit, so the deletion must stop
        // after one file.
        fs::resize_file(Folder() / name, eight);  // 24 MB in all
    }
    LocalAnalytics analytics(temp.Path());
    analytics.DesignEvent("MainMenu:Start");
    analytics.Flush();
    EXPECT_EQ(Files(), (std::set<std::string>{"events-2026-12-28.jsonl", "events-2026-12-29.jsonl",
                                              "events-2026-12-30.jsonl"}));
}

TEST_F(LocalAnalyticsTest, WhenTodaysFileAloneFillsTheBudgetLaterEventsAreDroppedWholeAndWarnedOnce) {
    WriteFile("events-2026-12-29.jsonl", std::string(300, 'x') + "\n");
    // The limits here are 30 days and 1000 bytes. One of these event lines takes 124 bytes with
    // its newline, so at most eight fit (992) and a ninth would reach 1116. Yesterday's 301 bytes
    // have to go first.
    LocalAnalytics analytics(temp.Path(), {30, 1000});
    for (int i = 0; i < 50; ++i) analytics.DesignEvent("GamePlay:Shuffle");
    analytics.Flush();
    for (int i = 0; i < 50; ++i) analytics.DesignEvent("GamePlay:Shuffle");
    analytics.Flush();
    EXPECT_EQ(Files(), std::set<std::string>{"events-2026-12-30.jsonl"}) << "yesterday went to make room";
    EXPECT_LE(fs::file_size(Folder() / "events-2026-12-30.jsonl"), 1000u);
    const auto e = Events("events-2026-12-30.jsonl");  // every line kept is whole
    ASSERT_FALSE(e.empty());
    // The last number equals the count only if the kept events are the first ones without a gap,
    // so once one is dropped, no later one gets in.
    EXPECT_EQ(e.back()["seq"], e.size());
    int warnings = 0;
    // The second round of fifty comes after a flush, so a warning given per batch would be counted
    // twice here.
    for (const auto& line : log.Lines()) warnings += line.level == wl::LogLevel::Warning ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

TEST_F(LocalAnalyticsTest, OffWritesNothingAndOnAgainCarriesOn) {
    LocalAnalytics analytics(temp.Path());
    analytics.SetEnabled(false);
    analytics.DesignEvent("MainMenu:Play");
    analytics.ResourceEvent(AnalyticsFlow::Source, "Coin", 25, "Coin", "OnLevelComplete");
    analytics.BusinessEvent("USD", 99, "Pack", "id", "Shop", "r", "s");
    analytics.ProgressionEvent(wl::AnalyticsProgression::Start, "a", "b", "c", 0);
    analytics.Flush();
    // Building the writer must not create the folder either; that waits for an event to write.
    EXPECT_FALSE(fs::exists(Folder())) << "not even the folder";

    analytics.SetEnabled(true);
    analytics.DesignEvent("MainMenu:Settings");
    analytics.Flush();
    const auto e = Events("events-2026-12-30.jsonl");
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0]["name"], "MainMenu:Settings");
    EXPECT_EQ(e[0]["seq"], 1) << "no gap: nothing was lost, nothing was recorded";
}

TEST_F(LocalAnalyticsTest, AFolderThatCannotBeWrittenIsLoggedOnceAndNeverStopsTheGame) {
    expectErrors = true;
    // A plain file under the folder's name makes creating and opening fail even for a user whom
    // permission bits would not stop.
    temp.Write("analytics", "a file where the folder should be");
    LocalAnalytics analytics(temp.Path());
    for (int i = 0; i < 3; ++i) {
        analytics.DesignEvent("GamePlay:Pause");
        analytics.Flush();  // returns although nothing could be written
    }
    // Three events with a flush after each give one error, so the failure is remembered from one
    // flush to the next.
    EXPECT_EQ(log.Count(wl::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("Analytics: cannot open"));
}

TEST_F(LocalAnalyticsTest, TheReportCountsDesignEventsAndTotalsCoinsByCurrencyFlowAndSource) {
    {
        LocalAnalytics analytics(temp.Path());
        analytics.DesignEvent("GamePlay:LevelStart:1");
        analytics.DesignEvent("GamePlay:LevelStart:1");
        analytics.DesignEvent("GamePlay:LevelComplete:1");
        analytics.ResourceEvent(AnalyticsFlow::Source, "Coin", 25, "Coin", "OnLevelComplete");
        analytics.ResourceEvent(AnalyticsFlow::Source, "Coin", 25, "Coin", "OnLevelComplete");
        analytics.ResourceEvent(AnalyticsFlow::Source, "Coin", 50, "Coin", "DailyReward");
        analytics.ResourceEvent(AnalyticsFlow::Sink, "Coin", 150, "Coin", "GamePlay_LevelSkip");
        analytics.BusinessEvent("USD", 499, "Big Pack", "com.wordloom.big", "Shop", "r", "s");
        // The next event falls on the 31st. With the file of the 29th planted below, that makes
        // the three files of the report.
        wl::Clock::Advance(wl::TimeSpan::FromDays(1));
        analytics.DesignEvent("GamePlay:LevelStart:2");
    }
    // Skipped are the non-JSON text, the array, and the design event without a name. The empty
    // line is not counted, hence three and not four.
    WriteFile("events-2026-12-29.jsonl", "not json\n[1,2]\n{\"kind\":\"design\"}\n\n");

    // Eight events on the 30th and one on the 31st make nine. The purchase is among them but has
    // no section of its own. The two 25-coin rewards merge into 50, and with the daily 50 the
    // source total is 100.
    EXPECT_EQ(wl::AnalyticsReport::Read(temp.Path()).Text(),
              "9 events in 3 files (3 unreadable lines skipped)\n"
              "\n"
              "Design events:\n"
              "         1  GamePlay:LevelComplete:1\n"
              "         2  GamePlay:LevelStart:1\n"
              "         1  GamePlay:LevelStart:2\n"
              "\n"
              "Resources:\n"
              "  Coin sink:\n"
              "           150  GamePlay_LevelSkip\n"
              "           150  (total)\n"
              "  Coin source:\n"
              "            50  DailyReward\n"
              "            50  OnLevelComplete\n"
              "           100  (total)\n");
    // A missing folder reads as an empty report, and the note on skipped lines is left out when
    // there are none.
    EXPECT_EQ(wl::AnalyticsReport::Read(temp.Path() / "nowhere").Text(),
              "0 events in 0 files\n\nDesign events:\n  none\n\nResources:\n  none\n");
}

}  // namespace
