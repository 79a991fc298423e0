// Cost of judging one spelled word end to end in the career scene: a miss, an answer and a new bonus word.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/CareerBench.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessWorld.h"
#include "platform/engine/Scene.h"
#include "platform/engine/base/Debug.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/storage/SqlDatabase.h"
#include "platform/storage/Stores.h"
#include "scenes/GameScenes.h"
#include "ui/Hud.h"

namespace fs = std::filesystem;

namespace {

// Where the player's data folder lives: a disk folder (as on a phone, every save synced) or memory,
// where syncs cost nothing and what is left is the judging itself.
enum Folder { kDisk = 0, kMemory = 1 };

// A fresh player on task 10 (RAN;RAW;WARN) of the real "GamePlay" scene at 1080 x 1920, task loaded.
class CareerTask {
public:
    explicit CareerTask(Folder folder) : scene_(10, folder == kMemory), backend_(1080, 1920) {
        UserPrefs::bonusWordCount = 1 << 30;  // no bonus panel in the middle of the run
        gm_ = scene_.Load(4.0f);  // the flow's start wait, then the task
        lm = wl::FindObjectOfType<LevelManager>();
    }
    ~CareerTask() { scene_.world.Reset(); }  // while the backend its textures came from still stands
    bool ok() const { return scene_.ok() && lm && lm->currentLevel && gm_->DictionaryDb(); }

    // The HUD's finger lift: the flow reads the word at once, then the word is emptied.
    void Judge(const std::string& word) {
        Hud::currentWord = word;
        lm->CheckCurrentWord();
        Hud::currentWord.clear();
    }
    // Lets the delayed resets and the flying letters finish, outside the timed part.
    void Settle() { scene_.world.RunFor(1.5f); }

    LevelManager* lm = nullptr;

private:
    bench::CareerScene scene_;
    wl::HeadlessBackend backend_;
    GameManager* gm_ = nullptr;
};

void BM_JudgeMiss(benchmark::State& state) {
    CareerTask task(static_cast<Folder>(state.range(0)));
    if (!task.ok()) return state.SkipWithError("the career task did not load");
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
    CareerTask task(static_cast<Folder>(state.range(0)));
    if (!task.ok()) return state.SkipWithError("the career task did not load");
    for (auto _ : state) {
        task.Judge("RAN");
        state.PauseTiming();
        task.lm->currentLevel->wordcompleted = "";  // found again next time
        task.Settle();
        state.ResumeTiming();
    }
}

void BM_JudgeBonusWord(benchmark::State& state) {
    CareerTask task(static_cast<Folder>(state.range(0)));
    if (!task.ok()) return state.SkipWithError("the career task did not load");
    // Each word is judged once, as a first find.
    std::vector<std::string> words;
    // Read from the packaged dictionary: the player's copy is held by the game's own connection.
    if (auto db = wl::SqlDatabase::Open(WL_SOURCE_DIR "/data/Dictionary.db")) {
        if (auto rows = db->Query("SELECT word FROM allwords WHERE id >= 1000 AND id % 7 = 0 LIMIT 4000"))
            for (const wl::SqlRow& row : *rows) words.push_back(row.GetText("word"));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        if (next == words.size()) {
            state.SkipWithError("ran out of new words");
            break;
        }
        task.Judge(words[next++]);
        state.PauseTiming();
        UserPrefs::allNewWords = std::vector<std::string>{};  // the bonus panel would have paid them out
        task.Settle();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_JudgeMiss)->ArgName("memory")->Arg(kDisk)->Arg(kMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JudgeAnswer)->ArgName("memory")->Arg(kDisk)->Arg(kMemory)->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JudgeBonusWord)->ArgName("memory")->Arg(kDisk)->Arg(kMemory)->Iterations(400)->Unit(benchmark::kMicrosecond);
