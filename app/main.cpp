// wordloom: the command line, start-up and the main loop.
#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#ifdef __GLIBC__
#endif

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <optional>
#include <vector>

#include "core/DataService.h"
#include "core/PortableSave.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/base/Debug.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/render/SdlWindowBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/sdk/AnalyticsReport.h"
#include "platform/sdk/LocalBilling.h"
#include "platform/sdk/HouseAdNetwork.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/OpenLink.h"
#include "platform/storage/SaveHealth.h"
#include "platform/storage/Stores.h"
#include "platform/audio/Audio.h"
#include "platform/audio/MixerAudioBackend.h"
#include "scenes/GameScenes.h"
#include "services/AdPreview.h"
#include "services/GAInitializer.h"
#include "services/IAPStoreManager.h"
#include "ui/IntroScene.h"

namespace {

// One copy of the game per data folder: the lock lasts as long as the process (the kernel drops it on exit,
// crash included). "" when this copy holds it, else what stops it.
std::string ClaimDataFolder(const std::string& folder) {
    // The file only carries the lock and is not deleted here. What counts is the lock held on it,
    // so a file left behind by an earlier run stops nobody.
    const std::string path = folder + "/.wordloom.lock";
    // O_CREAT makes the file on the first run. O_CLOEXEC keeps a program started from this process
    // from inheriting the descriptor, which would hold the lock on after the game itself has
    // ended.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EISDIR)  // nothing could be locked, so a second copy would run alongside
        return "Wordloom cannot lock its data folder: " + path + " is a folder, not a file. Remove it and start again.";
    if (fd < 0) return "";  // a folder that takes no lock file is left to the stores to report
    // LOCK_NB makes a second copy get its answer at once instead of waiting for the first one to
    // quit.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return "";  // fd stays open until the process ends
    ::close(fd);
    return "Wordloom is already running with the data folder " + folder + "; close it first.";
}

// "540x960": both sides whole numbers from 16 to 8192, nothing before, between or after.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no digit, so "540x960" gives 540 and leaves
    // ptr on the 'x'. It takes no leading space or plus sign. A minus does parse, and the range
    // check at the end turns it down.
    auto first = std::from_chars(text.data(), end, width);
    // The test against end comes before the dereference: for "540" ptr is already at the end and
    // there is no character to read.
    if (first.ec != std::errc{} || first.ptr == end || *first.ptr != 'x') return false;
    auto second = std::from_chars(first.ptr + 1, end, height);
    // "540x" fails on ec, as there are no digits to read; "540x960px" fails because ptr stops at
    // the 'p' and not at the end.
    if (second.ec != std::errc{} || second.ptr != end) return false;
    return width >= 16 && height >= 16 && width <= 8192 && height <= 8192;
}

// A week of game time is far more than any run asks for; nan and huge counts would never end.
constexpr double kLongestRun = 7 * 24 * 3600;

}  // namespace

