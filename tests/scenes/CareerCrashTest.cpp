// The career played through the real pointer path in a child process that is killed at random moments (a fixed
// seed, a bounded number of kills). After each kill the data folder must hold the old or the new state, its found
// words, coins and position must agree with each other, and nothing the player was shown as earned may be gone.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "core/levelwords.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessWorld.h"
#include "platform/engine/Scene.h"
#include "platform/engine/base/Debug.h"
#include "platform/storage/SqlDatabase.h"
#include "platform/storage/Stores.h"
#include "scenes/GameScenes.h"
#include "support/CareerPlay.h"
#include "support/NoDailyReward.h"
#include "support/Player.h"
#include "ui/PopUp.h"

using namespace wl;

namespace {

// The child writes what the player was shown as earned on this descriptor, one line each:
// "word <task> <WORD>" once a found word is in its row, "task <task> <coins>" once the result panel pays.
constexpr int kClaimsFd = 3;
constexpr const char* kChildFolder = "WL_CRASH_CHILD_FOLDER";

void Claim(const std::string& line) {
    std::string text = line + "\n";
    ssize_t ignored = ::write(kClaimsFd, text.data(), text.size());
    (void)ignored;
}

GameState State() { return GameManager::Instance ? GameManager::Instance->currentState : GameState::INTRO; }

// Taps a button of the panel shown for that state; false when it is not there (yet).
bool TapOn(HeadlessWorld& world, GameState state, const std::string& path) {
    for (PopUp* p : FindObjectsOfType<PopUp>()) {
        if (p->MenuType != state) continue;
        if (Transform* button = p->transform()->Find(path)) return wltest::TapWhenLive(world, button->gameObject(), 1);
    }
    return false;
}

bool Has(const std::vector<std::string>& list, const std::string& w) {
    return std::find(list.begin(), list.end(), w) != list.end();
}

// The wheel takes a word: as the scenario tests' readiness, except that the auto-answer button may still be held
// back (it stays so on a task started afresh by a later launch, which does not stop a swipe).
bool LettersTakeAWord() {
    Hud* hud = FindObjectOfType<Hud>();
    if (!hud) return false;
    const bool held = hud->enableGetAutoAns;
    hud->enableGetAutoAns = true;
    const bool ready = wltest::WheelReady();
    hud->enableGetAutoAns = held;
    return ready;
}

// The child: plays on from whatever the folder holds until it is killed. Every step goes through the pointer.
void PlayUntilKilled(const std::string& folder) {
    Debug::SetConsoleEnabled(false);
    HeadlessWorld world;
    Application::SetDataPath(WL_TEST_DATA_DIR);
    Application::SetPersistentDataPath(folder);
    Stores::Open(folder);
    wltest::NoDailyRewardWaiting();
    game_scenes::RegisterAll();
    // Tasks are played at some fifty times a player's speed (the start at full speed): kills land among frames as
    // they would in play, and the writes of one step still finish before a player could earn the next thing.
    Engine::SetInputHook([] {
        if (State() != GameState::INTRO && State() != GameState::MAINMENU && State() != GameState::LOADING)
            std::this_thread::sleep_for(std::chrono::microseconds(250));
    });
    SceneManager::LoadScene(game_scenes::kStartScene);
    int taskInPlay = -1, claimedTask = -1;
    bool playing = false;
    while (true) {
        const GameState state = State();
        if (GameObject* skip = GameObject::Find("IntroCanvasRoot/SkipButton"); skip && skip->activeInHierarchy()) {
            wltest::Tap(world, skip);
        } else if (state == GameState::MAINMENU) {
            // One tap once the button takes it, then the change of scene is awaited: a second tap meanwhile would
            // press what comes next.
            GameObject* play = GameObject::Find("MainMenu(Clone)/Content/PlayButton");
            if (play && wltest::TapWhenLive(world, play, 0.1f))
                world.RunUntil([] { return State() != GameState::MAINMENU; }, 3);
        } else if (state == GameState::ENJOYING) {
            TapOn(world, state, "Card/NoButton");
        } else if (state == GameState::WORDCOMPLETE || state == GameState::LEVELCOMPLETE) {
            if (taskInPlay >= 0 && claimedTask != taskInPlay) {
                claimedTask = taskInPlay;
                Claim("task " + std::to_string(claimedTask) + " " + std::to_string(UserPrefs::TotalCoins));
            }
            world.RunFor(3);  // the player reads the result panel
            TapOn(world, state, "Card/NextButton");
        } else if (state == GameState::SELECTCARD) {
            TapOn(world, state, "Card/SelectCardPanel/CloseButton");
        } else if (state == GameState::INGAMECHALLENGE) {
            TapOn(world, state, "Card/CloseButton");
        } else if (state == GameState::GAMEPLAY && LettersTakeAWord()) {
            if (!playing) Claim("playing");  // the start is over: the first task takes words
            playing = true;
            LevelManager* flow = FindObjectOfType<LevelManager>();
            auto done = flow->wordsCompleted();
            for (const std::string& w : flow->words()) {
                if (std::find(done.begin(), done.end(), w) != done.end()) continue;
                taskInPlay = flow->currentLevel->levelno;
                wltest::DragWord(world, w);
                world.RunFor(1.2f);  // the letters fly into the row
                if (Has(flow->wordsCompleted(), w)) Claim("word " + std::to_string(taskInPlay) + " " + w);
                break;
            }
        }
        world.Step();
    }
}

// The child's entry: run only as the child process of the test below.
TEST(CareerCrashChild, PlaysOnUntilKilled) {
    const char* folder = std::getenv(kChildFolder);
    if (!folder) GTEST_SKIP() << "runs only as the child of CareerCrashTest";
    PlayUntilKilled(folder);
}

// ---- the parent: kills, then reads the folder ----

int NextTask(int index) {  // the career order: the first chapters are short
    if (index == 0) index = 2;
    if (index == 3) index = 5;
    if (index == 7) index = 8;
    return index + 1;
}

// The coins a task pays: a chapter's last task pays the chapter's reward.
int Pay(int task) {
    return NextTask(task) % Constants::subLevelsInLevel() == 0 ? Constants::coinReward_OnCompleteLevel()
                                                               : Constants::coinReward_OnCompleteLevelTask();
}

struct Disk {
    bool settingsWhole = true;
    int position = 0;
    int coins = 50;  // the balance with the pay of a completed task not shown yet
    std::map<int, levelwords> tasks;
    std::vector<std::string> problems;  // whole-file faults found
};

Disk ReadFolder(const std::filesystem::path& folder) {
    Disk d;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt") != std::string::npos)
            d.problems.push_back("a file was set aside: " + entry.path().filename().string());
    if (std::ifstream in(folder / Stores::SettingsFileName); in) {
        std::stringstream text;
        text << in.rdbuf();
        auto root = nlohmann::json::parse(text.str(), nullptr, false);
        if (root.is_discarded() || !root.is_object()) {
            d.problems.push_back("settings.json is torn");
        } else {
            if (root.contains("playingLevel")) d.position = root["playingLevel"]["int"].get<int>();
            if (root.contains("TotalCoins")) d.coins = root["TotalCoins"]["int"].get<int>();
            if (root.contains("pendingTaskReward")) d.coins += root["pendingTaskReward"]["int"].get<int>();
        }
    }
    if (!std::filesystem::exists(folder / "WordLevel.db")) return d;
    auto db = SqlDatabase::Open(folder / "WordLevel.db");
    if (!db) {
        d.problems.push_back("WordLevel.db does not open");
        return d;
    }
    db->Execute("PRAGMA locking_mode=EXCLUSIVE");  // as the game holds it: no shared-memory file is left behind
    auto check = db->QueryFirst("PRAGMA integrity_check");
    if (!check || check->Values().empty() || check->Values()[0].AsText() != "ok")
        d.problems.push_back("WordLevel.db fails its integrity check");
    if (auto rows = db->Query("SELECT levelno, words, wordcompleted, isCompleted FROM levelwords")) {
        for (const auto& row : *rows) {
            levelwords t;
            t.levelno = row.GetInt("levelno");
            t.words = row.GetText("words");
            t.wordcompleted = row.GetText("wordcompleted");
            t.isCompleted = row.GetBool("isCompleted");
            d.tasks[t.levelno] = t;
        }
    }
    return d;
}

class CareerCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "wl-crash-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) folder = made;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Starts the child on the folder, kills it `delay` after its start (or, inPlay, after it began to play), and
    // returns the claims it wrote.
    std::vector<std::string> RunAndKill(std::chrono::milliseconds delay, bool inPlay) {
        int fds[2];
        if (::pipe(fds) != 0) return {};
        pid_t child = ::fork();
        if (child == 0) {
            if (fds[0] != kClaimsFd) ::close(fds[0]);
            ::dup2(fds[1], kClaimsFd);
            if (fds[1] != kClaimsFd) ::close(fds[1]);
            ::setenv(kChildFolder, folder.c_str(), 1);
            std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
            std::string filter = "--gtest_filter=CareerCrashChild.PlaysOnUntilKilled";
            char* argv[] = {self.data(), filter.data(), nullptr};
            int devnull = ::open("/dev/null", O_WRONLY);
            ::dup2(devnull, STDOUT_FILENO);
            ::execv(argv[0], argv);
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string text;
        char buffer[4096];
        // However slow the start (a sanitizer build is), the play gets its share of the kills.
        for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
             inPlay && text.find("playing\n") == std::string::npos && std::chrono::steady_clock::now() < until;) {
            pollfd ready{fds[0], POLLIN, 0};
            if (::poll(&ready, 1, 100) <= 0) continue;
            ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            text.append(buffer, size_t(n));
        }
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended on its own: " << status;
        for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
        ::close(fds[0]);
        std::vector<std::string> lines;
        std::stringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(line);
        return lines;
    }

