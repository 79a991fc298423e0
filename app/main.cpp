// wordloom: the command line, start-up and the main loop.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/base/Debug.h"
#include "platform/sdk/OpenLink.h"
#include "platform/storage/Stores.h"

int main(int argc, char** argv) {
    CLI::App cli{"Wordloom: swipe the letters, find the words."};
    cli.set_version_flag("--version", wl::Application::version());
    std::string dataDir;
    bool headless = false;
    uint64_t seed = 0;
    bool seeded = false;
    double seconds = 0;
    int fps = 60;
    cli.add_option("--data-dir", dataDir, "Folder for the player's data (default: $XDG_DATA_HOME/wordloom)");
    cli.add_flag("--headless", headless, "Run without a window or sound device");
    cli.add_option("--seed", seed, "Seed of the random generator")->each([&](const std::string&) { seeded = true; });
    cli.add_option("--seconds", seconds, "Run this many seconds of game time, then quit")->check(CLI::NonNegativeNumber);
    cli.add_option("--fps", fps, "Frames per second of the main loop")->check(CLI::Range(1, 1000));
    CLI11_PARSE(cli, argc, argv);

    if (!wl::Application::SetPersistentDataPath(dataDir.empty() ? wl::Application::DefaultPersistentDataPath() : dataDir))
        return 1;
    if (seeded) wl::Random::InitState(seed);
    wl::Stores::Open(wl::Application::persistentDataPath());
    wl::Application::SetOpenUrlHandler([](const std::string& url) { wl::OpenLink::Open(url); });

    const float frameTime = 1.0f / static_cast<float>(fps);
    const auto frameDuration = std::chrono::duration<double>(frameTime);
    double elapsed = 0;
    auto next = std::chrono::steady_clock::now();
    while (!wl::Application::quitRequested()) {
        if (seconds > 0 && elapsed >= seconds - 1e-9) break;
        wl::Engine::Frame(frameTime);
        elapsed += frameTime;
        if (!headless) {
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameDuration);
            std::this_thread::sleep_until(next);
        }
    }
    wl::Engine::ApplicationQuit();
    wl::Stores::Settings().Flush();
    wl::Stores::EnginePrefs().Flush();
    wl::Engine::ResetAll();
    return 0;
}
