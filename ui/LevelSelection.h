// LevelSelection: the level list: every chapter as a numbered entry in a scrolling grid; reached chapters are
// replayed from their first step, the next one is bought with coins (or a video), later ones are locked.
#pragma once

#include <vector>

#include "core/RewardType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"

namespace wl {
class GridLayoutGroup;
class ScrollRect;
class Text;
}  // namespace wl
class LevelButton;

// The panel of LEVEL_SELECTION_MENU; the list is built on its first frame and updated in place. Main thread only.
class LevelSelection : public wl::Behaviour {
public:
    // Template data.
    wl::TemplateRef levelButtonPrefab;
    wl::Ref<wl::GridLayoutGroup> listContainer;
    wl::Ref<wl::Text> coinsText;
    float speed = 400;  // coins per second of the count
    wl::Ref<wl::Transform> coinsContainer;
    // The list's window: the chapter in play is brought into view when the list opens.
    wl::Ref<wl::ScrollRect> scrollRect;
    int designedColumns = 4;
    // The video that unlocks the next chapter; shown while there is one to unlock.
    wl::Ref<wl::GameObject> videoButton;

    LevelSelection();

    // The chapter reached so far (unlockedLevels / 3) and the price of the next one.
    static int UnlockedChapter();
    static int UnlockPrice();

    void OnLevelButtonPress(int LevelID);
    // The video that opens the next chapter. The list stays open (and in its state) while the video plays, so its
    // reward finds the list; with no video to show, the notice opens over the list and closes back to it.
    void OnClickUnlockByVideo();
    const std::vector<wl::Ref<LevelButton>>& levels() const { return LevelsArray; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void BuildList();
    // Only the rows in the window (and one either side) stay active: the rest is neither drawn nor hit, and a
    // list of a hundred chapters costs a frame what a screenful does.
    void ShowRowsInView();
    void SetNextUnlockLevel();
    void RewardedVideoShown(RewardType type);

    std::vector<wl::Ref<LevelButton>> LevelsArray;
    wl::RoutineHandle coinRoutine;
    wl::Connection reward_;
    int firstShownRow_ = -1, lastShownRow_ = -1;
};
