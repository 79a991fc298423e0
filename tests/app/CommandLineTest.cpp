// The wordloom program itself: options it refuses, a lock it cannot take, and saves or a screenshot that fail
// making it say so and exit with a failure.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "storage/TempFolder.h"

namespace {

struct Outcome {
    int exitCode = -1;
    std::string errors;  // what it wrote on the error stream (and its output, when asked for)
};

// Runs wordloom headless with the arguments; fileSizeLimit (bytes, when > 0) makes every larger file write fail,
// as a full disk would; withOutput adds what it prints to the errors.
Outcome Wordloom(std::vector<std::string> args, long fileSizeLimit = 0, bool withOutput = false) {
    args.insert(args.begin(), {WL_WORDLOOM, "--headless"});
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeFds[1], STDERR_FILENO);
        if (withOutput) ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        if (fileSizeLimit > 0) {
            ::signal(SIGXFSZ, SIG_IGN);  // the write fails with an error instead of ending the process
            rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    Outcome run;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) run.errors.append(buffer, size_t(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

TEST(CommandLineTest, RefusesRunLengthsAndWindowSizesItCannotUse) {
    wl::test::TempFolder data;
    const std::string dir = data.Path().string();
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--seconds", "nan"}, "wants a number of seconds from 0 to 604800, not \"nan\""},
        {{"--seconds", "1e308"}, "not \"1e308\""},
        {{"--seconds", "-1"}, "not \"-1\""},
        {{"--seconds", "2s"}, "not \"2s\""},
        {{"--window", "540x960junk"}, "--window wants WIDTHxHEIGHT in pixels (16 to 8192 each), not \"540x960junk\""},
        {{"--window", "4294967312x960"}, "not \"4294967312x960\""},
        {{"--window", "540x"}, "not \"540x\""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--data-dir", dir});
        Outcome run = Wordloom(args);
        EXPECT_NE(run.exitCode, 0) << c.args[1];
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.args[1] << ": " << run.errors;
    }
    EXPECT_FALSE(std::filesystem::exists(data / "settings.json"));  // refused before anything started
}

TEST(CommandLineTest, ALockFileThatIsAFolderStopsTheStart) {
    wl::test::TempFolder data;
    std::filesystem::create_directory(data / ".wordloom.lock");
    Outcome run = Wordloom({"--data-dir", data.Path().string(), "--seconds", "0.1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("Wordloom cannot lock its data folder"), std::string::npos) << run.errors;
    EXPECT_FALSE(std::filesystem::exists(data / "settings.json"));
}

TEST(CommandLineTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    wl::test::TempFolder data;
    Outcome run = Wordloom({"--data-dir", data.Path().string(), "--seconds", "0.1", "--screenshot",
                        (data / "no-such-folder" / "shot.png").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("Wordloom could not write the screenshot"), std::string::npos) << run.errors;
    Outcome good = Wordloom({"--data-dir", data.Path().string(), "--seconds", "0.1", "--screenshot",
                         (data / "shot.png").string()});
    EXPECT_EQ(good.exitCode, 0) << good.errors;
    EXPECT_TRUE(std::filesystem::exists(data / "shot.png"));
}

TEST(CommandLineTest, ProgressThatCannotBeSavedOnQuitFailsTheRun) {
    wl::test::TempFolder data;
    const std::string dir = data.Path().string();
    ASSERT_EQ(Wordloom({"--data-dir", dir, "--seconds", "0.5"}).exitCode, 0);  // the databases are in place
    // A new install on the same folder: the progress must be written again, and the disk is full.
    std::filesystem::remove(data / "settings.json");
    Outcome full = Wordloom({"--data-dir", dir, "--seconds", "0.5"}, /*fileSizeLimit=*/64);
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_NE(full.errors.find("Wordloom could not save your progress to " + (data / "settings.json").string() +
                               ": the disk is full."),
              std::string::npos)
        << full.errors;
    // With room again the same run saves and ends well.
    Outcome fine = Wordloom({"--data-dir", dir, "--seconds", "0.5"});
    EXPECT_EQ(fine.exitCode, 0) << fine.errors;
    EXPECT_TRUE(std::filesystem::exists(data / "settings.json"));
}

TEST(CommandLineTest, TimingsGiveTheFirstDrawnFrameAndTheFirstThatAcceptsInput) {
    wl::test::TempFolder data;
    Outcome run = Wordloom({"--data-dir", data.Path().string(), "--seconds", "2", "--timings"}, 0, true);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(run.errors, m,
                                  std::regex("Start-up: first frame drawn after (\\d+) ms, first frame that accepts "
                                             "input after (\\d+) ms")))
        << run.errors;
    EXPECT_LE(std::stoi(m[1]), std::stoi(m[2]));
}

}  // namespace

namespace {

// The portable save from the command line: out of one data folder, into a fresh one, and a bad file refused.
TEST(CommandLineTest, ExportsASaveImportsItElsewhereAndRefusesABadOneSayingWhy) {
    wl::test::TempFolder folder;
    const std::string save = (folder.Path() / "save.json").string();
    // The first folder with some progress of its own.
    std::filesystem::create_directories(folder.Path() / "one");
    std::ofstream(folder.Path() / "one" / "settings.json") << R"({"TotalCoins": {"int": 321}, "playingLevel": {"int": 3}})";
    Outcome out = Wordloom({"--data-dir", (folder.Path() / "one").string(), "--export-save", save}, 0, true);
    EXPECT_EQ(out.exitCode, 0) << out.errors;
    EXPECT_NE(out.errors.find("Your game is saved to " + save), std::string::npos) << out.errors;

    Outcome in = Wordloom({"--data-dir", (folder.Path() / "two").string(), "--import-save", save}, 0, true);
    EXPECT_EQ(in.exitCode, 0) << in.errors;
    std::ifstream settings(folder.Path() / "two" / "settings.json");
    const std::string two((std::istreambuf_iterator<char>(settings)), {});
    EXPECT_NE(two.find("321"), std::string::npos) << two;
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "two" / "Saves"));  // the backup of what was there

    std::ofstream(save) << R"({"format": "wordloom-save", "version": 2})";
    Outcome bad = Wordloom({"--data-dir", (folder.Path() / "two").string(), "--import-save", save});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.errors.find("version 2 is from a newer Wordloom"), std::string::npos) << bad.errors;
    EXPECT_NE(bad.errors.find("Nothing was changed."), std::string::npos) << bad.errors;
}

}  // namespace
