// The autoplay bot's play, checks and report.
#include "SoakBot.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/GameManager.h"
#include "core/GameState.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/base/DateTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/HouseAdNetwork.h"
#include "platform/sdk/OpenLink.h"
#include "platform/storage/SaveHealth.h"
#include "platform/storage/SqlDatabase.h"
#include "platform/storage/Stores.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "support/CareerPlay.h"
#include "support/Player.h"
#include "board/AnswersContainer.h"
#include "board/CrosswordsAlgorithm.h"
#include "board/LetterButton.h"
#include "board/TutorialManager.h"
#include "board/TutorialType.h"
#include "board/LetterContainer.h"
#include "ui/DefinitionCard.h"
#include "ui/Hud.h"
#include "ui/Loading.h"
#include "ui/PopUp.h"

using namespace wl;

namespace wlsoak {

namespace {

constexpr int kStartCoins = 50;
const DateTime kStartTime(2026, 12, 30, 9, 0, 0, 0);
// The game's own message for a hint with none left, which it writes as an error line by design.
constexpr const char* kNoMoreHints = "No More Hints";
constexpr double kFrameSeconds = HeadlessWorld::kFrameTime;

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Sorted(std::string s) {
    s = Upper(s);
    std::sort(s.begin(), s.end());
    return s;
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string w; std::getline(in, w, ';');)
        if (!w.empty()) out.push_back(w);
    return out;
}

bool Contains(const std::string& name, std::initializer_list<const char*> parts) {
    for (const char* p : parts)
        if (name.find(p) != std::string::npos) return true;
    return false;
}

// The wheel takes a word: as the scenario tests judge it, except that the auto-answer button may still be held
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

// A word's answer row: on the board and filled, on the board and still to find, or not on the board (the first
// tasks lay out one word at a time).
enum class Row { Filled, Open, Absent };
Row RowOf(const std::string& word) {
    Hud* hud = FindObjectOfType<Hud>();
    if (!hud || !hud->answersContainer || hud->answersContainer->SlotsOf(word).empty()) return Row::Absent;
    return wltest::RowShown(word) ? Row::Filled : Row::Open;
}

}  // namespace

// Every coin the game reports earned or spent, counted whether or not the player lets analytics send anything.
class SoakBot::Ledger final : public Analytics {
public:
    Ledger(long long* balance, SoakFigures* figures) : balance_(balance), figures_(figures) {}
    void SetBuild(const std::string&) override {}
    void Initialise() override {}
    void DesignEvent(const std::string&) override {}
    void ResourceEvent(AnalyticsFlow flow, const std::string& currency, float amount, const std::string&,
                       const std::string&) override {
        if (currency != "Coin") return;
        const long long n = static_cast<long long>(amount);
        if (flow == AnalyticsFlow::Sink) {
            *balance_ -= n;
            figures_->coinsSpent += static_cast<int>(n);
        } else {
            *balance_ += n;
            figures_->coinsEarned += static_cast<int>(n);
        }
    }
    void BusinessEvent(const std::string&, int, const std::string&, const std::string&, const std::string&,
                       const std::string&, const std::string&) override {}
    void ProgressionEvent(AnalyticsProgression, const std::string&, const std::string&, const std::string&,
                          int) override {}
    void SetEnabled(bool on) override { on_ = on; }
    bool enabled() const override { return on_; }
    void Flush() override {}

private:
    long long* balance_;
    SoakFigures* figures_;
    bool on_ = true;
};

