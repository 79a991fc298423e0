// Cost of judging one spelled word end to end in a career task: a miss, an answer and a new bonus word.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Reference.h"
#include "core/UserPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessWorld.h"
#include "platform/engine/base/Debug.h"
#include "platform/storage/SqlDatabase.h"
#include "platform/storage/Stores.h"
#include "ui/Hud.h"

namespace fs = std::filesystem;

namespace {

// A fresh player's data folder, the game manager with both databases, and a career scene on task 10.
class CareerTask {
public:
    CareerTask() {
        std::string pattern = (fs::temp_directory_path() / "wl-bench-judge-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) dir_ = made;
        wl::Debug::SetConsoleEnabled(false);
        wl::Application::SetDataPath(WL_SOURCE_DIR "/data");
        wl::Application::SetPersistentDataPath(dir_.string());
        wl::Stores::Open(dir_);
        UserPrefs::Load();
        UserPrefs::bonusWordCount = 1 << 30;  // no bonus panel in the middle of the run
        UserPrefs::playingLevel = UserPrefs::currentLevel = UserPrefs::unlockedLevels = 10;
        gm_ = wl::GameObject::Create("GameManager")->AddComponent<GameManager>();
        world_.RunFor(0.6f);
        gm_->SetGameState(GameState::GAMEPLAY);

        auto* root = wl::GameObject::Create("GamePlay");
        auto* ref = root->AddComponent<Reference>();
        auto* hud = wl::GameObject::Create("Hud", root->transform())->AddComponent<Hud>();
        lm = wl::GameObject::Create("LevelManager", root->transform())->AddComponent<LevelManager>();
        ref->Hud = hud;
        ref->levelManager = lm;
        world_.Step();
        lm->CancelInvoke("LoadLevel");
        lm->LoadLevel();
    }
    ~CareerTask() {
        world_.Reset();
        wl::Stores::Close();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // The HUD's finger lift: the flow reads the word at once, then the word is emptied.
    void Judge(const std::string& word) {
        Hud::currentWord = word;
        lm->CheckCurrentWord();
        Hud::currentWord.clear();
    }
    // Lets the delayed resets run, outside the timed part.
    void Settle() { world_.RunFor(0.8f); }
    DataService& dictionary() { return *gm_->dictionaryDBServices; }

    LevelManager* lm = nullptr;

private:
    fs::path dir_;
    wl::HeadlessWorld world_;
    GameManager* gm_ = nullptr;
};

void BM_JudgeMiss(benchmark::State& state) {
    CareerTask task;
    int n = 0;
    for (auto _ : state) {
        task.Judge("QXZ");
        if (++n % 64 == 0) {
            state.PauseTiming();
            task.Settle();
            state.ResumeTiming();
        }
    }
}

void BM_JudgeAnswer(benchmark::State& state) {
    CareerTask task;
    for (auto _ : state) {
        task.Judge("RAN");
        state.PauseTiming();
        task.lm->currentLevel->wordcompleted = "";  // found again next time
        task.Settle();
        state.ResumeTiming();
    }
}

void BM_JudgeBonusWord(benchmark::State& state) {
    CareerTask task;
    // New dictionary words in a long run: each one is judged once, as a first find.
    std::vector<std::string> words;
    {
        auto db = wl::SqlDatabase::Open(task.dictionary().path());
        for (int id = 1000; id < 41000 && words.size() < 20000; id += 2)
            if (auto row = db->QueryFirst("SELECT word FROM allwords WHERE id = ?", {id}))
                words.push_back(row->GetText("word"));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        if (next == words.size()) {
            state.SkipWithError("ran out of new words");
            break;
        }
        task.Judge(words[next++]);
        state.PauseTiming();
        UserPrefs::allNewWords = std::vector<std::string>{};  // the panel would have paid them out
        task.Settle();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_JudgeMiss)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JudgeAnswer)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_JudgeBonusWord)->Unit(benchmark::kMicrosecond)->Iterations(2000);
