// The gameplay HUD: displays, item buttons, the word hand-over on finger lift and the HUD's own timers.
#include "ui/Hud.h"

#include <cmath>
#include <cstdlib>

#include "board/AnswersContainer.h"
#include "board/AutoComplete.h"
#include "board/CrosswordsAlgorithm.h"
#include "board/CurveGenerator.h"
#include "board/HandTutorial.h"
#include "board/TutorialManager.h"
#include "board/LetterButton.h"
#include "board/LetterContainer.h"
#include "board/LetterKeyboard.h"
#include "board/WordContainer.h"
#include "core/Constants.h"
#include "core/DailyChallengeManager.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Reference.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tween.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/AllGAEvents.h"
#include "services/CoinMoveEffect.h"
#include "services/GAManager.h"
#include "ui/SoundManager.h"
#include "ui/SubMenuManager.h"

using namespace wl;

namespace {

// The word and the listener list are static, so they belong to no single Hud object and outlive
// each one; this callback empties both together.
StaticReset reset{[] {
    Hud::currentWord.clear();
    Hud::onPointerEnterEvent.Clear();
}};

// Completes the scene's step tutorial of that type (a challenge scene has none).
void CompleteTutorial(TutorialType type) {
    if (TutorialManager::Instance) TutorialManager::Instance->TutorialComplete(type);
}

void Play(SoundNames sound) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffects(sound);
}

void Log(const std::string& event) { GAManager::Instance().LogDesignEvent(event); }

// Without a GameManager the state reads as INTRO, which makes InPlay and the gameplay comparisons
// below false, so the state-dependent HUD actions stay idle.
GameState State() { return GameManager::Instance ? GameManager::Instance->currentState : GameState::INTRO; }

// Screens of later parts register their panels themselves. Until then their buttons and timers leave the state
// alone, so the player is never left on a state with nothing on screen.
bool PanelMissing(GameState state) {
    // A missing SubMenuManager counts as "not missing a panel", so the state change goes ahead. It
    // is held back only when the manager exists and has no panel for that state.
    if (!SubMenuManager::Instance || SubMenuManager::Instance->HasPanel(state)) return false;
    Debug::Log("No panel for " + GameStateName(state) + " yet; staying in " + GameStateName(State()));
    return true;
}

// Every state the HUD sets is a panel's.
void SetState(GameState state) {
    if (PanelMissing(state)) return;
    if (GameManager::Instance) GameManager::Instance->SetGameState(state);
}

// PAUSED, STORE and the other panel states replace these two, so this also answers whether play is
// uncovered. The level skip relies on that.
bool InPlay() { return State() == GameState::GAMEPLAY || State() == GameState::DAILYCHALLENGE; }

// The level flow of the running scene, by the name it gives its object.
void SendToManager(const std::string& method) {
    // The message goes by method name, so the HUD can call the career or the challenge flow
    // without knowing its type. With no object called "Manager" in the scene nothing is sent.
    if (GameObject* manager = GameObject::Find("Manager")) manager->SendMessage(method);
}

LevelManager* CareerFlow() {
    // The cast yields null when the reference holds another type, and the scene search then takes
    // over. The result can still be null, as in a challenge scene, so callers test it.
    if (Reference::Instance && Reference::Instance->levelManager)
        if (auto* flow = dynamic_cast<LevelManager*>(Reference::Instance->levelManager.Get())) return flow;
    return FindObjectOfType<LevelManager>();
}

DailyChallengeManager* ChallengeFlow() {
    // The cast of a null pointer gives null, so an unset reference falls through to the scene
    // search without a check of its own.
    if (Reference::Instance)
        if (auto* flow = dynamic_cast<DailyChallengeManager*>(Reference::Instance->dailyChallengeManager.Get()))
            return flow;
    return FindObjectOfType<DailyChallengeManager>();
}

CrosswordsAlgorithm* ChallengeBoard() {
    if (Reference::Instance)
        if (auto* board = dynamic_cast<CrosswordsAlgorithm*>(Reference::Instance->crosswordAlgo.Get())) return board;
    return FindObjectOfType<CrosswordsAlgorithm>();
}

void SetShown(const Ref<GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

// playingLevel counts from 0. A daily challenge is not the first career level even when
// playingLevel is 0, because the state must be GAMEPLAY.
bool FirstCareerLevel() { return State() == GameState::GAMEPLAY && UserPrefs::playingLevel == 0; }

// The reward comes later, through AdsManager::rewardUser, when the video closes.
void ShowRewardedVideo(RewardType type) {
    if (AdsManager::Instance)
        AdsManager::Instance->ShowRewardedVideo(type);
    else
        Debug::LogError("Hud: no AdsManager in the game; no video for reward " + std::to_string(static_cast<int>(type)));
}

}  // namespace

// Invoke and CancelInvoke find a method by its text name, so each timer used in this class needs
// an entry here with exactly the same spelling.
Hud::Hud() {
    RegisterMethod("PlayBrainBulbButtonAnimation", [this] { PlayBrainBulbButtonAnimation(); });
    RegisterMethod("HideFeedback", [this] { HideFeedback(); });
    RegisterMethod("ShowInGameCardSelect", [this] { ShowInGameCardSelect(); });
    RegisterMethod("ActiveInGame2XRewardButton", [this] { ActiveInGame2XRewardButton(); });
    RegisterMethod("HideBonusWordDisplayObject", [this] { HideBonusWordDisplayObject(); });
    RegisterMethod("UpdateUIData", [this] { UpdateUIData(); });
    // The wait was already spent in the timer, so the hand starts with no delay of its own.
    RegisterMethod("ActiveHandToturial", [this] { ActiveHandToturial(0); });
    RegisterMethod("ActiveWheel", [this] { ActiveWheel(); });
}