namespace {

// On a crash the report still says what the bot was doing (a test tool: the handler writes without caring for
// async-signal safety).
const SoakBot* g_crashing = nullptr;

void OnCrash(int signal) {
    std::fprintf(stderr, "\ncrash: signal %d; the bot's last actions:\n", signal);
    if (g_crashing) g_crashing->PrintActions(stderr);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void SoakBot::PrintActions(std::FILE* out) const {
    for (const auto& a : lastActions_) std::fprintf(out, "    %s\n", a.c_str());
}

SoakBot::SoakBot(std::filesystem::path folder, SoakOptions options)
    : folder_(std::move(folder)), options_(options), rng_(options.seed) {
    g_crashing = this;
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS}) std::signal(sig, OnCrash);
    // The packaged career, read from the package itself (never the player's copy the game writes to).
    auto db = SqlDatabase::OpenReadOnly(std::filesystem::path(WL_TEST_DATA_DIR) / "WordLevel.db");
    if (db) {
        db->ForEach("SELECT levelno, letters, words FROM levelwords", {}, [&](const SqlRow& r) {
            tasks_[r.GetInt("levelno")] = Task{r.GetText("letters"), SplitWords(r.GetText("words"))};
            return true;
        });
    }
    sink_ = Debug::AddSink([this](LogLevel level, const std::string& line) {
        // Lines may come from the game's writer threads; the bot reads them between frames only.
        std::lock_guard<std::mutex> hold(linesMutex_);
        if (std::getenv("WL_SOAK_LOG")) std::fprintf(stderr, "log: %s\n", line.c_str());
        lastLines_.push_back((level == LogLevel::Error ? "E " : level == LogLevel::Warning ? "W " : "  ") + line);
        if (lastLines_.size() > 25) lastLines_.pop_front();
        // A portable save taken back restores the balance it was made with: the ledger goes back with it.
        if (line.rfind("PortableSave: Your game is saved to ", 0) == 0 && line.find("before-import-") == std::string::npos)
            exportedLedger_ = ledger_;
        if (line.rfind("PortableSave: The save ", 0) == 0 && line.find(" is loaded") != std::string::npos) {
            ++figures_.savesLoaded;
            if (exportedLedger_) ledger_ = *exportedLedger_;
            foundCheckTask_ = -1;
        }
        if (level == LogLevel::Error && line == kNoMoreHints) {
            ++noMoreHints_;
        } else if (level == LogLevel::Error && !firstError_) {
            firstError_ = line;
        }
    });
}

SoakBot::~SoakBot() {
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS}) std::signal(sig, SIG_DFL);
    g_crashing = nullptr;
    Debug::RemoveSink(sink_);
    world_.Reset();
}

// ---------------------------------------------------------------- start and quit

void SoakBot::Launch() {
    Debug::SetConsoleEnabled(false);
    Application::SetDataPath(WL_TEST_DATA_DIR);
    Application::SetPersistentDataPath(folder_.string());
    Stores::Open(folder_);
    AdNetwork::Install(std::make_unique<HouseAdNetwork>(HouseAdSettings{1, 0.5f, options_.seed}));
    auto ledger = std::make_unique<Ledger>(&ledger_, &figures_);
    Analytics::Install(std::move(ledger));
    // Links the player opens (rate us, the policy, an ad's button) are noted, never handed to a browser.
    OpenLink::SetLauncher([this](const std::string& url) {
        Did("a link opened: " + url);
        return true;
    });
    Application::SetOpenUrlHandler([](const std::string& url) { OpenLink::Open(url); });
    lastFrameStart_ = {};
    // The injected clock follows game time; a day is added whenever the bot wants the next daily challenge.
    auto setClock = [this] {
        Clock::SetFixed(kStartTime.AddSeconds(static_cast<double>(frames_) * kFrameSeconds).AddDays(daysAdded_));
    };
    setClock();
    Engine::SetInputHook([this, setClock] {
        ++frames_;
        setClock();
        const auto now = std::chrono::steady_clock::now();
        if (lastFrameStart_ != std::chrono::steady_clock::time_point{})
            Frame(std::chrono::duration<double, std::milli>(now - lastFrameStart_).count());
        lastFrameStart_ = now;
    });
    game_scenes::RegisterAll();
    SceneManager::LoadScene(game_scenes::kStartScene);
    world_.Step();
    world_.Step();
}

void SoakBot::Quit() {
    Engine::ApplicationQuit();
    Analytics::Current().Flush();
    const bool saved = Stores::Settings().Flush() && Stores::EnginePrefs().Flush();
    for (const auto& problem : SaveHealth::Problems())
        Stop("unsaved progress at quit", problem.file + ": " + problem.reason);
    if (!saved) Stop("unsaved progress at quit", "a store did not flush");
    world_.Reset();
}

void SoakBot::Restart(const std::string& why) {
    Did("quit and start again (" + why + ")");
    wantChallenge_ = true;  // the menu comes first on a later launch
    ++figures_.restarts;
    tasksSinceRestart_ = 0;
    Quit();
    Launch();
}

// ---------------------------------------------------------------- the play

bool SoakBot::Run() {
    started_ = std::chrono::steady_clock::now();
    Launch();
    lastSignature_ = Signature();
    const int target = options_.tasks;
    while (defect_.empty()) {
        const bool tasksDone = target > 0 ? figures_.tasks >= target && figures_.challenges >= options_.challenges : careerDone_;
        if (tasksDone && State() != static_cast<int>(GameState::LOADING)) break;
        Tick();
        Check();
    }
    if (defect_.empty()) Quit();
    figures_.gameSeconds = static_cast<double>(frames_) * kFrameSeconds;
    figures_.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    figures_.peakRssKb = std::max(figures_.peakRssKb, RssKb("VmHWM:"));
    figures_.rssEndKb = RssKb("VmRSS:");
    return defect_.empty();
}