// Exit codes: 2 for options refused after parsing (export with import, an unknown scene, a bad
// window size), 1 when something fails at run time, 0 otherwise. The one-shot jobs (report,
// export, import) return before any window, sound or scene is set up.
int main(int argc, char** argv) {
    wl::Application::TuneHeap();
    wl::SteadyFrameClock clock;
    // Read before the options are parsed, so that the times printed by --timings include the
    // parsing.
    const double started = clock.Now();
    CLI::App cli{"Wordloom: swipe the letters, find the words."};
    cli.set_version_flag("--version", wl::Application::version());
    std::string dataDir;
    bool headless = false;
    uint64_t seed = 0;
    // Tells "--seed 0" from no seed at all, since seed is 0 in both cases.
    bool seeded = false;
    double seconds = 0;
    int fps = 60;
    std::string windowSize = "540x960";
    std::string screenshot;
    cli.add_option("--data-dir", dataDir, "Folder for the player's data (default: $XDG_DATA_HOME/wordloom)");
    cli.add_flag("--headless", headless, "Run without a window or sound device");
    cli.add_option("--seed", seed, "Seed of the random generator")->each([&](const std::string&) { seeded = true; });
    cli.add_option("--seconds", seconds, "Run this many seconds of game time, then quit")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                // CLI11 takes an empty string from a validator as acceptance and anything else as
                // the error message. The whole text must be a number, so "5s" is refused.
                double v = 0;
                auto end = text.data() + text.size();
                auto r = std::from_chars(text.data(), end, v);
                // from_chars reads "nan" and "inf" as valid numbers, and nan would pass both range
                // comparisons, hence the separate isfinite test.
                if (r.ec != std::errc{} || r.ptr != end || !std::isfinite(v) || v < 0 || v > kLongestRun)
                    return "wants a number of seconds from 0 to " + std::to_string(int(kLongestRun)) +
                           ", not \"" + text + "\"";
                return "";
            },
            "SECONDS"));
    // The lower limit of 1 also keeps the division that gives the frame time below from dividing
    // by zero.
    cli.add_option("--fps", fps, "Frames per second of the main loop (at most, in a window)")->check(CLI::Range(1, 1000));
    bool timings = false;
    cli.add_flag("--timings", timings, "Print the time from start to the first drawn frame and to the first frame that accepts input");
    cli.add_option("--window", windowSize, "Window size in pixels, WxH (portrait phones: 540x960, 1080x2340, 1536x2048)");
    cli.add_option("--screenshot", screenshot, "Write the frame shown after --seconds of game time to this PNG file, then quit");
    std::string billing = "test";
    cli.add_option("--billing", billing, "The test store: test (a confirmation sheet, no money charged) or fail (every purchase fails)")
        ->check(CLI::IsMember({"test", "fail"}));
    std::string ads = "house";
    cli.add_option("--ads", ads, "Ad inventory of the house-ad network: none, house (always fills) or flaky (about half)")
        ->check(CLI::IsMember({"none", "house", "flaky"}));
    std::string adPreview;
    cli.add_option("--ad-preview", adPreview, "Show one ad of this kind once the game's ads are up: interstitial, video or rewarded")
        ->check(CLI::IsMember({"interstitial", "video", "rewarded"}));
    double tour = 0;
    cli.add_option("--tour", tour, "Visit every registered scene in turn, this many seconds of game time each, then quit")
        ->check(CLI::PositiveNumber);
    std::string sceneName;
    cli.add_option("--scene", sceneName, "Start in this registered scene instead of the intro (for example: gallery)");
    std::string reportDir;
    // With expected(0, 1) the option may stand without a folder, so its count, not an empty
    // reportDir, tells whether it was given.
    auto* report = cli.add_option("--analytics-report", reportDir,
                                  "Print the analytics of a data folder (default: the player's) and exit")
                       ->expected(0, 1);
    std::string exportSave, importSave;
    cli.add_option("--export-save", exportSave, "Write the player's whole game (progress, settings, found words) to this JSON file and exit");
    cli.add_option("--import-save", importSave,
                   "Check this save file whole and, when nothing is wrong with it, load it in place of the player's game "
                   "(the game before it is kept in the data folder's Saves folder) and exit");
    // The macro returns from main by itself on a parse error, and also after printing --help or
    // --version.
    CLI11_PARSE(cli, argc, argv);
    if (!exportSave.empty() && !importSave.empty()) {
        std::fprintf(stderr, "--export-save and --import-save go one at a time\n");
        return 2;
    }

    // Runs before the data folder is claimed, so a report can be read while a game is running on
    // the same folder.
    if (report->count() > 0) {
        if (reportDir.empty()) reportDir = dataDir.empty() ? wl::Application::DefaultPersistentDataPath() : dataDir;
        // With an error_code the check does not throw; a folder that cannot be examined counts as
        // absent.
        std::error_code ec;
        if (!std::filesystem::is_directory(reportDir, ec)) {
            std::fprintf(stderr, "--analytics-report: no data folder at %s\n", reportDir.c_str());
            return 1;
        }
        std::printf("Analytics of %s\n%s", reportDir.c_str(), wl::AnalyticsReport::Read(reportDir).Text().c_str());
        return 0;
    }

    // Registration has to come first: the --scene check, its list of names and the tour stops all
    // read the registry.
    game_scenes::RegisterAll();
    if (!sceneName.empty() && !wl::SceneManager::HasScene(sceneName)) {
        std::string names;
        for (const auto& n : wl::SceneManager::SceneNames()) names += (names.empty() ? "" : ", ") + n;
        std::fprintf(stderr, "--scene: no scene named \"%s\" (registered: %s)\n", sceneName.c_str(), names.c_str());
        return 2;
    }

    int width = 0, height = 0;
    if (!ParseWindowSize(windowSize, width, height)) {
        std::fprintf(stderr, "--window wants WIDTHxHEIGHT in pixels (16 to 8192 each), not \"%s\"\n", windowSize.c_str());
        return 2;
    }

    // Must precede the claim, which asks Application for the folder set here.
    if (!wl::Application::SetPersistentDataPath(dataDir.empty() ? wl::Application::DefaultPersistentDataPath() : dataDir))
        return 1;
    // The claim comes before any store or database is opened, so a refused copy has not touched
    // the player's files. Export and import need it too, as an import replaces the game a running
    // copy would be using.
    if (std::string refused = ClaimDataFolder(wl::Application::persistentDataPath()); !refused.empty()) {
        std::fprintf(stderr, "%s\n", refused.c_str());
        return 1;
    }
    if (!exportSave.empty() || !importSave.empty()) {
        wl::Debug::SetConsoleEnabled(false);  // the one line below says how it went
        wl::Stores::Open(wl::Application::persistentDataPath());
        // Starts as failure, so the branch where the databases do not open needs no code of its
        // own.
        int code = 1;
        {
            // The enclosing block ends the life of both database objects before the stores are
            // flushed and the engine is reset.
            DataService words("WordLevel.db", false);
            DataService dictionary("Dictionary.db", false);
            if (!words.isOpen() || !dictionary.isOpen()) {
                std::fprintf(stderr, "Wordloom cannot open the puzzle databases in %s.\n",
                             wl::Application::persistentDataPath().c_str());
            } else {
                // Exactly one of the two names is set here: both together were refused above, and
                // the outer condition needs at least one.
                const auto result = exportSave.empty() ? PortableSave::Import(importSave, words, dictionary)
                                                       : PortableSave::Export(exportSave, words, dictionary);
                std::fprintf(result.ok ? stdout : stderr, "%s\n", result.message.c_str());
                code = result.ok ? 0 : 1;
            }
        }
        if (!wl::Stores::Settings().Flush() || !wl::Stores::EnginePrefs().Flush()) code = 1;
        wl::Engine::ResetAll();
        return code;
    }
    // Without --seed the generator is left as it is, so 0 is not forced on an ordinary run.
    if (seeded) wl::Random::InitState(seed);
    // The first number is the fill rate: 0 for none, 0.5 for flaky, 1 for house. Without --seed
    // the network gets the fixed seed 1.
    wl::AdNetwork::Install(std::make_unique<wl::HouseAdNetwork>(
        wl::HouseAdSettings{ads == "none" ? 0.0f : ads == "flaky" ? 0.5f : 1.0f, 0.5f, seeded ? seed : 1}));

    // The window when there is a display; off-screen when asked for, or when only a screenshot is wanted.
    std::unique_ptr<wl::RenderBackend> backend;
    bool vsync = false;
    if (!headless) {
        std::string error;
        auto window = wl::SdlWindowBackend::Create(width, height, "Wordloom", error);
        // Read while window still owns the object; the move on the next line leaves it null.
        vsync = window && window->vsync();
        backend = std::move(window);
        if (!backend) {
            if (screenshot.empty()) {
                std::fprintf(stderr, "%s\nRun with --headless to play without a display.\n", error.c_str());
                return 1;
            }
            std::fprintf(stderr, "%s\nDrawing off-screen for the screenshot instead.\n", error.c_str());
            // From here on the run counts as headless, so it also gets no sound device and no
            // pacing by the wall clock.
            headless = true;
        }
    }
    if (!backend) {
        auto off = std::make_unique<wl::HeadlessBackend>(width, height);
        if (!off->ok()) return 1;
        backend = std::move(off);
    }
    // Only a raw pointer is handed over. The backend stays owned by main and must outlive
    // everything that draws with it.
    wl::RenderBackend::SetCurrent(backend.get());
    const bool wantShot = !screenshot.empty();
    bool shotTaken = false, shotOk = true;
    bool lastFrame = false;
    wl::Engine::SetInputHook([&] { backend->PumpEvents(); });
    // Both hooks capture locals of main by reference, so those variables have to stay alive for as
    // long as the engine may call the hooks.
    wl::Engine::SetRenderHook([&] {
        backend->BeginFrame(wl::Color::Black());
        wl::Canvas::RenderAll(*backend);
        // The picture is taken after all canvases are drawn and before Present. The loop sets
        // lastFrame before it steps, and shotTaken keeps a later frame from writing the file
        // again.
        if (wantShot && lastFrame && !shotTaken) {
            shotOk = backend->SaveScreenshot(screenshot);
            shotTaken = true;
        }
        backend->Present();
    });
    wl::Stores::Open(wl::Application::persistentDataPath());
    {
        auto analytics = std::make_unique<wl::LocalAnalytics>(wl::Application::persistentDataPath());
        analytics->SetEnabled(GAInitializer::IsAnalyticsEnabled());  // before the intro's first events
        wl::Analytics::Install(std::move(analytics));
    }
    wl::Billing::Install(std::make_unique<wl::LocalBilling>(wl::LocalBillingSettings{
        wl::Application::persistentDataPath(), billing == "fail", IAPStoreManager::TestStoreProducts()}));
    wl::Application::SetOpenUrlHandler([](const std::string& url) { wl::OpenLink::Open(url); });

    // Real sound with a window; --headless keeps the silent backend.
    if (!headless) wl::Audio::SetBackend(wl::MixerAudioBackend::OpenInBackground());
    const std::string firstScene = sceneName.empty() ? game_scenes::kStartScene : sceneName;
    std::vector<std::string> tourStops{firstScene};  // --tour: the first scene, then every other one
    // The first scene is already in the list, so it is skipped here. With scenes A, B and C and
    // --scene B the tour runs B, A, C.
    for (const auto& n : wl::SceneManager::SceneNames())
        if (n != firstScene) tourStops.push_back(n);
    // The tour overrides --seconds: three stops of 2 seconds end the run after 6.
    if (tour > 0) seconds = tour * static_cast<double>(tourStops.size());
    size_t tourStop = 0;
    // Loaded only once the backend, stores, analytics, billing and ads are in place, so the first
    // scene finds them ready.
    wl::SceneManager::LoadScene(firstScene);
    if (!adPreview.empty()) AdPreview::Begin(adPreview);

    // A window follows the wall clock; off-screen runs and screenshots step a fixed frame at a time.
    const float frameTime = 1.0f / static_cast<float>(fps);
    wl::FramePacing pacing;
    // A screenshot run is unpaced even with a window, so the frame it captures depends on game
    // time and not on the speed of the machine.
    pacing.paced = !headless && !wantShot;
    pacing.frameSeconds = frameTime;
    pacing.vsync = vsync;
    wl::FrameLoop loop(clock, pacing);
    loop.MeasureFrom(started);
    bool timingsShown = false;
    auto showTimings = [&] {
        // Adding 0.5 before the cast rounds to the nearest millisecond: 0.0126 s becomes 13.1 and
        // prints as 13 ms. A moment that was not reached prints as "none".
        auto ms = [](std::optional<double> s) { return s ? std::to_string(static_cast<int>(*s * 1000 + 0.5)) + " ms" : "none"; };
        std::printf("Start-up: first frame drawn after %s, first frame that accepts input after %s\n",
                    ms(loop.firstDrawn()).c_str(), ms(loop.firstInputReady()).c_str());
        // Output to a pipe is buffered, so without the flush a reading program might not see the
        // line until the game ends.
        std::fflush(stdout);
        timingsShown = true;
    };
    while (!wl::Application::quitRequested()) {
        // With seconds at 0 the run has no time limit. The small tolerance keeps a sum of frame
        // times that falls a hair short from costing one extra frame.
        if (seconds > 0 && loop.elapsed() >= seconds - 1e-9) break;
        // The screenshot is of the frame that completes --seconds of game time (the first frame with 0).
        lastFrame = seconds <= 0 || loop.elapsed() + frameTime >= seconds - 1e-9;
        // Stop 0 is loaded before the loop. With --tour 2, stop 1 comes at 2 seconds and stop 2 at
        // 4; the last stop ends through the time limit above.
        if (tour > 0 && tourStop + 1 < tourStops.size() &&
            loop.elapsed() >= tour * static_cast<double>(tourStop + 1) - 1e-9) {
            // A player reaches every other scene through the loading screen, which takes the intro away.
            if (auto* intro = wl::FindObjectOfType<IntroScene>(true)) wl::Destroy(intro->gameObject());
            wl::SceneManager::LoadScene(tourStops[++tourStop]);
        }
        // When Step returns false, the pass goes back to the top, where quitting and the time
        // limit are checked again.
        if (!loop.Step()) continue;
        // This also ends a screenshot run given no --seconds, which has no time limit to stop it.
        if (wantShot && shotTaken) break;
        if (timings && !timingsShown && loop.firstInputReady()) showTimings();
    }
    // Covers a run that ended before any frame accepted input; the missing time then shows as
    // "none".
    if (timings && !timingsShown) showTimings();
    // Quitting comes before the flushes, so that anything stored in response to it is still
    // written.
    wl::Engine::ApplicationQuit();
    wl::Analytics::Current().Flush();
    // Each result goes into its own variable, so a failed first flush does not keep the second
    // from running.
    const bool settingsSaved = wl::Stores::Settings().Flush();
    const bool prefsSaved = wl::Stores::EnginePrefs().Flush();
    // What is still unsaved now is lost when the process ends: the player is told, and the exit code says so.
    int exitCode = 0;
    for (const auto& problem : wl::SaveHealth::Problems()) {
        std::fprintf(stderr, "Wordloom could not save your progress to %s: %s.\n", problem.file.c_str(),
                     problem.reason.c_str());
        exitCode = 1;
    }
    // Printed only when no problem above named a file, so the player is not told twice about one
    // failure.
    if (exitCode == 0 && !(settingsSaved && prefsSaved)) {
        std::fprintf(stderr, "Wordloom could not save your progress to %s.\n",
                     wl::Application::persistentDataPath().c_str());
        exitCode = 1;
    }
    // Also catches a run that was quit before the chosen frame was reached: shotTaken is then
    // still false.
    if (wantShot && !(shotTaken && shotOk)) {
        std::fprintf(stderr, "Wordloom could not write the screenshot %s.\n", screenshot.c_str());
        exitCode = 1;
    }
    // The backend is a local of main and is destroyed only on return, so it still stands while the
    // engine is reset.
    wl::Engine::ResetAll();
    wl::Audio::SetBackend(nullptr);  // closes the sound device before SDL shuts down
    return exitCode;
}