// The price climbs by a fixed step for each counted increment. With a base of 20, a step of 5 and
// 3 increments it is 20 + 3 * 5 = 35.
int Hud::AnswerPrice() {
    return Constants::coinConsume_OnGetAnswer() + UserPrefs::answersCoinsConsumeIncrementVal * Constants::coinsIncrementValue();
}
int Hud::HintPrice() {
    return Constants::coinConsume_OnGetHint() + UserPrefs::hintsCoinsConsumeIncrementVal * Constants::coinsIncrementValue();
}
// Unlike the other two prices, this one is read from UserPrefs as it stands, with no step added
// here.
int Hud::AutoAnswerPrice() { return UserPrefs::coinConsume_OnGetAutoComplete(); }

// ---- lifecycle

void Hud::Awake() {
    // The flag is static and Guarded() reads it. Left set from a finished level, it would block
    // the buttons of the new scene.
    LevelManager::isLevelCompleted = false;
    // The wheel's centre is taken once, in world space. Update measures the finger from it and
    // limits the line to a circle around it.
    if (GameObject* centre = GameObject::Find("LettersContainerImg")) letterContainerPosition = centre->transform()->position();
    currentWord.clear();
    if (UserPrefs::currentGameType == UserPrefs::GameType::DailyChallenge && ChallengeNo)
        ChallengeNo->SetText("Challenge : " + std::to_string(UserPrefs::dailyChallengeIndex));
    if (BGImage) BGImage->SetSprite(GetLevelBG());
    SetShown(hintButton, !UserPrefs::isCareerMode());
    ActiveInGameChallengeButton();
    ActiveInGame2XTimerUI();
    SetShown(inGame2XRewardButton, false);
}

void Hud::OnEnable() {
    rewardConnection_ = AdsManager::rewardUser.Subscribe([this](RewardType type) { RewardUser(type); });
}

// The subscription's lambda captures this, so it is taken in OnEnable and given up here, and is
// meant to last only while the HUD is enabled.
void Hud::OnDisable() { rewardConnection_ = Connection(); }

void Hud::Start() {
    currentSelectedLine = nullptr;
    FirstFrameSteps();
}

// Runs from Start and again from InitLevelData, so it must be fit to run more than once on the
// same HUD.
void Hud::FirstFrameSteps() {
    SetShown(hintStringPanel, false);
    if (BonusDisplayText && BonusDisplayText->transform()->parent())
        BonusDisplayText->transform()->parent()->gameObject()->SetActive(false);
    // The animated amount is set to the real total before the refresh. FillCoinsData then finds
    // the two equal and writes the number at once instead of counting up to it.
    Constants::currentCoins = static_cast<float>(UserPrefs::TotalCoins);
    UpdateUIData();
}

void Hud::Update() {
    // The phone's back key pauses, once the first tasks are behind the player.
    if (Input::GetKeyUp(KeyCode::Escape) &&
        ((State() == GameState::GAMEPLAY && UserPrefs::playingLevel > 5) || State() == GameState::DAILYCHALLENGE))
        OnClickPause();
    // A skip can be left waiting behind a panel. Asking every frame picks it up as soon as the
    // state is back in play, with no event from the panel.
    ResumeLevelSkip();

    if (UserPrefs::inGame2XRewardAvailable) {
        std::string left = UserPrefs::getRemaing2XRewardTime();
        if (inGame2XRewardTimer) inGame2XRewardTimer->SetText(left);
        // At zero ActiveInGame2XTimerUI checks the reward again and hides the icon if it has
        // ended.
        if (left == "00:00") ActiveInGame2XTimerUI();
    } else if (inGame2XRewardIcon && inGame2XRewardIcon->activeSelf()) {
        inGame2XRewardIcon->SetActive(false);
    }

    // A lift hands over only a word the pointer chose; a typed word waits for Enter, whatever is clicked.
    if (Input::GetMouseButtonUp(0) && !LetterKeyboard::isTyping) SubmitCurrentWord();
    // A bonus word is counted without a refresh of the HUD; the fill follows the count as it changes.
    if (UserPrefs::newWordsCount != shownNewWords_) RefreshBonusFill();

    if (LineRenderer* line = currentSelectedLine.Get()) {
        // Point 0 is the fixed start on the letter and point 1 follows the finger, so the line
        // needs both before they are read or set.
        if (line->positionCount() < 2) line->SetPositionCount(2);
        Vector3 start = line->GetPosition(0);
        if (AutoComplete::enableAutoFill) {
            // While the auto-fill runs, the end is laid on the start, which leaves a line of no
            // length that ignores the finger.
            line->SetPosition(1, start);
        } else {
            Vector2 finger = Canvas::ScreenToCanvas(Input::mousePosition());
            Vector2 offset{finger.x - letterContainerPosition.x, finger.y - letterContainerPosition.y};
            float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
            // A finger outside the dial is pulled back to its edge in the same direction. With a
            // radius of 200 and an offset of (300, 400), the length is 500, the factor 0.4 and the
            // result (120, 160), which is 200 long.
            if (length > LetterContainerDialRadious && length > 0) {
                offset.x *= LetterContainerDialRadious / length;
                offset.y *= LetterContainerDialRadious / length;
            }
            Vector3 end{letterContainerPosition.x + offset.x, letterContainerPosition.y + offset.y, 0};
            // The end is worked out in world space, so a line that uses local points needs it
            // converted. The depth is copied from the start afterwards, since the conversion could
            // change it.
            if (!line->useWorldSpace) end = line->transform()->InverseTransformPoint(end);
            end.z = start.z;
            line->SetPosition(1, end);
        }
    }
}

void Hud::SubmitCurrentWord() {
    // A lift counts only if a letter press is under way, so clicks elsewhere hand over nothing.
    // The auto-fill also must not be cut short by a lift.
    if (AutoComplete::enableAutoFill || !LetterButton::isPointerDown) return;
    if (LineRenderer* line = currentSelectedLine.Get()) line->gameObject()->SetActive(false);
    currentSelectedLine = nullptr;
    // The letters are locked before the word is checked, so no new word can begin meanwhile;
    // ResetCurrentWord unlocks them.
    if (letterContainer) letterContainer->SetButtonLockStatus(true);
    SendToManager("CheckCurrentWord");
    // The word is emptied after the message, so it is still in place while the flow checks it.
    currentWord.clear();
}