int SoakBot::State() const {
    return static_cast<int>(GameManager::Instance ? GameManager::Instance->currentState : GameState::INTRO);
}

std::string SoakBot::Scene() const { return SceneManager::GetActiveScene().name(); }

PopUp* SoakBot::OpenPanel() const {
    const auto state = static_cast<GameState>(State());
    for (PopUp* p : FindObjectsOfType<PopUp>())
        if (p->MenuType == state && p->gameObject()->activeInHierarchy() && !p->IsDestroying()) return p;
    return nullptr;
}

std::vector<Button*> SoakBot::LiveButtons(GameObject* root) const {
    std::vector<Button*> out;
    if (!root) return out;
    for (Button* b : root->GetComponentsInChildren<Button>())
        if (b->gameObject()->activeInHierarchy() && b->IsInteractable()) out.push_back(b);
    return out;
}

const SoakBot::Task* SoakBot::ShownTask() const {
    auto it = tasks_.find(UserPrefs::currentLevel);
    return it == tasks_.end() ? nullptr : &it->second;
}

void SoakBot::Tick() {
    if (GameObject::Find(HouseAdNetwork::kScreenName)) return HandleAd();
    if (GameObject* skip = GameObject::Find("IntroCanvasRoot/SkipButton"); skip && skip->activeInHierarchy())
        return TapObject(skip, "skip the intro");
    if (DefinitionCard* card = DefinitionCard::Showing()) return HandleDefinition(*card);
    // A tutorial step raises one button over a grey backdrop: the player presses that one.
    if (TutorialManager* steps = TutorialManager::Instance.Get();
        steps && steps->currentTutorialState != TutorialType::NONE && !OpenPanel()) {
        for (const Tutorial& t : steps->tutorials)
            if (t.tutorialType == steps->currentTutorialState && t.tutorialButton &&
                t.tutorialButton->gameObject()->activeInHierarchy()) {
                if (figures_.panels.insert("TUTORIAL").second) ++figures_.panelsSeen;
                TapObject(t.tutorialButton->gameObject(), "the tutorial's " + t.tutorialButton->gameObject()->name());
                return Settle(0.8f);
            }
    }
    if (PopUp* panel = OpenPanel()) return HandlePanel(*panel);
    const auto state = static_cast<GameState>(State());
    if (state == GameState::MAINMENU && figures_.challenges < ChallengeTarget() && wantChallenge_) {
        // The day's challenge: a day later on the clock, so it is open again.
        GameObject* go = GameObject::Find("MainMenu(Clone)/Content/DailyChallengeButton");
        auto* b = go ? go->GetComponent<Button>() : nullptr;
        if (b && go->activeInHierarchy() && b->IsInteractable()) {
            wantChallenge_ = false;
            daysAdded_ += 1;
            world_.RunFor(0.3f);
            TapObject(go, "the daily challenge, a day later");
            world_.RunUntil([&] { return State() != static_cast<int>(GameState::MAINMENU); }, 3);
            return;
        }
    }
    if (state == GameState::DAILYCHALLENGE && Scene() == "DailyChallenge" && ChallengeLettersStand())
        return PlayChallengeTurn();
    if (state == GameState::MAINMENU) {
        // Now and then the menu's other buttons first (settings, store, rewards, challenges).
        if (std::uniform_real_distribution<double>(0, 1)(rng_) < 0.15) return Explore(false);
        for (Button* b : FindObjectsOfType<Button>())
            if (b->gameObject()->name() == "PlayButton" && b->gameObject()->activeInHierarchy() && b->IsInteractable()) {
                TapObject(b->gameObject(), "play from the main menu");
                // One tap, then the change of screen: a second tap meanwhile would press what comes next.
                world_.RunUntil([&] { return State() != static_cast<int>(GameState::MAINMENU); }, 3);
                return;
            }
        return Settle(0.1f);
    }
    if (state == GameState::GAMEPLAY && Scene() == "GamePlay" && LettersTakeAWord()) {
        // The auto-answer button comes up with the letters, except on a task started afresh by a later launch,
        // where it stays held back: then the letters are taken once they have stood for a moment.
        const double at = static_cast<double>(frames_) * kFrameSeconds;
        if (lettersStandSince_ < 0) lettersStandSince_ = at;
        if (wltest::WheelReady() || at - lettersStandSince_ > 3) return PlayCareerTurn();
        return Settle(0.1f);
    }
    lettersStandSince_ = -1;
    // A screen the bot has no plan for: after a moment, whatever a player would try (a button, the back key).
    const double now = static_cast<double>(frames_) * kFrameSeconds;
    if (idleSince_ < 0 || now - idleSince_ > 8) idleSince_ = now;
    if (now - idleSince_ > 4) {
        idleSince_ = now;
        return Explore(true);
    }
    Settle(0.1f);
}