    std::filesystem::path folder;
};

TEST_F(CareerCrashTest, KillsAtRandomMomentsLoseNothingEarnedAndLeaveProgressThatAgrees) {
    std::mt19937 rng(20261230);
    std::uniform_int_distribution<int> delayMs(150, 900);
    std::set<std::pair<int, std::string>> words;  // every word shown found, by task
    std::map<int, int> paid;                      // every task whose result panel paid, with the balance shown
    int lastPosition = 0, lastCoins = 50;
    const int kills = 16;
    for (int round = 0; round < kills; ++round) {
        const int delay = delayMs(rng);
        const bool inPlay = round % 2 == 1;  // every other kill comes while the start is still under way
        SCOPED_TRACE("kill " + std::to_string(round) + " after " + std::to_string(delay) + " ms" +
                     (inPlay ? " of play" : ""));
        for (const std::string& line : RunAndKill(std::chrono::milliseconds(delay), inPlay)) {
            std::stringstream in(line);
            std::string kind, word;
            int task = 0, coins = 0;
            in >> kind >> task;
            if (kind == "word" && (in >> word)) words.insert({task, word});
            if (kind == "task" && (in >> coins)) paid[task] = coins;
        }
        Disk d = ReadFolder(folder);
        // The old or the new state: every file whole, nothing set aside.
        EXPECT_TRUE(d.problems.empty()) << d.problems.front();
        if (d.tasks.empty()) continue;  // killed before the puzzles were in place

        // Tasks completed in the database whose advance had not reached the settings yet are done: the next start
        // moves on from them and pays them.
        int position = d.position, coins = d.coins;
        while (d.tasks[position].isCompleted &&
               d.tasks[position].GetCompletedWords().size() == d.tasks[position].GetWords().size()) {
            coins += Pay(position);
            position = NextTask(position);
        }
        // Found words, coins and position agree: every task before the position is done with all its words,
        // the coins are the start plus each done task's pay, and the current task holds only its own answers.
        int expectedCoins = 50;
        std::vector<int> before;
        for (int t = 0; t < position; t = NextTask(t)) {
            before.push_back(t);
            const levelwords& done = d.tasks[t];
            EXPECT_TRUE(done.isCompleted) << "task " << t << " is behind the position " << position;
            for (const std::string& w : done.GetWords())
                EXPECT_TRUE(Has(done.GetCompletedWords(), w)) << "task " << t << " lacks " << w;
            expectedCoins += Pay(t);
        }
        const levelwords& current = d.tasks[position];
        for (const std::string& w : current.GetCompletedWords())
            EXPECT_TRUE(Has(current.GetWords(), w)) << "task " << position << " holds " << w;
        EXPECT_EQ(coins, expectedCoins) << "at position " << position;

        // Nothing shown as earned is lost, and nothing goes back.
        for (const auto& [task, w] : words) {
            const bool behind = std::find(before.begin(), before.end(), task) != before.end();
            EXPECT_TRUE(behind || (task == position && Has(current.GetCompletedWords(), w)))
                << w << " of task " << task << " was found, but the folder is at task " << position;
        }
        for (const auto& [task, shown] : paid) {
            EXPECT_GT(position, task) << "task " << task << " was paid, but the folder is back at it";
            EXPECT_GE(coins, shown) << "the result panel of task " << task << " showed " << shown << " coins";
        }
        EXPECT_GE(position, lastPosition);
        EXPECT_GE(coins, lastCoins);
        lastPosition = position;
        lastCoins = coins;
    }
    // The kills came while the career was being played, not before it started.
    EXPECT_GE(lastPosition, 3);
    EXPECT_FALSE(words.empty());
    EXPECT_FALSE(paid.empty());
}

}  // namespace