// ---- level start and displays

void Hud::InitLevelData() {
    InvokeShowInGameCardSelect(static_cast<float>(Constants::InGameCardShowDelay()));
    // The delay passed here counts only when no earlier timer is on record; otherwise the time
    // left over from the last level is used.
    InvokeActiveInGame2XRewardButton(static_cast<float>(Constants::showInGame2XButtonTime));
    // Lifts the block that StartLevelSkip put on the buttons through Guarded().
    isLevelSkiped = false;
    currentWord.clear();
    // In career play an auto-answer that was paid for but not yet used carries over; in any other
    // state it is dropped.
    if (State() != GameState::GAMEPLAY) isAutoCompleteAvailed = false;
    if (wordContainer) wordContainer->PopulateWordLetterContainer();
    if (letterContainer) letterContainer->PopulateButtons();
    if (LevelManager* flow = CareerFlow(); flow && answersContainer) answersContainer->Init(flow->hudDisplayWords);
    // The old timer is cancelled first, so the ten seconds count from this level and two chains of
    // shakes cannot run side by side.
    CancelInvoke("PlayBrainBulbButtonAnimation");
    Invoke("PlayBrainBulbButtonAnimation", 10);
    if (BGImage) BGImage->SetSprite(GetLevelBG());
    FirstFrameSteps();
}

void Hud::OnLevelComplete() {
    // The stored timer is a due time, so this is what is left of the wait. Due at 100 s and
    // finished at 80 s leaves 20 s for the next level.
    InGame2XRewardButtonTimeRemaingOnLevelComplete = ActiveInGame2XRewardButtonTimer - Time::time();
    CancelInvoke("ActiveInGame2XRewardButton");
}

// Shows either the count badge or the price, not both. It relies on the scene's layout: the text's
// parent is the badge, the badge's parent is the button, the button's third child is the price,
// and that child's first child holds the price text.
void Hud::ShowBadge(Text* count, bool badge, const std::string& value, const std::string& price) {
    if (!count) return;
    Transform* badgeT = count->transform()->parent();
    if (!badgeT) return;
    badgeT->gameObject()->SetActive(badge);
    if (badge) count->SetText(value);
    Transform* button = badgeT->parent();
    // A button with fewer than three children has no price tag, so only its badge is handled.
    if (!button || button->childCount() < 3) return;
    Transform* priceT = button->GetChild(2);
    priceT->gameObject()->SetActive(!badge);
    if (!badge && priceT->childCount() > 0)
        if (auto* priceText = priceT->GetChild(0)->gameObject()->GetComponent<Text>()) priceText->SetText(price);
}

void Hud::UpdateUIData() {
    ShowBadge(AnsCount.Get(), UserPrefs::totalAnswerCount > 0, std::to_string(UserPrefs::totalAnswerCount),
              std::to_string(AnswerPrice()));

    LevelManager* flow = CareerFlow();
    const bool career = UserPrefs::isCareerMode();
    if (career && flow && flow->currentLevelIndex == 0) {
        // The first task teaches the wheel only: the auto-answer is greyed and shows no count or price.
        if (AutoCompleteCount) {
            // Passing true switches the price tag off, and the badge is then switched off below,
            // so neither remains visible.
            ShowBadge(AutoCompleteCount.Get(), true, "", "");
            if (Transform* b = AutoCompleteCount->transform()->parent()) {
                b->gameObject()->SetActive(false);
                if (b->parent() && b->parent()->childCount() > 2) b->parent()->GetChild(2)->gameObject()->SetActive(false);
            }
        }
        if (AutoCompleteBtnImage && !btnDisableSprite.empty()) AutoCompleteBtnImage->SetSprite(btnDisableSprite);
    } else {
        if (AutoCompleteBtnImage && !btnEnableSprite.empty()) AutoCompleteBtnImage->SetSprite(btnEnableSprite);
        ShowBadge(AutoCompleteCount.Get(), UserPrefs::totalAutoCompleteCount > 0,
                  std::to_string(UserPrefs::totalAutoCompleteCount), std::to_string(AutoAnswerPrice()));
    }
    ShowBadge(HintCount.Get(), UserPrefs::totalAutoCompleteCount > 0, std::to_string(UserPrefs::totalAutoCompleteCount),
              std::to_string(HintPrice()));

    // Two running counters would both move Constants::currentCoins, so the old one stops before a
    // new one starts with the current total as its target.
    if (coinFillerRoutine.IsRunning()) StopCoroutine(coinFillerRoutine);
    if (isActiveAndEnabled())
        coinFillerRoutine = StartCoroutine(FillCoinsData());
    else if (CoinsCount)
        CoinsCount->SetText(std::to_string(UserPrefs::TotalCoins));

    RefreshBonusFill();
    if (career && flow && levelNo) {
        // The index counts from 0 and the chapter from 1. With 5 tasks in a chapter, index 4 gives
        // 5 / 5 = 1 and index 5 gives 6 / 5, rounded up to 2.
        float chapter = std::ceil(static_cast<float>(flow->currentLevelIndex + 1) /
                                  static_cast<float>(Constants::subLevelsInLevel()));
        levelNo->SetText(std::to_string(static_cast<int>(chapter)));
    }
}

// A delay of zero or less refreshes at once. The timer's name leads to the version without
// arguments, so this one does not call itself again.
void Hud::UpdateUIData(float _delay) {
    if (_delay <= 0)
        UpdateUIData();
    else
        Invoke("UpdateUIData", _delay);
}

