// The configuration asset's loading, the store links, the double-reward rule and the story texts.
#include "core/Constants.h"

#include <algorithm>

#include "core/UserPrefs.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"

namespace {

// missLogged belongs with the asset, so a reset that drops the asset also allows the next miss to
// be logged again.
struct ConstantsState {
    std::shared_ptr<GameData> gameData;
    bool missLogged = false;
};

// The state is a function-local static, built on first use, so it does not depend on the order in
// which the source files' statics are initialised.
ConstantsState& S() {
    static ConstantsState s;
    return s;
}

// Replacing the whole state releases the held asset, so the next gameData() call loads it afresh.
// References obtained earlier from configuration() must not be kept across this point.
wl::StaticReset reset{[] {
    S() = ConstantsState{};
    Constants::currentCoins = 0;
}};

}  // namespace

// A successful load is cached until the reset. A failed one is not: each later call tries again
// and returns null if it fails again, while the error is logged the first time only.
std::shared_ptr<GameData> Constants::gameData() {
    auto& s = S();
    if (!s.gameData) {
        s.gameData = GameData::Load(GameDataPath);
        if (!s.gameData && !s.missLogged) {
            wl::Debug::LogError(std::string("Constants: the configuration asset \"") + GameDataPath +
                                "\" is missing or unreadable; using the default configuration");
            s.missLogged = true;
        }
    }
    return s.gameData;
}

const GameConfiguration& Constants::configuration() {
    // The fallback is a static too, because the function returns a reference and a local object
    // would be gone by then.
    static const GameConfiguration defaults;
    auto data = gameData();
    // The held asset lives until the next static reset, so the reference stays valid for the caller.
    return data ? data->configuration : defaults;
}

int Constants::requiredCount_ToGetNewWordReward() { return UserPrefs::bonusWordCount; }

// The count is stored in UserPrefs, not in the configuration asset, so it can change at run time
// and survive a restart through the save.
void Constants::requiredCount_ToGetNewWordReward(int value) {
    UserPrefs::bonusWordCount = value;
    UserPrefs::Save();
}

// This link is built from the configured iOS key, whereas the Android and Amazon links below use
// the package identifier.
std::string Constants::iOS_SHARE_LINK() { return "https://apps.apple.com/app/id" + iOSAppKey(); }

std::string Constants::ANDROID_SHARE_LINK() {
    return std::string("https://play.google.com/store/apps/details?id=") + applicationIdentifier;
}

// The market scheme opens the store app directly, unlike the https share link, which also works in
// a browser.
std::string Constants::ANDROID_RATEUS_LINK() { return std::string("market://details?id=") + applicationIdentifier; }

std::string Constants::AMAZON_RATEUS_LINK() { return std::string("amzn://apps/android?p=") + applicationIdentifier; }

// The base is clamped before the turns are added, and the sum afterwards. r = 50 with n = 2 gives
// 50 + 30 = 80; r = 10 with n = 0 gives 25; r = 90 with n = 20 gives 75 + 300 = 375, cut to 250. A
// negative n can lower the result to 0 but not below. The sum is a long long so that a large n
// cannot overflow before the clamp.
int Constants::GetDoubleRewardAmount(int r, int n) {
    long long sum = static_cast<long long>(std::clamp(r, 25, 75)) + static_cast<long long>(n) * 15;
    return static_cast<int>(std::clamp(sum, 0LL, 250LL));
}

const std::array<std::string, 2> Constants::storyText = {
    "Nell keeps a little notebook of words she finds along the way.",
    "This week she means to fill every page, one letter at a time.",
};

// One line per task index: a week in Nell's life, Monday to Sunday. Every task past the
// table shows the first line, so it opens the week and reads well on any day.
const std::array<std::string, 45> Constants::levelDescriptions = {
    "A new day, and Nell opens her notebook.",
    "Monday. Tea first; the kettle hums its morning song.",
    "Out of the door with a scarf and a smile.",
    "The bus is late, so Nell reads the posters.",
    "At the bakery she buys a warm cinnamon bun.",
    "Her friend Otto waves from the flower stall.",
    "Work begins with a stack of letters to sort.",
    "Lunch on the park bench, pigeons for company.",
    "A long afternoon, a short walk home.",
    "Tuesday. Rain taps on the window all morning.",
    "Nell finds her old yellow umbrella.",
    "Puddles everywhere; she jumps over most of them.",
    "The library smells of paper and polish.",
    "She borrows a book about faraway islands.",
    "Otto calls: would she like to cook on Friday?",
    "Wednesday. The sun is back and so is Nell's grin.",
    "She cycles to work the long way, by the river.",
    "A duck and her ducklings cross the path.",
    "The office plant has a brand new leaf.",
    "Nell writes a postcard to her grandmother.",
    "Evening: a quiet hour with the island book.",
    "Thursday. Market day in the old square.",
    "Apples, pears and a jar of honey go in the bag.",
    "A street band plays a tune Nell hums all day.",
    "She spots a tiny red bicycle bell and buys it.",
    "Grandmother phones to say the postcard arrived.",
    "Nell plans the menu for Friday's dinner.",
    "Friday. Work flies by when dinner is waiting.",
    "Onions, garlic, a pinch of salt: the soup begins.",
    "Otto arrives with bread and a bunch of daisies.",
    "The soup is a little too salty. They laugh.",
    "Dessert is honey on warm pears.",
    "They play cards until the candles burn low.",
    "Saturday. No alarm, just birds and sunshine.",
    "Nell and Otto take the train to the seaside.",
    "Sand in their shoes, salt in the air.",
    "They build a castle and the tide takes it.",
    "Fish and chips on the harbour wall.",
    "The train home rocks them both to sleep.",
    "Sunday. Pancakes, slowly, with the radio on.",
    "Nell tidies her room and finds a lost button.",
    "A walk in the woods, leaves crunching underfoot.",
    "She sketches a fox she sees by the stream.",
    "Evening. Nell reads her notebook from the start.",
    "Every page is full. Next week, a new notebook.",
};