void SoakBot::Explore(bool orBack) {
    std::vector<Button*> live;
    for (Button* b : FindObjectsOfType<Button>())
        if (b->gameObject()->activeInHierarchy() && b->IsInteractable()) live.push_back(b);
    if (live.empty() || (orBack && std::uniform_real_distribution<double>(0, 1)(rng_) < 0.3)) {
        Did("the back key on " + Scene());
        Input::EnqueueKey(KeyCode::Escape, true);
        world_.Step();
        Input::EnqueueKey(KeyCode::Escape, false);
        world_.Step();
        return Settle(0.4f);
    }
    Button* b = live[std::uniform_int_distribution<size_t>(0, live.size() - 1)(rng_)];
    TapObject(b->gameObject(), "try " + b->gameObject()->name() + " on " + Scene());
    Settle(0.4f);
}

void SoakBot::PlayCareerTurn() {
    const Task* task = ShownTask();
    if (!task) {
        Stop("content", "the game plays task " + std::to_string(UserPrefs::currentLevel) + ", which the package lacks");
        return;
    }
    Hud* hud = FindObjectOfType<Hud>();
    if (Sorted(hud->allLetters) != Sorted(task->letters)) {
        Stop("content", "the wheel of task " + std::to_string(UserPrefs::currentLevel) + " shows " + hud->allLetters +
                            ", the package has " + task->letters);
        return;
    }
    // After a restart, every answer found before it must be shown again.
    if (foundCheckTask_ == UserPrefs::currentLevel) {
        for (const std::string& w : foundBeforeRestart_)
            if (RowOf(w) == Row::Open) {
                Stop("lost progress", "the answer " + w + " of task " + std::to_string(foundCheckTask_) +
                                          " was found before the restart and is not shown after it");
                return;
            }
        foundCheckTask_ = -1;
    }
    if (tasksSinceRestart_ >= options_.restartEvery) {
        foundBeforeRestart_.clear();
        for (const std::string& w : task->words)
            if (RowOf(w) == Row::Filled) foundBeforeRestart_.insert(w);
        foundCheckTask_ = UserPrefs::currentLevel;
        return Restart("every " + std::to_string(options_.restartEvery) + " tasks");
    }

    std::vector<std::string> unfound;
    for (const std::string& w : task->words)
        if (RowOf(w) == Row::Open) unfound.push_back(w);
    if (unfound.empty()) return Settle(0.2f);  // the last word's letters are landing

    std::uniform_real_distribution<double> roll(0, 1);
    const double r = roll(rng_);
    auto tapItem = [&](const std::string& name, const std::string& what) {
        return TapNamed("Canvas/Hud/BottomButtons/" + name, what);
    };
    if (r < 0.10) {
        // A wrong word: the wheel's letters in an order that is no answer (it may be a bonus word).
        std::string letters = Upper(hud->allLetters);
        for (int attempt = 0; attempt < 8; ++attempt) {
            std::shuffle(letters.begin(), letters.end(), rng_);
            std::string guess = letters.substr(0, std::min<size_t>(letters.size(), 3 + attempt % 2));
            if (std::find(task->words.begin(), task->words.end(), guess) != task->words.end()) continue;
            ++figures_.wrongWords;
            Did("a word that is no answer: " + guess);
            wltest::DragWord(world_, guess);
            Settle(1.2f);
            return;
        }
    } else if (r < 0.13) {
        if (tapItem("AnswerButton", "buy a letter")) ++figures_.lettersBought;
        return Settle(0.8f);
    } else if (r < 0.145) {
        if (tapItem("AutoAnswerButton", "an auto-answer")) ++figures_.autoAnswers;
        return Settle(0.8f);
    } else if (r < 0.16) {
        if (tapItem("HintButton", "a hint")) ++figures_.hints;
        return Settle(0.5f);
    } else if (r < 0.18) {
        if (tapItem("ShuffleButton", "shuffle")) ++figures_.shuffles;
        return Settle(0.6f);
    } else if (r < 0.20) {
        if (TapNamed("Canvas/Hud/TopBar/PauseButton", "pause")) ++figures_.pauses;
        return Settle(0.3f);
    } else if (r < 0.23) {
        // One of the buttons around the board: bonus words, the wheel, videos, the challenge, the store.
        std::vector<GameObject*> side;
        for (const char* path : {"Canvas/Hud/SideButtons/BonusButton", "Canvas/Hud/SideButtons/WheelButton",
                                 "Canvas/Hud/SideButtons/Get2XButton", "Canvas/Hud/SideButtons/InGameChallengeButton",
                                 "Canvas/Hud/SideButtons/SkipLevelButton", "Canvas/Hud/BottomButtons/FreeCoinsButton",
                                 "Canvas/Hud/TopBar/CoinCounter"}) {
            GameObject* go = GameObject::Find(path);
            auto* b = go ? go->GetComponent<Button>() : nullptr;
            if (b && go->activeInHierarchy() && b->IsInteractable()) side.push_back(go);
        }
        if (!side.empty()) {
            GameObject* go = side[std::uniform_int_distribution<size_t>(0, side.size() - 1)(rng_)];
            TapObject(go, "the " + go->name());
            return Settle(0.5f);
        }
    }
    const std::string& word = unfound[std::uniform_int_distribution<size_t>(0, unfound.size() - 1)(rng_)];
    Spell(word, "an answer");
}

