// The player's progress as the game starts on it: both store files as they may be found (an older version's,
// edited by hand, torn), loaded, saved and loaded again on the next start. Every value must come out usable and
// the same after its own save.
#include <string>
#include <vector>

#include "core/UserPrefs.h"
#include "fuzz/FuzzSupport.h"
#include "platform/engine/Application.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/base/Statics.h"
#include "platform/storage/Stores.h"

namespace {

// A fresh start of the app on the folder.
void Start(const std::filesystem::path& dir) {
    wl::ResetAllStatics();
    wl::Clock::SetFixed(wl::DateTime(2026, 12, 30, 9, 15, 0, 60));
    wl::Application::SetDataPath(WL_FUZZ_DATA_DIR);
    wl::Application::SetPersistentDataPath(dir.string());
    wl::Stores::Open(dir);
    UserPrefs::Load();
}

struct Seen {
    int coins, level, unlocked, bonusCount, answers, autoAnswers, offer, challenge, inGameChallenge, tutorial;
    bool music, sound, firstLaunch, offerAvailable;
    std::string version, offerTime, hintIndex;
    std::vector<std::string> newWords, challengeWords;
    bool operator==(const Seen&) const = default;
};

Seen Read() {
    return Seen{UserPrefs::TotalCoins, UserPrefs::playingLevel, UserPrefs::unlockedLevels, UserPrefs::bonusWordCount,
                UserPrefs::totalAnswerCount, UserPrefs::totalAutoCompleteCount, UserPrefs::currentOfferNumber,
                UserPrefs::dailyChallengeIndex, UserPrefs::inGameChallengeIndex, UserPrefs::currentTutorialIndex,
                UserPrefs::isMusic, UserPrefs::isSound, UserPrefs::isFirstlaunch, UserPrefs::isOfferAvailable,
                UserPrefs::currentDBVersion, UserPrefs::currentOfferTime.ToRoundTrip(),
                UserPrefs::dailChallengeGetHintIndex, UserPrefs::allNewWords.value_or(std::vector<std::string>{}),
                UserPrefs::dailyChallengeCompletedWords};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& dir = wlfuzz::Fresh();
    auto files = wlfuzz::Fields(data, size, 2);
    wlfuzz::WriteFile(dir / wl::Stores::SettingsFileName, files[0]);
    wlfuzz::WriteFile(dir / wl::Stores::EnginePrefsFileName, files[1]);

    Start(dir);
    WL_FUZZ_CHECK(UserPrefs::TotalCoins >= 0 && UserPrefs::TotalCoins <= UserPrefs::kMostCoins, "coins in range");
    WL_FUZZ_CHECK(UserPrefs::playingLevel >= 0 && UserPrefs::unlockedLevels >= 0, "no negative task");
    WL_FUZZ_CHECK(UserPrefs::pendingTaskReward == 0, "a pending reward is paid by the load");
    WL_FUZZ_CHECK(UserPrefs::allNewWords && static_cast<int>(UserPrefs::allNewWords->size()) >= UserPrefs::bonusWordCount,
                  "a slot for every bonus word to find");
    // What the first screens ask of the loaded values.
    (void)UserPrefs::getDayCount();
    (void)UserPrefs::getRemaing2XRewardTime();
    (void)UserPrefs::coinIncrementOnAnsUse();
    (void)UserPrefs::coinIncrementOnHintUse();
    (void)UserPrefs::coinConsume_OnGetAutoComplete();
    (void)UserPrefs::playingLevelSubTaskWithSubLevel();
    UserPrefs::Save();
    const Seen before = Read();
    WL_FUZZ_CHECK(wl::Stores::Settings().Flush() && wl::Stores::EnginePrefs().Flush(), "the progress saves");

    Start(dir);
    WL_FUZZ_CHECK(Read() == before, "the next start finds what was saved");
    return 0;
}
