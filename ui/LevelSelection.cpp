// The level list: building it, a press on an entry, buying the next chapter and the count of the coins.
#include "ui/LevelSelection.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/Reference.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/base/Debug.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/AllGAEvents.h"
#include "services/CoinMoveEffect.h"
#include "services/GAManager.h"
#include "ui/CoinCount.h"
#include "ui/Hud.h"
#include "ui/LevelButton.h"
#include "ui/SoundManager.h"
#include "ui/SubMenuManager.h"
#include "ui/Toast.h"

namespace {
// Steps of a chapter in the list's own arithmetic (the unlock arithmetic reads the configuration).
constexpr int kStepsPerChapter = 3;

}  // namespace

// Builds the chapter grid once and then updates it in place as the player scrolls or unlocks.
// Start picks the columns and calls BuildList, which creates the entries, fixes their places and
// centres the chapter in play; LateUpdate then switches rows on and off. Presses arrive from the
// entries, video rewards through an event. Both ways of unlocking advance and save the progress in
// UserPrefs first: a purchase restyles two entries after a delay, while a video reward initialises
// the entries again and restarts the game at once.
LevelSelection::LevelSelection() { RegisterMethod("SetNextUnlockLevel", [this] { SetNextUnlockLevel(); }); }

int LevelSelection::UnlockedChapter() { return UserPrefs::unlockedLevelsWithSubLevel(); }

// The price is a base plus one step for each counted purchase: with a base of 100, a step of 50
// and a count of 2 it is 200. OnLevelButtonPress stops raising the count once the price paid
// reaches the final price.
int LevelSelection::UnlockPrice() {
    return Constants::coinConsume_OnSkipLevel() +
           UserPrefs::levelUnlockCoinsConsumeIncrementVal * Constants::coinIncrement_OnSkipLevel();
}

void LevelSelection::OnEnable() {
    // The connection is kept in reward_, which OnDisable replaces with an empty one, so the
    // handler is tied to the panel being enabled.
    reward_ = AdsManager::rewardUser.Subscribe([this](RewardType type) { RewardedVideoShown(type); });
}

void LevelSelection::OnDisable() { reward_ = wl::Connection(); }

void LevelSelection::Start() {
    if (coinsText) coinsText->SetText(std::to_string(UserPrefs::TotalCoins));
    if (listContainer) {
        const float ratio = wl::Screen::heightOverWidth();
        listContainer->constraint = wl::GridLayoutGroup::Constraint::FixedColumnCount;
        // Squat screens get more columns and tall ones fewer: 1280 by 800 gives 1.6 and 5 columns,
        // 1920 by 1080 gives 1.78 and the designed count, 2400 by 1080 gives 2.22 and 3 columns.
        listContainer->constraintCount = ratio < 1.61f ? 5 : ratio > 1.95f ? 3 : designedColumns;
        // Fewer columns spread over the width rather than huddle in the middle.
        if (auto* rt = listContainer->gameObject()->rectTransform()) {
            const int n = listContainer->constraintCount;
            // Shares 92 % of the width among the gaps: at width 1000 with 3 cells of 200, (920 -
            // 600) / 2 = 160, which the clamp lowers to 140. The designed spacing is the lower
            // bound, so it must not exceed 140. The max avoids a division by zero with a single
            // column.
            const float gap = (rt->rect().width * 0.92f - n * listContainer->cellSize.x) / std::max(1, n - 1);
            listContainer->spacing.x = std::clamp(gap, listContainer->spacing.x, 140.0f);
        }
    }
    BuildList();
}