Routine Hud::FillCoinsData() {
    // The target is fixed when the routine starts. A later change in coins is followed only when
    // UpdateUIData starts the routine anew.
    const float target = static_cast<float>(UserPrefs::TotalCoins);
    if (Constants::currentCoins == target) {
        if (CoinsCount) CoinsCount->SetText(std::to_string(UserPrefs::TotalCoins));
        co_return;
    }
    if (Constants::currentCoins < target) {
        // The wait lets the flying coins land before the counter starts.
        int shown = CoinsCount ? std::atoi(CoinsCount->text().c_str()) : 0;
        // The wait is skipped when the label already shows the target or more. A label that is
        // empty or not a number reads as 0.
        if (static_cast<float>(shown) < target) co_await WaitForSeconds{1};
        // A large gap is counted faster: 300 coins at 500 a second take about 0.6 s.
        if (target - Constants::currentCoins > 150) coinFillerSpeed = 500;
        while (Constants::currentCoins < target) {
            Constants::currentCoins = Mathf::MoveTowards(Constants::currentCoins, target, coinFillerSpeed * Time::deltaTime());
            if (CoinsCount) CoinsCount->SetText(std::to_string(Mathf::RoundToInt(Constants::currentCoins)));
            co_await WaitForEndOfFrame{};
        }
    } else {
        // Spending counts down at twice the speed and without the wait. MoveTowards stops exactly
        // on the target, so the loop ends without overshooting.
        while (Constants::currentCoins > target) {
            Constants::currentCoins =
                Mathf::MoveTowards(Constants::currentCoins, target, 2 * coinFillerSpeed * Time::deltaTime());
            if (CoinsCount) CoinsCount->SetText(std::to_string(Mathf::RoundToInt(Constants::currentCoins)));
            co_await WaitForEndOfFrame{};
        }
    }
    if (CoinsCount) CoinsCount->SetText(std::to_string(static_cast<int>(target)));
}

void Hud::RefreshBonusFill() {
    if (!BonusCountFill) return;
    // A target of zero or less would break the division below, so it becomes 4. With 3 new words
    // the fill is then 3 / 4 = 0.75.
    if (UserPrefs::bonusWordCount <= 0) UserPrefs::bonusWordCount = 4;
    BonusCountFill->SetFillAmount(static_cast<float>(UserPrefs::newWordsCount) /
                                  static_cast<float>(UserPrefs::bonusWordCount));
    // Remembering the count that was drawn keeps Update from refreshing again until the count
    // changes.
    shownNewWords_ = UserPrefs::newWordsCount;
}

std::string Hud::GetLevelBG() const {
    if (bgSprites.empty()) return {};
    const int c = static_cast<int>(std::ceil(static_cast<float>(UserPrefs::playingLevel + 1) /
                                             static_cast<float>(Constants::subLevelsInLevel())));
    size_t index = 0;
    // Chapters 1 and 2 use the first image, 3 to 7 the second, then a new one every ten: chapter 8
    // gives 3 / 10 + 2 = 2, chapter 15 gives 10 / 10 + 2 = 3. The remainder starts the list over,
    // and the clamp on return covers a list with a single image.
    if (c < 3)
        index = 0;
    else if (c < 8)
        index = 1;
    else
        index = static_cast<size_t>((c - 5) / 10 + 2) % bgSprites.size();
    return bgSprites[std::min(index, bgSprites.size() - 1)];
}

// ---- the wheel and the current word

void Hud::OnPointerEnter(const std::string& _letter) {
    // Listeners hear the letter before it joins the word, so they still see the old word; the word
    // display is told afterwards and sees the new one.
    if (onPointerEnterEvent.listenerCount() > 0) onPointerEnterEvent.Invoke(_letter);
    currentWord += _letter;
    if (wordContainer) wordContainer->OnPointerEnter();
}

void Hud::OnResetPreviousPointer(const std::string& /*_letter*/) {
    // Going back over a letter drops the last character, so "CAT" becomes "CA". The test is needed
    // because pop_back on an empty string is undefined.
    if (!currentWord.empty()) currentWord.pop_back();
    if (wordContainer) wordContainer->OnResetPreviousPointer();
}

void Hud::SetLineReference(LineRenderer* _line) {
    currentSelectedLine = _line;
    // The last argument tells the curve whether every letter is used: with 5 letters on the wheel
    // it turns true at a word of 5.
    if (_line && CurveGenerator::Instance)
        CurveGenerator::Instance->OnPointerEnterAction(_line->transform()->position(),
                                                       currentWord.size() >= allLetters.size());
}

// Ends the lock set by SubmitCurrentWord and lets the auto-answer be bought again, since
// canAvailAutoComplete needs enableGetAutoAns.
void Hud::ResetCurrentWord() {
    enableGetAutoAns = true;
    if (letterContainer) {
        letterContainer->SetButtonLockStatus(false);
        letterContainer->ResetAllButtons();
    }
}

void Hud::ResetTextFields() {
    currentWord.clear();
    if (wordContainer) wordContainer->ResetAllTextFields();
}

// Redraws the current word through the same call the wheel uses, without adding a letter to it.
void Hud::ShowLettersOnWordContainer() {
    if (wordContainer) wordContainer->OnPointerEnter();
}

void Hud::StartShakeEffect() {
    if (wordContainer) wordContainer->StartShakeEffect();
}

void Hud::OnFoundBonusWord(const std::string& message) {
    if (!BonusDisplayText) return;
    BonusDisplayText->SetText(message);
    if (Transform* parent = BonusDisplayText->transform()->parent()) parent->gameObject()->SetActive(true);
    UpdateUIData();
    Invoke("HideBonusWordDisplayObject", 2);
}

void Hud::HideBonusWordDisplayObject() {
    if (BonusDisplayText && BonusDisplayText->transform()->parent())
        BonusDisplayText->transform()->parent()->gameObject()->SetActive(false);
}