int SoakBot::ChallengeTarget() const { return options_.tasks > 0 ? options_.challenges : 1000000; }

namespace {

CrosswordsAlgorithm* Board() { return FindObjectOfType<CrosswordsAlgorithm>(); }

// Every tile of the word shows its letter.
bool Solved(CrosswordsAlgorithm& board, size_t i) {
    if (i >= board.data.size() || board.data[i].wordTiles.empty()) return false;
    for (auto& t : board.data[i].wordTiles) {
        Text* text = t ? CrosswordsAlgorithm::TileText(t.Get()) : nullptr;
        if (!text || !text->gameObject()->activeSelf()) return false;
    }
    return true;
}

}  // namespace

bool SoakBot::ChallengeLettersStand() const {
    Hud* hud = FindObjectOfType<Hud>();
    if (!hud || !hud->letterContainer || !Board() || LevelManager::isLevelCompleted || LetterButton::isPointerDown ||
        FindObjectOfType<Loading>())
        return false;
    const auto& buttons = hud->letterContainer->allButtons;
    if (buttons.empty() || buttons.size() != hud->allLetters.size()) return false;
    for (auto& b : buttons) {
        if (!b || !b->gameObject()->activeInHierarchy() || b->isLock || b->isUsed) return false;
        wl::Vector3 d = b->transform()->localPosition() - b->targetPosition;
        if (d.x * d.x + d.y * d.y > 1) return false;
    }
    return true;
}

void SoakBot::PlayChallengeTurn() {
    CrosswordsAlgorithm& board = *Board();
    Hud* hud = FindObjectOfType<Hud>();
    std::vector<size_t> open;
    for (size_t i = 0; i < board.data.size(); ++i) {
        const std::string word = Upper(board.data[i].word);
        // Every word of the grid can be spelled on the wheel.
        std::string left = Upper(hud->allLetters);
        for (char c : word) {
            auto at = left.find(c);
            if (at == std::string::npos) {
                Stop("content", "the challenge word " + word + " cannot be spelled with the wheel's " + hud->allLetters);
                return;
            }
            left.erase(at, 1);
        }
        if (!Solved(board, i)) open.push_back(i);
    }
    if (open.empty()) return Settle(0.2f);
    const double r = std::uniform_real_distribution<double>(0, 1)(rng_);
    auto tapItem = [&](const std::string& name, const std::string& what) {
        return TapNamed("Canvas/Hud/BottomButtons/" + name, what);
    };
    if (r < 0.08) {
        std::string letters = Upper(hud->allLetters);
        std::shuffle(letters.begin(), letters.end(), rng_);
        const std::string guess = letters.substr(0, std::min<size_t>(letters.size(), 3));
        bool isWord = false;
        for (auto& d : board.data) isWord = isWord || Upper(d.word) == guess;
        if (!isWord) {
            ++figures_.wrongWords;
            Did("a challenge word that is none: " + guess);
            wltest::DragWord(world_, guess);
            return Settle(1.2f);
        }
    } else if (r < 0.12) {
        if (tapItem("HintButton", "a challenge hint")) ++figures_.hints;
        return Settle(0.8f);
    } else if (r < 0.15) {
        if (tapItem("AnswerButton", "a challenge letter")) ++figures_.lettersBought;
        return Settle(0.8f);
    } else if (r < 0.17) {
        if (tapItem("ShuffleButton", "shuffle")) ++figures_.shuffles;
        return Settle(0.6f);
    } else if (r < 0.19) {
        if (TapNamed("Canvas/Hud/TopBar/PauseButton", "pause in the challenge")) ++figures_.pauses;
        return Settle(0.3f);
    }
    const size_t i = open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(rng_)];
    const std::string word = Upper(board.data[i].word);
    Did("a challenge answer: " + word);
    wltest::DragWord(world_, word);
    world_.RunUntil([&] {
        return State() != static_cast<int>(GameState::DAILYCHALLENGE) || !Board() || Solved(*Board(), i);
    }, 5);
    if (State() == static_cast<int>(GameState::DAILYCHALLENGE) && Board() && !Solved(*Board(), i) &&
        !DefinitionCard::Showing() && !OpenPanel())
        Stop("mismatch", "spelled the challenge answer " + word + " and its tiles never filled");
    Settle(0.5f);
}

