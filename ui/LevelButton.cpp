// The three looks of a chapter entry and its click.
#include "ui/LevelButton.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/LevelSelection.h"

namespace {
// Gives a chapter entry one of three looks and wires its click. Initialize compares the entry's
// index with the unlocked chapter: with chapter 4 unlocked, indexes 0 to 4 are playable, 5 shows a
// price and 6 onward cannot be pressed. The click only passes the index back to the list, which
// decides between replaying and buying.
void SetShown(wl::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void LevelButton::Initialize(int LevelIndex, LevelSelection* ls) {
    levelNumber_ = LevelIndex;
    ls_ = ls;
    if (LevelCount) {
        std::string number = std::to_string(LevelIndex + 1);
        if (LevelIndex < 9) number.insert(number.begin(), '0');  // 01 ... 09, then 10, 11, ...
        LevelCount->SetText(number);
    }
    const int u = LevelSelection::UnlockedChapter();
    if (LevelIndex <= u)
        SetAsUnlockedLevel();
    else if (LevelIndex == u + 1)
        SetAsFirstLockLevel();
    else
        SetAsLockedLevel();
    if (button) {
        // The list initialises its entries again after a video unlock, and without this clearing
        // one press would then reach the list more than once.
        button->onClick.RemoveAllListeners();
        wl::Ref<LevelSelection> list(ls);
        button->onClick.AddListener([list, LevelIndex] {
            if (list) list->OnLevelButtonPress(LevelIndex);
        });
    }
}

// Also turns a priced entry into a playable one, so it must bring back the number that
// SetAsFirstLockLevel hid.
void LevelButton::SetAsUnlockedLevel() {
    if (button) button->SetInteractable(true);
    if (background) background->SetSprite(unlockedSprite);
    if (LevelCount) SetShown(LevelCount->gameObject(), true);
    SetShown(LockParent.Get(), false);
}

// Stays pressable despite the lock, because the press is what starts the purchase.
void LevelButton::SetAsFirstLockLevel() {
    if (button) button->SetInteractable(true);
    if (background) background->SetSprite(firstLockedSprite);
    SetShown(LockParent.Get(), true);
    if (LockObject) LockObject->SetLocalScale({1, 1, 1});
    if (LevelCount) SetShown(LevelCount->gameObject(), false);
    SetShown(UnlockAmount.Get(), true);
    if (coinsCount) coinsCount->SetText(std::to_string(LevelSelection::UnlockPrice()));
}

void LevelButton::SetAsLockedLevel() {
    if (button) button->SetInteractable(false);
    if (background) background->SetSprite(lockedSprite);
    SetShown(LockParent.Get(), true);
    if (LockObject) {
        LockObject->SetLocalPosition({0, 0, 0});
        LockObject->SetLocalScale({1, 1, 1});
    }
    if (LevelCount) SetShown(LevelCount->gameObject(), false);
    SetShown(UnlockAmount.Get(), false);
}