void Hud::ShuffleOnStart() {
    if (letterContainer) letterContainer->ShuffleButtonsOnStart();
}

// ---- pointing hand, nudges and offers made after wrong attempts

void Hud::ActiveHandToturial(float delay) {
    if (!handToturial) return;
    // The delay is set before the object is switched on, so it is already in place when the hand
    // becomes active.
    handToturial->toturialStartDelay = delay;
    handToturial->gameObject()->SetActive(true);
}

void Hud::ActiveHandToturialOnPointerUp() {
    // The hand returns only while an auto-answer is waiting to be used. It comes sooner after a
    // lift than after a finished word, 0.75 against 1.5.
    if (isAutoCompleteAvailed) ActiveHandToturial(0.75f);
}

void Hud::ActiveHandToturialOnNextWord() {
    if (isAutoCompleteAvailed) ActiveHandToturial(1.5f);
}

void Hud::ActiveSkipLevelButton() {
    if (UserPrefs::playingLevel <= 5 || !skipLevelButton) return;
    // Switching off and on again gives a button that is already showing a fresh start; a tween
    // still running on it is ended in between.
    skipLevelButton->SetActive(false);
    Tweens::Kill(skipLevelButton.Get());
    Log("GamePlay:ActiveSkipLevelButton");
    skipLevelButton->SetActive(true);
}

void Hud::ActiveWheelBtn() { Invoke("ActiveWheel", 0.4f); }

void Hud::ActiveWheel() {
    // A tween still running on the button means it is being presented already, so a second call is
    // dropped rather than restarting it and its sound.
    if (!wheelOfFoutuneBtnOB || Tweens::IsTweening(wheelOfFoutuneBtnOB.Get())) return;
    Log("GamePlay:ActiveWheel");
    wheelOfFoutuneBtnOB->SetActive(false);
    wheelOfFoutuneBtnOB->SetActive(true);
    Play(SoundNames::SPINNER_SOUND);
}

void Hud::ShowFeedback(Feedback kind) {
    if (!UserPrefs::isShapeFeedback || !feedbackBadge) return;
    // The order must match the values of Feedback, which index this array; a new kind needs its
    // icon here or the read goes past the end.
    static const char* icons[] = {"sprites/icon_check", "sprites/star_gold", "sprites/icon_close"};
    if (feedbackIcon) feedbackIcon->SetSprite(icons[static_cast<int>(kind)]);
    feedbackBadge->SetActive(true);
    wl::Tweens::Kill(feedbackBadge.Get());
    // With reduced motion the badge is set to full size at once. Otherwise it grows from 0.4 and
    // overshoots slightly before settling at 1.
    if (UserPrefs::isReducedMotion) {
        feedbackBadge->transform()->SetLocalScale({1, 1, 1});
    } else {
        feedbackBadge->transform()->SetLocalScale({0.4f, 0.4f, 1});
        wl::Tweens::Scale(feedbackBadge->transform(), {1, 1, 1}, 0.2f).SetEase(wl::Ease::OutBack);
    }
    // A badge shown soon after another gets its full second instead of being hidden by the earlier
    // timer.
    CancelInvoke("HideFeedback");
    Invoke("HideFeedback", 1.0f);
}

void Hud::HideFeedback() {
    if (feedbackBadge) feedbackBadge->SetActive(false);
}

void Hud::ActiveInGameChallengeButton() { SetShown(inGameChallengeButton, UserPrefs::inGameChallengeAvailable); }

// Picks the button to shake. Up to level 5 it is the video button; later a random draw decides
// which purchase is tried first, and the video is the fallback when neither fits. At level 7 with
// coins for both, a draw of 1 gives the auto-answer, since the answer needs a level above 8 there,
// and the other draw gives the answer.
Animator* Hud::GetCurrentShakeAnimator() {
    const int level = UserPrefs::playingLevel;
    if (level <= 5) return videoPopEffect.Get();
    const int coins = UserPrefs::TotalCoins;
    const bool answer = coins >= Constants::coinConsume_OnGetAnswer();
    const bool autoAnswer = coins >= Constants::coinConsume_OnGetAutoFill();
    if (Random::Range(0, 2) == 1) {
        if (answer && level > 8) return answerPopEffect.Get();
        if (autoAnswer) return autoComplete.Get();
        return videoPopEffect.Get();
    }
    if (answer) return answerPopEffect.Get();
    if (autoAnswer && level > 8) return autoComplete.Get();
    return videoPopEffect.Get();
}

void Hud::PlayBrainBulbButtonAnimation() {
    if (UserPrefs::playingLevel == 0) {
        CancelInvoke("PlayBrainBulbButtonAnimation");
        Invoke("PlayBrainBulbButtonAnimation", 15);
        return;
    }
    Animator* animator = GetCurrentShakeAnimator();
    if (!animator || UserPrefs::isReducedMotion) {  // reduced motion: no button shakes for attention
        CancelInvoke("PlayBrainBulbButtonAnimation");
        Invoke("PlayBrainBulbButtonAnimation", 15);
        return;
    }
    animator->SetEnabled(true);
    // No new timer is set here: StopShakeAnimation sets it once the shake has ended, so a full
    // round takes 6 s, the rest of the cycle and 15 s more.
    StartCoroutine(StopShakeAnimation(animator));
}

// The animator can be destroyed during any wait, so the reference is tested again after each one.
Routine Hud::StopShakeAnimation(Ref<Animator> animator) {
    co_await WaitForSeconds{6};
    if (animator) {
        // Let the running shake finish its cycle so the button does not jump.
        const float n = std::ceil(animator->GetCurrentStateInfo().normalizedTime);
        while (animator && animator->isActiveAndEnabled() && animator->GetCurrentStateInfo().normalizedTime < n)
            co_await NextFrame{};
    }
    if (animator) {
        animator->SetEnabled(false);
        // The animation leaves its last pose on the button, so scale and turn are put back by
        // hand.
        animator->transform()->SetLocalScale({1, 1, 1});
        animator->transform()->SetLocalEulerZ(0);
    }
    CancelInvoke("PlayBrainBulbButtonAnimation");
    Invoke("PlayBrainBulbButtonAnimation", 15);
}