void SoakBot::Spell(const std::string& word, const std::string& why) {
    Did(why + ": " + word);
    wltest::DragWord(world_, word);
    Settle(1.2f);
    // The flight into the row grows with the distance; a task may also end with this word.
    world_.RunUntil([&] { return RowOf(word) != Row::Open || State() != static_cast<int>(GameState::GAMEPLAY); }, 3);
    if (State() == static_cast<int>(GameState::GAMEPLAY) && RowOf(word) == Row::Open)
        Stop("mismatch", "spelled the answer " + word + " of task " + std::to_string(UserPrefs::currentLevel) +
                             " and its row never filled");
}

void SoakBot::HandlePanel(PopUp& panel) {
    const auto state = static_cast<GameState>(State());
    const std::string name = GameStateName(state);
    if (figures_.panels.insert(name).second) ++figures_.panelsSeen;
    auto buttons = LiveButtons(panel.gameObject());
    if (buttons.empty()) return Settle(0.2f);

    const bool result = state == GameState::WORDCOMPLETE || state == GameState::LEVELCOMPLETE ||
                        state == GameState::DAILYCHALLENGECOMPLETE;
    const double now = static_cast<double>(frames_) * kFrameSeconds;
    if (result) {
        if (readPanel_.Get() != &panel) {
            readPanel_ = Ref<PopUp>(&panel);
            resultShownAt_ = now;
            if (state == GameState::DAILYCHALLENGECOMPLETE) ++figures_.challenges;
        }
        if (now - resultShownAt_ < 3) return Settle(0.2f);  // the player reads the result
        if (state == GameState::WORDCOMPLETE && countedPanel_.Get() != &panel) {
            // A step's pay is shown on its panel ("+5", with an x2 marker while the double reward runs); the game
            // sends no analytics for it, so the ledger takes it from the screen.
            countedPanel_ = wl::Ref<PopUp>(&panel);
            const std::string shown = panel.completionrewardText ? RichText::StripTags(panel.completionrewardText->text()) : "";
            const int amount = shown.size() > 1 && shown[0] == '+' ? std::atoi(shown.c_str() + 1) : 0;
            const int paid = amount * (shown.find("x2") != std::string::npos ? 2 : 1);
            ledger_ += paid;
            figures_.coinsEarned += paid;
        }
        if (state != GameState::DAILYCHALLENGECOMPLETE && !tasks_.empty() &&
            UserPrefs::currentLevel >= tasks_.rbegin()->first)
            careerDone_ = true;
    }
    // Buttons that move the player on weigh more than the ones that open something else.
    std::vector<double> weights;
    for (Button* b : buttons) {
        const std::string& n = b->gameObject()->name();
        double w = 1;
        if (Contains(n, {"Close", "Next", "No", "Later", "Ok", "Resume", "Continue", "Claim", "Collect"})) w = 4;
        if (Contains(n, {"Home", "Restart", "Levels"})) w = 0.3;
        if (result && n == "NextButton") w = 10;
        weights.push_back(w);
    }
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    Button* chosen = buttons[pick(rng_)];
    const std::string n = chosen->gameObject()->name();  // a copy: the press may destroy the panel
    if (Contains(n, {"Sound", "Music", "Analytics", "Vibration"})) ++figures_.settingsChanged;
    Ref<GameObject> liveChosen(chosen->gameObject());
    TapObject(chosen->gameObject(), name + " panel: " + n);
    // Analytics switched off is switched on again at once: the ledger counts coins either way.
    if (n == "Analytics" && liveChosen) TapObject(liveChosen.Get(), name + " panel: Analytics back");
    Settle(0.4f);
}

