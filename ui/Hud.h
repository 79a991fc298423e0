// The gameplay HUD: coins, chapter and bonus progress, item buttons, the drag-to-word hand-over and its own timers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/RewardType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace wl {
class Animator;
class Image;
class LineRenderer;
class Text;
}  // namespace wl
class WordContainer;
class LetterContainer;
class AnswersContainer;
class HandTutorial;

using OnPointerEnterDelegate = std::function<void(std::string)>;

// One per gameplay scene, held by the scene's Reference. Everything runs on the main thread.
class Hud : public wl::Behaviour {
public:
    // Per-level strings, written by the level flows and read by the board.
    std::string allLetters;
    std::string correctWord;
    std::string feature_Answer;
    // The letters spelled so far in the running drag, in the order chosen.
    static inline std::string currentWord;
    // Raised for every letter chosen on the wheel (the career level flow listens).
    static inline wl::Event<std::string> onPointerEnterEvent;
    // Anchor line of the last chosen wheel letter; its end point follows the finger.
    wl::Ref<wl::LineRenderer> currentSelectedLine;

    float coinFillerSpeed = 50;
    wl::RoutineHandle coinFillerRoutine;
    int answerButtonPressCount = 0;
    int completeToturialAfter = 2;
    wl::Vector3 letterContainerPosition{0, -3.074219f, 0};
    bool isLevelSkiped = false;
    bool isAutoCompleteAvailed = false;
    bool enableGetAutoAns = false;
    float ActiveInGame2XRewardButtonTimer = 0;
    float InGame2XRewardButtonTimeRemaingOnLevelComplete = 0;
    bool isCardDisplayed = false;

    // Scene references, wired by the scene builder. Missing optional ones make their step do nothing.
    wl::Ref<wl::Image> BGImage;
    std::vector<std::string> bgSprites;  // sprite paths, at least two
    wl::Ref<WordContainer> wordContainer;
    wl::Ref<LetterContainer> letterContainer;
    wl::Ref<AnswersContainer> answersContainer;
    wl::Ref<wl::Text> CoinsCount, levelNo, ChallengeNo, HintCount, AnsCount, AutoCompleteCount, BonusDisplayText,
        HintStringDisplayText, inGame2XRewardTimer;
    wl::Ref<wl::Image> BonusCountFill, AutoCompleteBtnImage;
    std::string btnEnableSprite, btnDisableSprite;
    wl::Ref<wl::GameObject> bottomButtons, skipLevelButton, inGameChallengeButton, inGame2XRewardButton,
        inGame2XRewardIcon, hintStringPanel, wheelOfFoutuneBtnOB;
    wl::Ref<wl::Animator> answerPopEffect, autoComplete, videoPopEffect;
    float LetterContainerDialRadious = 420;  // canvas units
    wl::Ref<wl::Transform> CoinsEffectPosition_Answer_Start, CoinsEffectPosition_Answer_End,
        CoinsEffectPosition_AutoAnswer_End, CoinsEffectPosition_Hints_Start, CoinsEffectPosition_Hints_End,
        CoinsEffectPosition_FreeCoins_Start, CoinsEffectPosition_FreeCoins_Start2, CoinsEffectPosition_FreeCoins_End;
    wl::Ref<HandTutorial> handToturial;
    // Only the challenge flow sells hints: the career does not offer the button.
    wl::Ref<wl::GameObject> hintButton;
    // The shape that tells a judged word apart without colour: a tick, a star or a cross on a disc by the
    // current word (shown while the player's shape-feedback setting is on).
    wl::Ref<wl::GameObject> feedbackBadge;
    wl::Ref<wl::Image> feedbackIcon;

    Hud();

    // Called by the level flows, the wheel and other screens.
    void InitLevelData();
    void OnLevelComplete();
    void UpdateUIData();
    void UpdateUIData(float _delay);
    void OnPointerEnter(const std::string& _letter);
    void OnResetPreviousPointer(const std::string& _letter);
    void SetLineReference(wl::LineRenderer* _line);
    // The finger lift of a wheel drag (also the keyboard's Enter): lock the wheel and hand the word to "Manager".
    void SubmitCurrentWord();
    void ResetCurrentWord();
    void ResetTextFields();
    void ShowLettersOnWordContainer();
    void StartShakeEffect();
    void OnFoundBonusWord(const std::string& message);
    enum class Feedback { Found, Bonus, Miss };
    // Shows the judgement's shape for a moment (nothing while the setting is off); the level flows call it
    // with the judgement's own sound.
    void ShowFeedback(Feedback kind);
    void HideFeedback();
    void OnGetHint(const std::string& _h);
    void ShowCoinsEffect(int type);
    void ActiveHandToturialOnPointerUp();
    void ActiveHandToturialOnNextWord();
    void ActiveHandToturial(float delay);
    void ActiveSkipLevelButton();
    void ActiveWheelBtn();
    void ActiveWheel();
    void PlayBrainBulbBtnOnWrongAttempt();
    void ActiveInGameChallengeButton();
    void ShuffleOnStart();
    std::string GetLevelBG() const;

    // Buttons.
    void OnClickPause();
    void OnClickAddCoin();
    void OnClickBonusCount();
    void OnClickPlayInGameChallenge();
    void OnClickWheelBtn();
    void OnLevelSelectionBtnClick();
    void OnClickRewardedVideo();
    void OnClickGet2XReward();
    void OnClickSkipLevel();
    void OnClickShuffleLetters();
    void OnClickGetHint();
    void OnClickGetAnswer();
    void OnClickGetAutoFill();
    bool canAvailAutoComplete() const;

    // Rewarded videos, paid through the ad pacing's reward event.
    void RewardUser(RewardType type);
    void OnDoneLevelSkip();

    // Timers of the HUD itself.
    void InvokeActiveInGame2XRewardButton(float delay);
    void ActiveInGame2XRewardButton();
    void ActiveInGame2XTimerUI();
    void InvokeShowInGameCardSelect(float delay);
    void ShowInGameCardSelect();
    void PlayBrainBulbButtonAnimation();
    wl::Animator* GetCurrentShakeAnimator();
    void HideBonusWordDisplayObject();

    // The answer price, the hint price and the auto-answer price as shown and charged now.
    static int AnswerPrice();
    static int HintPrice();
    static int AutoAnswerPrice();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    wl::Routine FillCoinsData();
    wl::Routine StopShakeAnimation(wl::Ref<wl::Animator> animator);
    void FirstFrameSteps();
    void RefreshBonusFill();
    void ShowBadge(wl::Text* count, bool badge, const std::string& value, const std::string& price);
    bool Guarded() const;
    bool GuardedOnFirstLevel() const;
    void CoinGrant(const std::string& event, int effectType);
    void StartLevelSkip();
    void ResumeLevelSkip();
    wl::Connection rewardConnection_;
    int pendingSkipLevel_ = -1;     // the task of a skip paid for while a panel was up
    bool skipDoneWaiting_ = false;  // a skip's reveal ended while a panel was up
    int shownNewWords_ = -1;  // the bonus count the fill shows
};