// Shakes a button right away and pushes the regular shake back by 15 s. With 44 coins it is the
// video button; from 45 on GetCurrentShakeAnimator chooses.
void Hud::PlayBrainBulbBtnOnWrongAttempt() {
    if (UserPrefs::playingLevel == 0) return;
    CancelInvoke("PlayBrainBulbButtonAnimation");
    Invoke("PlayBrainBulbButtonAnimation", 15);
    Animator* animator = UserPrefs::TotalCoins < 45 ? videoPopEffect.Get() : GetCurrentShakeAnimator();
    if (!animator || UserPrefs::isReducedMotion) return;
    animator->SetEnabled(true);
    StartCoroutine(StopShakeAnimation(animator));
}

// ---- double reward and surprise card

void Hud::InvokeActiveInGame2XRewardButton(float delay) {
    CancelInvoke("ActiveInGame2XRewardButton");
    float wait = delay;
    // A timer on record means a wait was interrupted, so the stored remainder replaces the given
    // delay, but with at least 10 s: 4 s left becomes 10, 20 s stays 20.
    if (ActiveInGame2XRewardButtonTimer != 0)
        wait = InGame2XRewardButtonTimeRemaingOnLevelComplete < 10 ? 10 : InGame2XRewardButtonTimeRemaingOnLevelComplete;
    Invoke("ActiveInGame2XRewardButton", wait);
    ActiveInGame2XRewardButtonTimer = Time::time() + wait;
}

void Hud::ActiveInGame2XRewardButton() {
    if (!inGame2XRewardButton) return;
    float wait = static_cast<float>(Constants::showInGame2XButtonTime);
    if (LevelManager::isLevelCompleted) {
        // The offer is not shown on a finished level; it is tried again after 25 s.
        wait = 25;
    } else if (UserPrefs::isCareerMode() && UserPrefs::playingLevel < Constants::showInGame2XAfterlevel()) {
        inGame2XRewardButton->SetActive(false);
    } else if (!UserPrefs::inGame2XRewardAvailable) {
        Log("GamePlay:2XReward:ShowButton");
        inGame2XRewardButton->SetActive(true);
        wait = static_cast<float>(Constants::showInGame2XButtonTime) + 25;
    }
    // Zero marks the timer as used up, so the call below takes the wait chosen here and not the
    // remainder of the last level.
    ActiveInGame2XRewardButtonTimer = 0;
    InvokeActiveInGame2XRewardButton(wait);
}

void Hud::ActiveInGame2XTimerUI() {
    if (!inGame2XRewardIcon) return;
    if (UserPrefs::inGame2XRewardAvailable) {
        std::string left = UserPrefs::getRemaing2XRewardTime();
        // The flag is read a second time because asking for the time left may have ended the
        // reward; the icon is then hidden below.
        if (UserPrefs::inGame2XRewardAvailable) {
            if (inGame2XRewardTimer) inGame2XRewardTimer->SetText(left);
            if (inGame2XRewardButton) {
                Tweens::Kill(inGame2XRewardButton.Get());
                inGame2XRewardButton->SetActive(false);
            }
            inGame2XRewardIcon->SetActive(true);
            return;
        }
    }
    inGame2XRewardIcon->SetActive(false);
}

void Hud::InvokeShowInGameCardSelect(float delay) {
    if (UserPrefs::currentGameType == UserPrefs::GameType::DailyChallenge && !isCardDisplayed) {
        // Marked when the timer is set, not when the card appears, so a challenge schedules it by
        // this path once per HUD.
        isCardDisplayed = true;
        Invoke("ShowInGameCardSelect", delay);
        return;
    }
    const int chapter = UserPrefs::playingLevelWithSubLevel();
    const int step = UserPrefs::playingLevelSubTaskWithSubLevel();
    // In career play the card comes on step 2 of a chapter that has reached the stored mark: a
    // mark of 5 is met from a chapter value of 4 on.
    if (step == 2 && chapter + 1 >= UserPrefs::showCardSelectPanelAtLevelIndex && UserPrefs::ShowCardOrChallenge)
        Invoke("ShowInGameCardSelect", delay);
}

void Hud::ShowInGameCardSelect() {
    // Without its panel the card is not used up: the counters stay for when it can be shown.
    if (!GameManager::Instance || PanelMissing(GameState::SELECTCARD)) return;
    if (State() == GameState::GAMEPLAY) {
        // The next mark is moved on and saved before the panel opens, so this card is not offered
        // again. With a mark of 5 and an increment of 3 the next is 8. A challenge leaves these
        // counters alone.
        UserPrefs::showCardSelectPanelAtLevelIndex += Constants::showCardSelectWithIncreamentWith();
        UserPrefs::ShowCardOrChallenge = false;
        UserPrefs::Save();
        Log("GamePlay:SurpriseCard:ShowPanel");
        SetState(GameState::SELECTCARD);
    } else if (State() == GameState::DAILYCHALLENGE) {
        Log("DailyChallenge:SurpriseCard:ShowPanel");
        SetState(GameState::SELECTCARD);
    }
}

// ---- buttons

bool Hud::Guarded() const { return isLevelSkiped || LevelManager::isLevelCompleted; }
// Buttons that spend, earn or shuffle use this stricter test, which also keeps them out of the
// first career task; pause and the wheel of fortune use Guarded() alone.
bool Hud::GuardedOnFirstLevel() const { return Guarded() || FirstCareerLevel(); }

void Hud::OnClickPause() {
    if (Guarded()) return;
    Log("GamePlay:Pause");
    Play(SoundNames::BUTTONCLICK);
    SetState(GameState::PAUSED);
}