void LevelSelection::BuildList() {
    if (!listContainer || !levelButtonPrefab) {
        wl::Debug::LogError("LevelSelection: the list has no container or entry template");
        return;
    }
    const int chapters = UserPrefs::totalLevels();
    LevelsArray.clear();
    LevelsArray.reserve(static_cast<size_t>(std::max(0, chapters)));
    for (int i = 0; i < chapters; ++i) {
        wl::GameObject* go = wl::Instantiate(levelButtonPrefab, listContainer->transform());
        auto* entry = go ? go->GetComponent<LevelButton>() : nullptr;
        if (!entry) continue;
        LevelsArray.emplace_back(entry);
        entry->Initialize(i, this);
    }
    // The grid's height follows its rows, so the scroll view knows how far it goes.
    auto* grid = listContainer.Get();
    const int columns = std::max(1, grid->constraintCount);
    // Rounds up so that a part-filled last row counts: 10 chapters in 4 columns give 13 / 4 = 3
    // rows.
    const int rows = (chapters + columns - 1) / columns;
    if (auto* rt = grid->gameObject()->rectTransform()) {
        const float height = grid->padding.top + grid->padding.bottom + rows * grid->cellSize.y +
                             std::max(0, rows - 1) * grid->spacing.y;
        rt->SetSizeDelta({rt->sizeDelta().x, height});
    }
    // Laid out once: the entries then keep their places while rows out of view are switched off.
    grid->SetLayout();
    grid->SetEnabled(false);
    // Task 7 belongs to chapter 7 / 3 = 2. The inner max keeps the clamp's bounds in order when
    // there are no chapters.
    const int current = std::clamp(UserPrefs::playingLevel / kStepsPerChapter, 0, std::max(0, chapters - 1));
    for (auto& entry : LevelsArray)
        if (entry && entry->currentMark) entry->currentMark->SetActive(entry->levelNumber() == current);
    if (videoButton) videoButton->SetActive(UnlockedChapter() + 1 < chapters);
    if (scrollRect && current < static_cast<int>(LevelsArray.size()) && LevelsArray[static_cast<size_t>(current)])
        scrollRect->CenterOn(LevelsArray[static_cast<size_t>(current)]->gameObject()->rectTransform());
    // Comes after the centring, since the rows to show depend on where the content has been
    // scrolled.
    ShowRowsInView();
}

// Follows the scrolling frame by frame; the call returns early while the range of rows is
// unchanged.
void LevelSelection::LateUpdate() { ShowRowsInView(); }

void LevelSelection::ShowRowsInView() {
    if (!scrollRect || !listContainer || LevelsArray.empty()) return;
    const wl::GridLayoutGroup& grid = *listContainer;
    const auto* view = scrollRect->gameObject()->rectTransform();
    const auto* content = grid.gameObject()->rectTransform();
    if (!view || !content) return;
    const float rowStep = grid.cellSize.y + grid.spacing.y;
    if (rowStep <= 0) return;
    const float top = content->anchoredPosition().y - grid.padding.top;  // of the window, below the first row's top
    // With a row step of 200, a window 1000 high and top at 500, first is 2 - 1 = 1 and last is 7
    // + 1 = 8. Rounding uses floor because top can be negative, and the max then holds first at
    // row 0.
    const int first = std::max(0, static_cast<int>(std::floor(top / rowStep)) - 1);
    const int last = static_cast<int>(std::floor((top + view->rect().height) / rowStep)) + 1;
    // The remembered rows start at -1 and first is at least 0, so the first pass always applies
    // the range.
    if (first == firstShownRow_ && last == lastShownRow_) return;
    firstShownRow_ = first;
    lastShownRow_ = last;
    const int columns = std::max(1, grid.constraintCount);
    for (size_t i = 0; i < LevelsArray.size(); ++i) {
        const int row = static_cast<int>(i) / columns;
        if (LevelsArray[i]) LevelsArray[i]->gameObject()->SetActive(row >= first && row <= last);
    }
}

