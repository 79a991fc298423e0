// The autoplay bot: plays the whole game headless through the same pointer path a player uses, from a fresh data
// folder, quitting and starting again on it every few tasks, and stops with a report at the first dead end, error
// line, coin mismatch or lost progress. It acts only through the pointer and the back key; besides what the screen
// shows it reads the packaged answers, and for its checks the balance and the number of the task in play.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/HeadlessWorld.h"
#include "platform/engine/Object.h"
#include "platform/engine/base/Debug.h"

class DefinitionCard;
class PopUp;
namespace wl {
class Button;
class GameObject;
}  // namespace wl

namespace wlsoak {

struct SoakOptions {
    int tasks = 40;                  // career tasks to finish; <= 0: the whole career
    int challenges = 3;              // challenges to finish (daily and in-game)
    std::uint32_t seed = 20261230;   // the bot's own choices
    int restartEvery = 5;            // quit and start again after this many tasks
    float deadEndSeconds = 30;       // game time with no input taken and nothing changing
};

struct SoakFigures {
    double gameSeconds = 0, wallSeconds = 0;
    int tasks = 0, challenges = 0, restarts = 0;
    int wrongWords = 0, bonusWords = 0, lettersBought = 0, autoAnswers = 0, hints = 0, shuffles = 0, pauses = 0;
    int settingsChanged = 0, adsWatched = 0, panelsSeen = 0, savesLoaded = 0;
    long peakRssKb = 0, rssAfterFirstTasksKb = 0, rssEndKb = 0;
    std::string peakWhere;            // where the highest sampled resident memory was seen
    std::set<int> distinctTasks;      // task numbers finished at least once
    int coinsEarned = 0, coinsSpent = 0, coinsEnd = 0;
    struct SlowFrame {
        double ms;
        std::string where;
    };
    std::vector<SlowFrame> slowestFrames;  // the five slowest, slowest first
    std::set<std::string> panels;          // every panel state that opened
};

class SoakBot {
public:
    SoakBot(std::filesystem::path folder, SoakOptions options);
    ~SoakBot();

    // Plays until the options' targets are met or a defect stops it; false on a defect.
    bool Run();
    const SoakFigures& figures() const { return figures_; }
    // What stopped it (empty when nothing did), with what the bot did and the log said last.
    const std::string& defect() const { return defect_; }
    // The figures as the closing note prints them.
    std::string Summary() const;
    // The bot's last actions, one a line (also printed when the game crashes under it).
    void PrintActions(std::FILE* out) const;

private:
    struct Task {
        std::string letters;
        std::vector<std::string> words;
    };

    // Start and quit of the app on the data folder, as main() does them.
    void Launch();
    void Quit();
    void Restart(const std::string& why);

    // One decision and the frames it takes.
    void Tick();
    void PlayCareerTurn();
    void PlayChallengeTurn();
    bool ChallengeLettersStand() const;
    int ChallengeTarget() const;
    void HandlePanel(PopUp& panel);
    void HandleAd();
    void HandleDefinition(DefinitionCard& card);
    void Explore(bool orBack);
    void OnTaskFinished();

    // Pointer actions; each logs what it did for the report.
    void TapObject(wl::GameObject* go, const std::string& what);
    bool TapNamed(const std::string& path, const std::string& what);
    void Spell(const std::string& word, const std::string& why);
    void Settle(float seconds);

    // The checks run after every decision.
    void Check();
    void CheckCoins();
    bool Stop(const std::string& kind, const std::string& detail);
    void Did(const std::string& action);

    // What the screen shows.
    std::string Scene() const;
    int State() const;
    PopUp* OpenPanel() const;
    std::vector<wl::Button*> LiveButtons(wl::GameObject* root) const;
    std::uint64_t Signature() const;
    const Task* ShownTask() const;

    void Frame(double ms);
    static long RssKb(const char* field);

    std::filesystem::path folder_;
    SoakOptions options_;
    SoakFigures figures_;
    std::string defect_;
    wl::HeadlessWorld world_;
    std::mt19937 rng_;
    std::map<int, Task> tasks_;  // the packaged career, by task number

    int sink_ = -1;
    mutable std::mutex linesMutex_;
    std::deque<std::string> lastLines_, lastActions_;
    std::optional<std::string> firstError_;

    // The coin ledger: what the game reported as earned and spent since the folder was new.
    long long ledger_ = 0;
    std::optional<long long> exportedLedger_;  // the ledger when the last portable save was written
    class Ledger;

    // Progress as the bot saw it.
    int lastPlaying_ = -1, tasksSinceRestart_ = 0;
    bool careerDone_ = false;
    std::set<std::string> foundBeforeRestart_;
    int foundCheckTask_ = -1;
    double resultShownAt_ = -1;
    double idleSince_ = -1;
    double lettersStandSince_ = -1;
    double daysAdded_ = 0;       // days the bot moved the clock on
    bool wantChallenge_ = true;  // the next visit of the menu opens the day's challenge
    int noMoreHints_ = 0;
    wl::Ref<PopUp> readPanel_;     // the result panel being read
    wl::Ref<PopUp> countedPanel_;  // the step panel whose pay the ledger took

    // Dead-end watch and frame timing.
    std::uint64_t lastSignature_ = 0;
    double unchangedSince_ = 0;
    std::int64_t frames_ = 0;
    std::chrono::steady_clock::time_point lastFrameStart_{};
    std::chrono::steady_clock::time_point started_{};
};

}  // namespace wlsoak