void Hud::OnClickAddCoin() {
    if (GuardedOnFirstLevel()) return;
    Log("GamePlay:Store");
    Play(SoundNames::BUTTONCLICK);
    SetState(GameState::STORE);
}

void Hud::OnClickBonusCount() {
    if (GuardedOnFirstLevel()) return;
    Play(SoundNames::BUTTONCLICK);
    SetState(GameState::BONUSWORD);
}

void Hud::OnClickPlayInGameChallenge() {
    if (Guarded()) return;
    Log("GamePlay:HUD:InGameChallengeClick");
    SetState(GameState::INGAMECHALLENGE);
}

void Hud::OnClickWheelBtn() {
    if (Guarded()) return;
    Log("GamePlay:Spinner");
    Play(SoundNames::BUTTONCLICK);
    SetState(GameState::WHEELOFFORTUNE);
}

void Hud::OnLevelSelectionBtnClick() {
    Log("GamePlay:LevelSelection");
    Play(SoundNames::BUTTONCLICK);
    SetState(GameState::LEVEL_SELECTION_MENU);
}

void Hud::OnClickRewardedVideo() {
    if (GuardedOnFirstLevel()) return;
    Log("GamePlay:FreeCoins");
    ShowRewardedVideo(RewardType::HUD_FreeCoins);
}

void Hud::OnClickGet2XReward() {
    if (Guarded()) return;
    Log("GamePlay:2XReward:WatchVideo");
    ShowRewardedVideo(RewardType::INGAME2XReward);
}

void Hud::OnClickSkipLevel() {
    if (Guarded()) return;
    Log("GamePlay:SkipLevelClick");
    ShowRewardedVideo(RewardType::SkipLevel);
}

void Hud::OnClickShuffleLetters() {
    if (GuardedOnFirstLevel()) return;
    if (UserPrefs::isCareerMode() && UserPrefs::playingLevel == 2) CompleteTutorial(TutorialType::SHUFFLE);
    // A shuffle moves the letters, so the pointing hand is closed and comes back 0.7 s later.
    // Cancelling first keeps quick presses from piling up timers.
    if (isAutoCompleteAvailed) {
        if (handToturial) handToturial->CloseTutorial();
        CancelInvoke("ActiveHandToturial");
        Invoke("ActiveHandToturial", 0.7f);
    }
    Log("GamePlay:Shuffle");
    Play(SoundNames::LETTERSSHUFFLE);
    if (letterContainer) letterContainer->ShuffleButtons(false);
}

void Hud::OnClickGetHint() {
    SendToManager("GetHintString");
    if (UserPrefs::isCareerMode() && UserPrefs::playingLevel == 0) CompleteTutorial(TutorialType::HINTS);
}

// The text doubles as a result code: "OpenStore" leads to the shop and "NoHint" ends without a
// hint, while anything else is shown to the player as the hint.
void Hud::OnGetHint(const std::string& _h) {
    Log("GamePlay:HintClick");
    Play(SoundNames::HINTBUTTON);
    if (_h == "OpenStore") {
        OnClickAddCoin();
        UpdateUIData();
        return;
    }
    if (_h == "NoHint") {
        Debug::LogError("No More Hints");
        UpdateUIData();
        return;
    }
    Log("GamePlay:HintAvailed");
    if (HintStringDisplayText) HintStringDisplayText->SetText(_h);
    SetShown(hintStringPanel, true);
    UpdateUIData();
}

void Hud::OnClickGetAnswer() {
    if (GuardedOnFirstLevel()) return;
    Log("GamePlay:AnswerClick");
    if (UserPrefs::isCareerMode() && UserPrefs::playingLevel == 6) {
        // The tutorial ends on the second counted press while its index is 0, otherwise on the
        // first. Presses count only after the dial tutorial is finished; until the number is
        // reached, only the tutorial's text is hidden.
        completeToturialAfter = UserPrefs::currentTutorialIndex == 0 ? 2 : 1;
        if (UserPrefs::isDialTutorialFinished) ++answerButtonPressCount;
        if (answerButtonPressCount < completeToturialAfter) {
            if (TutorialManager::Instance && TutorialManager::Instance->textPlaceholder)
                TutorialManager::Instance->textPlaceholder->SetActive(false);
        } else {
            CompleteTutorial(TutorialType::ANSWERS);
        }
    }
    // The shop opens only when there is neither a free answer nor enough coins. Nothing is
    // deducted here; the message below passes the request to the level flow.
    if (UserPrefs::totalAnswerCount <= 0 && UserPrefs::TotalCoins < AnswerPrice()) {
        OnClickAddCoin();
        return;
    }
    Log("GamePlay:AnswerAvailed");
    SendToManager("OnClickGetAnswer");
    Play(SoundNames::ANSWERFILLBUTTON);
    UpdateUIData();
}

// One auto-answer can be held at a time, and none can be taken on the first career task or before
// enableGetAutoAns is set.
bool Hud::canAvailAutoComplete() const {
    return enableGetAutoAns && !isAutoCompleteAvailed && (UserPrefs::playingLevel != 0 || !UserPrefs::isCareerMode());
}