void LevelSelection::OnLevelButtonPress(int LevelID) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffects(SoundNames::BUTTONCLICK);
    const int u = UnlockedChapter();
    if (LevelID <= u) {
        GAManager::Instance().LogDesignEvent("LevelSelection:LevelClick:" + std::to_string(LevelID + 1));
        // Replays from the chapter's first task: chapter 2 starts at task 6.
        UserPrefs::currentLevel = UserPrefs::playingLevel = LevelID * kStepsPerChapter;
        if (GameManager::Instance) GameManager::Instance->Restart();
        return;
    }
    if (LevelID != u + 1) return;
    const int price = UnlockPrice();
    if (UserPrefs::TotalCoins < price) {
        // Short of coins: the store, once it is there to open; until then the player is told and stays here.
        if (SubMenuManager::Instance && SubMenuManager::Instance->HasPanel(GameState::STORE)) {
            if (GameManager::Instance) GameManager::Instance->OutOnCoins();
        } else if (Toast* toast = Toast::current()) {
            toast->Show("Not enough coins", 1.5f);
        }
        return;
    }
    // The coins, the price count and the progress all change before the one Save, so they are
    // stored together; the animations only follow.
    UserPrefs::TotalCoins -= price;
    AllGAEvents::Instance().ResourceEvent_OnSkipLevel(price);
    // Tests the price just paid, taken before the count moves, so the last rise may carry the
    // price past the final value, after which it stays put.
    if (price < Constants::coinConsume_Final_OnSkipLevel()) ++UserPrefs::levelUnlockCoinsConsumeIncrementVal;
    // With 3 steps to a chapter and u = 4 this gives 15, the first task of chapter 5.
    UserPrefs::unlockedLevels = u * Constants::subLevelsInLevel() + 3;
    UserPrefs::Save();
    // Stops a count still running from an earlier purchase, so that two routines do not write the
    // same text.
    if (coinRoutine) StopCoroutine(coinRoutine);
    coinRoutine = StartCoroutine(coin_count::CountTo(coinsText, speed));
    if (CoinMoveEffect::Instance && coinsContainer)
        CoinMoveEffect::Instance->StartAnimation(CoinMoveEffect::ItemType::Coins, 10, coinsContainer.Get(),
                                                 LevelsArray[static_cast<size_t>(LevelID)]->transform(), 0);
    // Only the entry's look waits. The chapter already counts as unlocked, so pressing it during
    // the delay replays it instead of charging again.
    Invoke("SetNextUnlockLevel", 1.5f);
    if (Reference::Instance)
        if (auto* hud = dynamic_cast<Hud*>(Reference::Instance->Hud.Get())) hud->UpdateUIData();
}

// Nothing is granted here: the reward comes back through the event that RewardedVideoShown listens
// to.
void LevelSelection::OnClickUnlockByVideo() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffects(SoundNames::BUTTONCLICK);
    GAManager::Instance().LogDesignEvent("LevelSelection:RewardedVideo");
    if (AdsManager::Instance) AdsManager::Instance->ShowRewardedVideo(RewardType::UnlockLevel);
}

void LevelSelection::SetNextUnlockLevel() {
    const int n = Constants::subLevelsInLevel();
    if (n <= 0) return;
    // Finds the newly opened chapter from the saved progress: 15 unlocked with 3 steps gives 5, so
    // entry 5 becomes playable and entry 6 shows the price, already including the latest rise.
    const int k = static_cast<int>(std::ceil(static_cast<double>(UserPrefs::unlockedLevels) / n));
    const int count = static_cast<int>(LevelsArray.size());
    if (k < 0 || k >= count) return;  // the last chapter is bought: nothing lies beyond it
    if (LevelsArray[static_cast<size_t>(k)]) LevelsArray[static_cast<size_t>(k)]->SetAsUnlockedLevel();
    if (k + 1 < count && LevelsArray[static_cast<size_t>(k + 1)])
        LevelsArray[static_cast<size_t>(k + 1)]->SetAsFirstLockLevel();
    if (videoButton) videoButton->SetActive(k + 1 < count);
}

void LevelSelection::RewardedVideoShown(RewardType type) {
    // The event carries the rewards of other videos too, so other types are ignored.
    if (type != RewardType::UnlockLevel) return;
    // The next chapter, as a purchase would give it, and straight into its first step.
    const int u = UnlockedChapter();
    if (u + 1 >= UserPrefs::totalLevels()) return;
    // Costs no coins and leaves the price count alone, so the next purchase is no dearer for it.
    UserPrefs::unlockedLevels = u * Constants::subLevelsInLevel() + 3;
    UserPrefs::currentLevel = UserPrefs::playingLevel = UserPrefs::unlockedLevels;
    UserPrefs::Save();
    // Each look depends on the unlocked chapter, so this has to follow the change of progress.
    for (size_t i = 0; i < LevelsArray.size(); ++i)
        if (LevelsArray[i]) LevelsArray[i]->Initialize(static_cast<int>(i), this);
    if (GameManager::Instance) GameManager::Instance->Restart();
}

