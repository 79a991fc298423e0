// TutorialManager: the step tutorial: one HUD button at a time (answers, hints, shuffle, auto-answer) with its
// animation, a hand and a text panel over a grey backdrop, and the stored progress; it also nudges the player by
// shaking the wanted word's letters when nothing happens, and starts the pointing hand on the first tasks.
#pragma once

#include <string>
#include <vector>

#include "board/TutorialType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace wl {
class Animator;
class Image;
class Text;
}  // namespace wl
class LetterContainer;

// One step, set by the designers.
struct Tutorial {
    wl::Ref<wl::Transform> tutorialButton;
    TutorialType tutorialType = TutorialType::NONE;
    int tutorialIndex = 0;
    wl::Ref<wl::Animator> animator;
    std::string tutorialText;
    wl::Ref<wl::GameObject> handObject;
    float tutorialTextPanelPos = 0;
};

// One per career or challenge scene, on the HUD's item-button row: the step's button is raised above the
// backdrop within that row. Main thread only.
class TutorialManager : public wl::Behaviour {
public:
    static inline wl::Ref<TutorialManager> Instance;
    static inline wl::Event<TutorialType> onTutorialStarted;
    static inline wl::Event<TutorialType> onCompletedTute;

    // Scene data.
    wl::Ref<LetterContainer> letterContainer;
    wl::Ref<wl::GameObject> textPlaceholder;
    wl::Ref<wl::Text> tutorialTextField;
    std::vector<Tutorial> tutorials;
    float fadeSpeed = 10;
    wl::Ref<wl::Image> greyImage;
    wl::Ref<wl::GameObject> BlockHeaderObject;
    wl::Ref<wl::GameObject> level1Toturial, level3AreaBlock;
    wl::Ref<wl::GameObject> handToturialObject;

    TutorialType currentTutorialState = TutorialType::NONE;
    std::vector<int> tutorialIndex;  // each step's tutorialIndex, in the order of `tutorials`
    int timeMultiplier = 1;
    int letterTriggerTime = 15;
    float newWordInstantiatedTime = 0;

    TutorialManager();

    // A new target word: the fixed overlays, the nudge timer, the pointing hand and the step due on this task.
    void OnGetNewWord();
    // Requests step `index`, shown after `delay` seconds.
    void ShowTutorial(int index, float delay);
    // Clears the request; `delay` is not read.
    void ShowNextTutorial(float delay);
    // Completes the step of that type (a completion for a type not on screen only fades the backdrop out).
    void TutorialComplete(TutorialType type);
    void HideAnswerTutorial();
    void HideHintTutorial();
    // The level description panel closed: the nudge timer runs at its normal pace.
    void LevelDescription_onClickContinue();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void FirstFrame();
    void SetNextTutorialState();
    void HideAllTutorials();
    void FadeBackdrop(float alpha);
    wl::Routine Fade(float alpha);
    wl::Routine FinishAnimator(wl::Animator* animator);

    int _tutorialIndex = 0;
    wl::RoutineHandle fade_;
    wl::Connection nextWord_, descriptionClosed_;
};