void Hud::OnClickGetAutoFill() {
    if (GuardedOnFirstLevel() || !canAvailAutoComplete()) return;
    Play(SoundNames::BUTTONCLICK);
    Log("GamePlay:AutoAnswerClick");
    if (UserPrefs::isCareerMode() && UserPrefs::playingLevel == 9) {
        CompleteTutorial(TutorialType::AUTOCOMPLETE);
        UserPrefs::isAutoCompleteToturialDone = true;
        UserPrefs::Save();
    }
    // Leaves before any charge when there is nothing to carry out the auto-answer.
    if (!AutoComplete::Instance) return;
    // The price is read once, so the amount checked, charged and logged stays the same even though
    // the consume count changes in between.
    const int price = AutoAnswerPrice();
    if (UserPrefs::totalAutoCompleteCount < 1 && UserPrefs::TotalCoins < price) {
        OnClickAddCoin();
        return;
    }
    // Free auto-answers are used up first; coins are charged only when none is left.
    if (UserPrefs::totalAutoCompleteCount < 1) {
        UserPrefs::AddCoins(-static_cast<long long>(price));
        AllGAEvents::Instance().ResourceEvent_OnGetAutoAns(price);
        ++UserPrefs::totalAutoAnsConsumeCount;
        ShowCoinsEffect(4);
    } else {
        --UserPrefs::totalAutoCompleteCount;
    }
    UserPrefs::Save();
    UpdateUIData();
    // From here canAvailAutoComplete refuses another press, and the hand may return after lifts,
    // shuffles and finished words.
    isAutoCompleteAvailed = true;
    ActiveHandToturial(0);
    Log("GamePlay:AutoAnswerAvailed");
}

void Hud::ShowCoinsEffect(int type) {
    const Ref<Transform>* from = nullptr;
    const Ref<Transform>* to = nullptr;
    switch (type) {
        case 0: from = &CoinsEffectPosition_Answer_Start; to = &CoinsEffectPosition_Answer_End; break;
        case 1: from = &CoinsEffectPosition_Hints_Start; to = &CoinsEffectPosition_Hints_End; break;
        case 2: from = &CoinsEffectPosition_FreeCoins_Start; to = &CoinsEffectPosition_FreeCoins_End; break;
        case 3: from = &CoinsEffectPosition_FreeCoins_Start2; to = &CoinsEffectPosition_FreeCoins_End; break;
        case 4: from = &CoinsEffectPosition_Answer_Start; to = &CoinsEffectPosition_AutoAnswer_End; break;
        // An unknown type leaves before the null start and end pointers could be used.
        default: return;
    }
    if (!CoinMoveEffect::Instance) {
        Debug::LogWarning("Hud: no flying-coins launcher in the game");
        return;
    }
    CoinMoveEffect::Instance->StartAnimation(CoinMoveEffect::ItemType::Coins, 5, from->Get(), to->Get(), 0);
}

// ---- rewarded videos

void Hud::CoinGrant(const std::string& event, int effectType) {
    Log(event);
    Play(SoundNames::COINS);
    ShowCoinsEffect(effectType);
    AllGAEvents::Instance().ResourceEvent_HUDFreeCoin(Constants::coinReward_FreeCoins());
    // The coins are added before the refresh, so FillCoinsData sees the higher total and counts up
    // to it after its wait for the flying coins.
    UserPrefs::AddCoins(Constants::coinReward_FreeCoins());
    UserPrefs::Save();
    UpdateUIData();
}

void Hud::RewardUser(RewardType type) {
    switch (type) {
        case RewardType::HUD_FreeCoins: CoinGrant("GamePlay:FreeCoinsAvailed", 2); break;
        case RewardType::FreeRewardOnStoreClose: CoinGrant("FreeCoins:Rewarded", 3); break;
        case RewardType::SkipLevel: {
            Log("GamePlay:SkipLevelAvailed");
            if (!InPlay()) {
                // Paid while a panel is up: the skip waits for play to come back to this task.
                pendingSkipLevel_ = UserPrefs::playingLevel;
                break;
            }
            StartLevelSkip();
            break;
        }
        case RewardType::INGAME2XReward:
            Log("GamePlay:2XReward:VideoWatched");
            // The reward is started before the display is updated, because ActiveInGame2XTimerUI
            // decides by the availability flag.
            UserPrefs::Set2XRewardAvailedTime();
            ActiveInGame2XTimerUI();
            break;
        default: break;
    }
}

void Hud::StartLevelSkip() {
    // Blocks the guarded buttons during the reveal, and keeps ResumeLevelSkip from starting a
    // second skip of the same task.
    isLevelSkiped = true;
    // The reveal may end after this HUD is gone. The callbacks hold a Ref and test it, where a
    // plain this could point to a destroyed object.
    Ref<Hud> self(this);
    if (State() == GameState::GAMEPLAY) {
        LevelManager* flow = CareerFlow();
        if (answersContainer && flow)
            answersContainer->ActiveTextWithEffect(flow->words(), [self] {
                if (self) self->OnDoneLevelSkip();
            });
    } else if (State() == GameState::DAILYCHALLENGE) {
        if (CrosswordsAlgorithm* board = ChallengeBoard())
            board->ShowTextOnAllWordTileWithEffect([self] {
                if (self) self->OnDoneLevelSkip();
            });
    }
}

void Hud::OnDoneLevelSkip() {
    // The state is read again because it can have changed since the reveal began.
    if (State() == GameState::GAMEPLAY) {
        if (LevelManager* flow = CareerFlow()) flow->OnLevelComplete();
    } else if (State() == GameState::DAILYCHALLENGE) {
        if (DailyChallengeManager* flow = ChallengeFlow()) flow->ChallengeComplete();
    } else {
        // A panel came up during the reveal: the task completes once play is back.
        skipDoneWaiting_ = true;
    }
}

void Hud::ResumeLevelSkip() {
    if (!InPlay()) return;
    if (skipDoneWaiting_) {
        // Cleared before the call, since OnDoneLevelSkip may set it again; clearing it afterwards
        // would lose that.
        skipDoneWaiting_ = false;
        OnDoneLevelSkip();
    }
    if (pendingSkipLevel_ >= 0) {
        // Level 0 is a real task, so -1 stands for no waiting skip. A skip paid on level 7 is
        // dropped if playingLevel is 8 by the time play resumes.
        const int level = pendingSkipLevel_;
        pendingSkipLevel_ = -1;
        // A task finished meanwhile needs no skip; the next one was not paid for.
        if (level == UserPrefs::playingLevel && !LevelManager::isLevelCompleted && !isLevelSkiped) StartLevelSkip();
    }
}
