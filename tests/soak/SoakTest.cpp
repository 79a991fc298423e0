// The game played whole by the autoplay bot. `make test` plays the first 40 tasks and 3 challenges; `make soak`
// sets WL_SOAK=full and plays the whole career, then prints the figures. WL_SOAK_LOG=1 echoes the game's log.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "SoakBot.h"
#include "platform/engine/Application.h"

namespace {

class SoakTest : public ::testing::Test {
protected:
    SoakTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wl-soak-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) dir = made;
    }
    ~SoakTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

TEST_F(SoakTest, PlaysTheCareerWithRestartsWithoutADeadEndErrorOrCoinMismatch) {
    wl::Application::TuneHeap();  // the game's own heap, so its memory figures are the game's
    wlsoak::SoakOptions options;
    const char* mode = std::getenv("WL_SOAK");
    const bool full = mode && std::string(mode) == "full";
    if (full) options.tasks = 0;
    wlsoak::SoakBot bot(dir, options);
    const bool clean = bot.Run();
    std::printf("%s", bot.Summary().c_str());
    ASSERT_TRUE(clean) << bot.defect();
    const auto& f = bot.figures();
    if (!full) {
        EXPECT_GE(f.tasks, options.tasks);
    } else {
        // No growth with play: the end within a fifth of the mark after the first 40 tasks, and under 100 MB.
        EXPECT_LE(f.rssEndKb, f.rssAfterFirstTasksKb * 6 / 5) << "resident memory grew with play";
        EXPECT_LT(f.peakRssKb, 100 * 1024) << "resident memory passed 100 MB";
    }
    EXPECT_GE(f.restarts, 1);
}

}  // namespace