void SoakBot::HandleDefinition(DefinitionCard& card) {
    if (figures_.panels.insert("DEFINITION").second) ++figures_.panelsSeen;
    Settle(1.0f);  // the player reads what the word means
    if (DefinitionCard::Showing() != &card) return;
    for (Button* b : LiveButtons(card.gameObject()))
        if (Contains(b->gameObject()->name(), {"Close"})) return TapObject(b->gameObject(), "close the definition of " + card.word());
    Did("the back key on the definition of " + card.word());
    Input::EnqueueKey(KeyCode::Escape, true);
    world_.Step();
    Input::EnqueueKey(KeyCode::Escape, false);
    world_.Step();
}

void SoakBot::HandleAd() {
    GameObject* close = GameObject::Find(HouseAdNetwork::kCloseButtonName);
    if (close && close->activeInHierarchy()) {
        ++figures_.adsWatched;
        TapObject(close, "close the ad");
        return Settle(0.3f);
    }
    Settle(0.25f);
}

void SoakBot::Settle(float seconds) { world_.RunFor(seconds); }

void SoakBot::TapObject(GameObject* go, const std::string& what) {
    Did(what);
    wltest::Tap(world_, go);
}

bool SoakBot::TapNamed(const std::string& path, const std::string& what) {
    GameObject* go = GameObject::Find(path);
    auto* b = go ? go->GetComponent<Button>() : nullptr;
    if (!b || !go->activeInHierarchy() || !b->IsInteractable()) return false;
    TapObject(go, what);
    return true;
}

// ---------------------------------------------------------------- checks

void SoakBot::Check() {
    std::optional<std::string> error;
    {
        std::lock_guard<std::mutex> hold(linesMutex_);
        error.swap(firstError_);
    }
    if (error) {
        Stop("error line", *error);
        return;
    }
    const int playing = UserPrefs::playingLevel;
    if (lastPlaying_ >= 0 && playing > lastPlaying_) {
        figures_.tasks += 1;
        figures_.distinctTasks.insert(lastPlaying_);
        ++tasksSinceRestart_;
        if (figures_.tasks == 40) figures_.rssAfterFirstTasksKb = RssKb("VmRSS:");
    }
    lastPlaying_ = playing;
    const long rss = RssKb("VmRSS:");
    if (rss > figures_.peakRssKb) {
        figures_.peakRssKb = rss;
        figures_.peakWhere = Scene() + " / " + GameStateName(static_cast<GameState>(State())) + " after " +
                             std::to_string(figures_.tasks) + " tasks";
    }

    const auto state = static_cast<GameState>(State());
    const bool calm = !GameObject::Find(HouseAdNetwork::kScreenName) && !OpenPanel() && !DefinitionCard::Showing() &&
                      ((state == GameState::GAMEPLAY && LettersTakeAWord()) || state == GameState::MAINMENU ||
                       (state == GameState::DAILYCHALLENGE && ChallengeLettersStand()));
    if (calm) CheckCoins();

    const double now = static_cast<double>(frames_) * kFrameSeconds;
    const std::uint64_t signature = Signature();
    if (signature != lastSignature_) {
        lastSignature_ = signature;
        unchangedSince_ = now;
    } else if (now - unchangedSince_ > options_.deadEndSeconds) {
        Stop("dead end", "nothing changed for " + std::to_string(static_cast<int>(now - unchangedSince_)) +
                             " s of game time while the bot kept trying");
    }
}

void SoakBot::CheckCoins() {
    const long long expected = kStartCoins + ledger_;
    if (UserPrefs::TotalCoins != expected)
        Stop("coin mismatch", "the balance is " + std::to_string(UserPrefs::TotalCoins) + ", but the game reported " +
                                  std::to_string(figures_.coinsEarned) + " earned and " +
                                  std::to_string(figures_.coinsSpent) + " spent from " + std::to_string(kStartCoins) +
                                  ", which makes " + std::to_string(expected));
    figures_.coinsEnd = UserPrefs::TotalCoins;
}

