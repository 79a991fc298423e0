// LevelButton: one chapter of the level list: its number, or the price of the next chapter, or a lock.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

#include <string>

namespace wl {
class Button;
class Image;
class Text;
}  // namespace wl
class LevelSelection;

class LevelButton : public wl::Behaviour {
public:
    // Template data.
    wl::Ref<wl::Text> LevelCount, coinsCount;
    wl::Ref<wl::Transform> LockObject;
    wl::Ref<wl::GameObject> LockParent, UnlockAmount;
    wl::Ref<wl::Button> button;
    // The entry's face (playable, next, locked) and the mark of the chapter in play.
    wl::Ref<wl::Image> background;
    std::string unlockedSprite = "sprites/button_rect_primary", firstLockedSprite = "sprites/button_rect_secondary",
                lockedSprite = "sprites/button_rect_disabled";
    wl::Ref<wl::GameObject> currentMark;

    // Chapter `LevelIndex` (from 0) of the list `ls`: its look by where it stands against the unlocked chapter,
    // and its click, which replaces any listener of the template.
    void Initialize(int LevelIndex, LevelSelection* ls);
    // Playable: the number shown, no lock.
    void SetAsUnlockedLevel();
    // The next chapter: its price instead of the number, the lock over it.
    void SetAsFirstLockLevel();

    int levelNumber() const { return levelNumber_; }

private:
    void SetAsLockedLevel();
    int levelNumber_ = 0;
    wl::Ref<LevelSelection> ls_;
};
