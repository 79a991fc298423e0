// PopUp: the component every pop-up panel carries. It knows which state it belongs to and the registry entry
// that made it, sets its panel up on the first frame, routes every button press through one dispatcher keyed
// by the button's name, handles the back key, pays the video rewards that belong to panels and closes the
// panel by changing the game state and destroying its own object.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/RewardType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/base/TimeSpan.h"
#include "ui/SubMenu.h"

namespace wl {
class Button;
class Image;
class Text;
class Transform;
class RectTransform;
}  // namespace wl
class LevelManager;

class PopUp : public wl::Behaviour {
public:
    // Identity: which panel this is (set in the template) and the registry entry that created it (empty when
    // it was made otherwise).
    GameState MenuType = GameState::INTRO;
    std::optional<SubMenu> currentMenu;

    // Toggles of the pause and settings panels (objects with an image; the sprites are resource paths).
    wl::Ref<wl::GameObject> Music, Sound, Vibration;
    std::string MusicEnable, MusicDisable, SoundEnable, SoundDisable, VibrationEnable, VibrationDisable;
    wl::Ref<wl::Text> versionText;
    // The settings panel's analytics switch (an object with an image) and its two sprites.
    wl::Ref<wl::GameObject> Analytics;
    std::string AnalyticsEnable, AnalyticsDisable;
    // The settings panel's reading settings: the text size button's label and three switches (shown with the
    // analytics switch's sprites).
    wl::Ref<wl::Text> textSizeTxt;
    wl::Ref<wl::GameObject> HighContrast, ReducedMotion, ShapeFeedback;

    // Pause panel buttons hidden in the challenge scene.
    wl::Ref<wl::GameObject> levelSelection, restartBtn;

    // Level end (step, chapter and challenge complete, bonus words).
    wl::Ref<wl::Text> levelNumberTxt, completionrewardText, doubleRewardText;
    std::vector<wl::Ref<wl::GameObject>> stars;
    wl::Ref<wl::GameObject> homeBtn, nextBtn, doubleRewardBtn;
    wl::Ref<wl::Image> ProgressFill;
    wl::Ref<wl::GameObject> ContinueImage;
    wl::Ref<wl::Text> coinsTxt;
    wl::Ref<wl::Transform> coinStartPosition, coinEndPosition;

    // Special offer (item rows and their texts; also the surprise card's reward texts).
    wl::Ref<wl::GameObject> coins, hints, answers;
    wl::Ref<wl::Text> answersTxt, hintsTxt, oldPrice, newPrice, timerTxt;
    wl::Ref<wl::Image> bannerImg;

    // Bonus words: the words found towards the next reward, as the player reads them.
    wl::Ref<wl::Text> bonusWordsTxt;
    // One button per word, each opening the word's meaning (the text shows instead when the words outnumber them).
    std::vector<wl::Ref<wl::Button>> bonusWordButtons;

    // In-game challenge offer.
    wl::Ref<wl::GameObject> FreePlayGroup, RewardedVideoGroup;

    // Surprise card.
    wl::Ref<wl::GameObject> SelectCardPanel, CardSelectedPanel, SelectedCardRewardPanel;
    std::vector<wl::Ref<wl::GameObject>> cardsToSelect;

    // The panel's background rectangle (centred on short screens).
    wl::Ref<wl::RectTransform> popupBG;

    PopUp();

    // The one handler every panel button calls with its name.
    void OnButtonPress(const std::string& ID);
    // The panel's back action (also some close buttons and the reward wheel).
    void BackButton();
    void Close();
    void Resume();

    // Called by the panels' own animations.
    void OnEnableProgressFill();
    void PlayCoinEffectonLevelEnd(float delay);
    void PlayCardsSlideSoundEffect();
    void PlayCardsShowSoundEffect();

    // Video rewards that belong to panels (DOUBLE_REWARD, InGameChallenge, SHOWSURPRISECARD).
    void RewardUser(RewardType type);

    // Delayed steps, also callable by name ("SetActiveButtons", "StartCoinEffectOnLevelEnd",
    // "ShowCardRewardEffect").
    void SetActiveButtons();
    void StartCoinEffectOnLevelEnd();
    void ShowCardRewardEffect();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    float previosProgressFill = 0;
    float currentProgressFill = 0;
    bool enableProgressFill = false;
    bool showOfferTimer = false;
    wl::TimeSpan difference;
    float showContinueButtonAfter = 1;
    int doubleRewardCount = 0;
    wl::Ref<LevelManager> levelManager;
    wl::Ref<wl::Behaviour> dailyChallengeManager;
    std::string x2Color = "#ff0000";
    int SelectedCardIndex = 0;
    // The panel has sent the player to another screen (the in-game challenge offer to the challenge, the
    // challenge's result onwards): its buttons take no second press while the screen changes.
    bool leaving_ = false;

    void ShortScreenLayout(wl::Vector2 size);
    void ShowToggles();
    void ShowReadingSettings();
    // The settings panel's export to, or import from, the "Saves" folder's save file; a toast tells how it went.
    void SaveFile(bool import);
    void LogCompletion(const std::string& what) const;
    std::string Marker() const;
    bool IsLastLevelDone() const;
    bool AutoDestroyOnNext() const;
    void EscapeAction();
    void Leave(bool surpriseCardRule);
    void Next();
    void PlayInGameChallenge();
    void SetUpLevelEnd();
    int LevelEndReward() const;
    int DoubleRewardBase() const;
    void GrantDoubleReward();
    int ChallengeReward() const;
    void SetUpChallengeComplete();
    void ClaimChallenge();
    void SetUpBonusWords();
    void AdvanceBonusFill(float dt);
    void ClaimBonusWords();
    std::string CardEvent(const std::string& what) const;
    void SetUpSurpriseCard();
    void RevealCard();
    void SetUpSpecialOffer();

    wl::Connection rewardConnection_;
    wl::Ref<wl::GameObject> hiddenHand_;  // the pointing hand the pause panel hid
};