std::uint64_t SoakBot::Signature() const {
    // What a player could see move: the screen, the balance, the task, the word being spelled, the rows and
    // which buttons take a press.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(static_cast<std::uint64_t>(State()));
    mix(std::hash<std::string>{}(Scene()));
    mix(static_cast<std::uint64_t>(UserPrefs::TotalCoins));
    mix(static_cast<std::uint64_t>(UserPrefs::playingLevel));
    mix(static_cast<std::uint64_t>(UserPrefs::currentLevel));
    mix(std::hash<std::string>{}(Hud::currentWord));
    mix(GameObject::Find(HouseAdNetwork::kScreenName) ? 1 : 0);
    int live = 0;
    for (Button* b : FindObjectsOfType<Button>())
        if (b->gameObject()->activeInHierarchy() && b->IsInteractable()) ++live;
    mix(static_cast<std::uint64_t>(live));
    if (const Task* task = ShownTask())
        for (const std::string& w : task->words) mix(static_cast<std::uint64_t>(RowOf(w)));
    return h;
}

bool SoakBot::Stop(const std::string& kind, const std::string& detail) {
    if (!defect_.empty()) return false;
    std::ostringstream out;
    out << kind << ": " << detail << "\n";
    out << "  at " << static_cast<int>(static_cast<double>(frames_) * kFrameSeconds) << " s of game time, scene \""
        << Scene() << "\", state " << GameStateName(static_cast<GameState>(State())) << ", task "
        << UserPrefs::currentLevel << " (playing " << UserPrefs::playingLevel << "), coins " << UserPrefs::TotalCoins
        << ", " << figures_.tasks << " tasks done, " << figures_.restarts << " restarts\n";
    if (PopUp* p = OpenPanel()) {
        out << "  open panel " << p->gameObject()->name() << ", live buttons:";
        for (Button* b : LiveButtons(p->gameObject())) out << " " << b->gameObject()->name();
        out << "\n";
    }
    out << "  the bot's last actions:\n";
    for (const auto& a : lastActions_) out << "    " << a << "\n";
    out << "  the log's last lines:\n";
    {
        std::lock_guard<std::mutex> hold(linesMutex_);
        for (const auto& l : lastLines_) out << "    " << l << "\n";
    }
    defect_ = out.str();
    return false;
}

void SoakBot::Did(const std::string& action) {
    lastActions_.push_back(std::to_string(static_cast<int>(static_cast<double>(frames_) * kFrameSeconds)) + " s  " +
                           action);
    if (lastActions_.size() > 30) lastActions_.pop_front();
}

void SoakBot::Frame(double ms) {
    auto& slow = figures_.slowestFrames;
    if (slow.size() == 5 && ms <= slow.back().ms) return;
    slow.push_back({ms, Scene() + " / " + GameStateName(static_cast<GameState>(State())) + " / frame " +
                            std::to_string(frames_)});
    std::sort(slow.begin(), slow.end(), [](const auto& a, const auto& b) { return a.ms > b.ms; });
    if (slow.size() > 5) slow.pop_back();
}

long SoakBot::RssKb(const char* field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
    return 0;
}

std::string SoakBot::Summary() const {
    const auto& f = figures_;
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(1);
    out << "soak: " << f.tasks << " tasks (" << f.distinctTasks.size() << " different), " << f.challenges << " challenges, " << f.restarts << " restarts in "
        << f.gameSeconds << " s of game time (" << f.wallSeconds << " s wall)\n";
    out << "  played: " << f.wrongWords << " wrong words, " << f.lettersBought << " letters bought, " << f.autoAnswers
        << " auto-answers, " << f.hints << " hints, " << f.shuffles << " shuffles, " << f.pauses << " pauses, "
        << f.settingsChanged << " settings changed, " << f.adsWatched << " ads, " << f.savesLoaded
        << " portable saves loaded\n";
    if (noMoreHints_ > 0) out << "  \"" << kNoMoreHints << "\" (the game's error line for a hint with none left): " << noMoreHints_ << "\n";
    out << "  panels:";
    for (const auto& p : f.panels) out << " " << p;
    out << "\n  coins: " << f.coinsEarned << " earned, " << f.coinsSpent << " spent, " << f.coinsEnd << " held\n";
    out << "  memory: peak " << f.peakRssKb / 1024 << " MB (sampled peak at " << f.peakWhere << "), after 40 tasks " << f.rssAfterFirstTasksKb / 1024
        << " MB, at the end " << f.rssEndKb / 1024 << " MB\n";
    out << "  slowest frames:";
    for (const auto& s : f.slowestFrames) out << "\n    " << s.ms << " ms  " << s.where;
    out << "\n";
    return out.str();
}

}  // namespace wlsoak
