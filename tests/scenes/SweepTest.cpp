// Builds every registered scene and template and checks the wiring each one promises.
#include <filesystem>
#include <functional>
#include <map>

#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Reference.h"
#include "platform/engine/Application.h"
#include "platform/storage/Stores.h"
#include "scenes/GameScenes.h"
#include "scenes/Panels.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "support/DataFolderTest.h"
#include "ui/FadeController.h"
#include "board/AnswersContainer.h"
#include "board/HandTutorial.h"
#include "board/LetterContainer.h"
#include "board/WordContainer.h"
#include "ui/Hud.h"
#include "ui/IntroScene.h"
#include "ui/Loading.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "ui/LevelButton.h"
#include "ui/LevelSelection.h"
#include "ui/MainMenuAnimHandler.h"
#include "ui/MainMenuScript.h"
#include "ui/MenuManager.h"
#include "ui/DailyRewardsInterface.h"
#include "services/WheelOfFortune.h"
#include "ui/PopUp.h"
#include "ui/PurchaseSucessPanel.h"
#include "ui/StorePopup.h"
#include "ui/SoundManager.h"
#include "ui/SubMenuManager.h"
#include "ui/Toast.h"

using namespace wl;

namespace {

// Catches references left unset when scenes and templates are built from code, by looking at the
// objects themselves once they exist. Tables drive the checks: one maps scene names to what the
// running scene must hold, the others map template paths to a panel's state, buttons and fields.
// Registration has to come first, because scenes, templates and sprites are found by string.
// Scenes start from a fresh world each, while templates share one and are destroyed in turn; those
// without a table entry are still built and stepped.
class SweepTest : public wltest::DataFolderTest {
protected:
    void SetUp() override { game_scenes::RegisterAll(); }
};

// What each scene promises once it has been built and has run a frame.
const std::map<std::string, std::function<void()>>& SceneChecks() {
    // Built once, on the first call. The lambdas capture nothing and look up their objects when
    // run, so the table stays usable across the restarts between scenes.
    static const std::map<std::string, std::function<void()>> checks = {
        {"Intro",
         [] {
             // The true includes an inactive component, so the check does not depend on the intro
             // being switched on at this frame.
             auto* intro = FindObjectOfType<IntroScene>(true);
             ASSERT_NE(intro, nullptr);
             EXPECT_TRUE(intro->introTimeline);
             EXPECT_TRUE(intro->introCanvas);
             EXPECT_TRUE(intro->IntroVideoPlanel);
             EXPECT_TRUE(intro->skipButton);
             EXPECT_TRUE(intro->FakeSplash);
         }},
        {"GamePlay",
         [] {
             // A fatal check, because the next line reads through the instance. Within these
             // lambdas it ends only the lambda, and the sweep goes on to the next scene.
             ASSERT_TRUE(Reference::Instance);
             // The reference is held under a more general type, so the cast gives null if
             // something other than a Hud was put there.
             auto* hud = dynamic_cast<Hud*>(Reference::Instance->Hud.Get());
             ASSERT_NE(hud, nullptr);
             EXPECT_TRUE(Reference::Instance->levelManager);
             GameObject* manager = GameObject::Find("Manager");
             ASSERT_NE(manager, nullptr);
             EXPECT_NE(manager->GetComponent<LevelManager>(), nullptr);
             EXPECT_NE(GameObject::Find("LettersContainerImg"), nullptr);
             // The fields are joined in one expectation, so a failure means that at least one is
             // unset without telling which.
             EXPECT_TRUE(hud->wordContainer && hud->letterContainer && hud->answersContainer && hud->handToturial);
             EXPECT_TRUE(hud->CoinsCount && hud->levelNo && hud->AnsCount && hud->AutoCompleteCount && hud->BonusCountFill);
             EXPECT_TRUE(hud->BGImage);
             // The eight anchors the flying coins start from and land on.
             for (const auto* anchor : {&hud->CoinsEffectPosition_Answer_Start, &hud->CoinsEffectPosition_Answer_End,
                                        &hud->CoinsEffectPosition_AutoAnswer_End, &hud->CoinsEffectPosition_Hints_Start,
                                        &hud->CoinsEffectPosition_Hints_End, &hud->CoinsEffectPosition_FreeCoins_Start,
                                        &hud->CoinsEffectPosition_FreeCoins_Start2,
                                        &hud->CoinsEffectPosition_FreeCoins_End})
                 EXPECT_TRUE(*anchor);
         }},
        {"MainMenu",
         [] {
             ASSERT_TRUE(GameManager::Instance);
             ASSERT_TRUE(MenuManager::Instance);
             EXPECT_EQ(MenuManager::Instance->AllMenu.size(), 3u);
             // The order matters as well as the content: an entry inserted at the front would
             // shift the others and fail these three lines.
             EXPECT_EQ(MenuManager::Instance->AllMenu[0].StateScene, "MainMenu");
             EXPECT_EQ(MenuManager::Instance->AllMenu[1].StateScene, "GamePlay");
             EXPECT_EQ(MenuManager::Instance->AllMenu[2].StateScene, "DailyChallenge");
             EXPECT_TRUE(MenuManager::Instance->fadeController);
             ASSERT_TRUE(SubMenuManager::Instance);
             // The submenus name their templates by path, so a misspelt path would otherwise show
             // up only when that panel is opened.
             for (auto& entry : SubMenuManager::Instance->subMenus)
                 EXPECT_NE(Resources::LoadTemplate(entry.path), nullptr) << entry.path;
             ASSERT_TRUE(SoundManager::Instance);
             auto* sm = SoundManager::Instance.Get();
             EXPECT_TRUE(sm->backgroundMusic && sm->soundeffect && sm->popupSounds && sm->loopingSounds);
             for (auto& clip : sm->clips) EXPECT_TRUE(clip.clip) << SoundNameText(clip.name);
             // One sound name has no clip of its own, hence one fewer than the count: 20 names
             // would need 19 clips. A new name therefore needs a clip too.
             EXPECT_EQ(sm->clips.size(), static_cast<size_t>(kSoundNamesCount - 1));
             EXPECT_TRUE(FadeController::Instance && FadeController::Instance->animator && FadeController::Instance->img);
             // Two frames after loading, the manager must already have settled in the main menu
             // state.
             EXPECT_EQ(GameManager::Instance->currentState, GameState::MAINMENU);
             EXPECT_NE(FindObjectOfType<MainMenuScript>(true), nullptr);
         }},
    };
    return checks;
}

TEST_F(SweepTest, EverySceneBuildsWithoutErrorsAndKeepsItsPromises) {
    for (const std::string& name : SceneManager::SceneNames()) {
        SCOPED_TRACE(name);
        // A fresh world keeps objects of the previous scene from satisfying the lookups of this
        // one.
        Restart();
        // Repeated here because the restart comes after the registration done in SetUp.
        game_scenes::RegisterAll();
        SceneManager::LoadScene(name);
        // The scene needs frames to load and start its components, so nothing is checked before
        // two have run.
        world.Step();
        world.Step();
        // Also fails for a scene that moves on to another within its first two frames.
        EXPECT_EQ(SceneManager::GetActiveScene().name(), name);
        // A scene without an entry passes on having built and become the active one.
        if (auto it = SceneChecks().find(name); it != SceneChecks().end()) it->second();
    }
}

TEST_F(SweepTest, EveryTemplateInstantiatesWithItsParts) {
    // These are the templates that need checks of their own kind; the pop-up panels have a uniform
    // table further down.
    const std::map<std::string, std::function<void(GameObject*)>> checks = {
        {"Toast",
         [](GameObject* go) {
             auto* toast = go->GetComponentInChildren<Toast>(true);
             ASSERT_NE(toast, nullptr);
             EXPECT_TRUE(toast->activityIndicator);
             EXPECT_NE(go->GetComponentInChildren<Text>(true), nullptr);
             EXPECT_NE(go->GetComponentInChildren<CanvasGroup>(true), nullptr);
         }},
        {"Panels/Loading",
         [](GameObject* go) {
             auto* loading = go->GetComponent<Loading>();
             ASSERT_NE(loading, nullptr);
             EXPECT_TRUE(loading->loadingFill);
             // The loading screen is a pop-up as well and is recognised by its state, so both
             // components must sit on the root.
             ASSERT_NE(go->GetComponent<PopUp>(), nullptr);
             EXPECT_EQ(go->GetComponent<PopUp>()->MenuType, GameState::LOADING);
         }},
        {"Menus/MainMenu",
         [](GameObject* go) {
             auto* menu = go->GetComponent<MainMenuScript>();
             ASSERT_NE(menu, nullptr);
             EXPECT_TRUE(menu->coinsDisplay && menu->HintsCount && menu->AnsCount && menu->txtTimeDue && menu->lockImage);
             EXPECT_TRUE(menu->header && menu->footer && menu->playBtn && menu->ChallengeBtn);
             EXPECT_TRUE(menu->connectConfirmationPanel && menu->disConnectConfirmationPanel);
             // The paths are relative to Content, so "Footer/StoreButton" is looked up as
             // "Content/Footer/StoreButton". Moving a button to another group breaks its path even
             // if it still works on screen.
             for (const char* button : {"PlayButton", "DailyChallengeButton", "Header/SettingsButton", "Footer/StoreButton",
                                        "Footer/ShareButton", "WheelButton", "DailyRewardButton"})
                 EXPECT_NE(go->transform()->Find(std::string("Content/") + button), nullptr) << button;
             EXPECT_NE(go->transform()->Find("Content/CharacterSpot"), nullptr);
             auto* turns = go->GetComponent<MainMenuAnimHandler>();
             ASSERT_NE(turns, nullptr);
             EXPECT_TRUE(turns->spinnerWheel && turns->dailyReward);
         }},
    };
    // The pop-up panels: the state each one belongs to, its buttons by name and the references its PopUp reads.
    struct PanelCheck {
        GameState state;
        // Paths from the panel's root, each of which must lead to a Button with exactly one click
        // listener.
        std::vector<std::string> buttons;
        // Left empty for panels that have nothing beyond their buttons to check.
        std::function<void(PopUp&)> refs;
    };
    // Panels that send coins flying need both ends of the flight, so this check is shared by
    // several entries.
    auto coinsFly = [](PopUp& u) { EXPECT_TRUE(u.coinStartPosition && u.coinEndPosition); };
    // Holds its own copy of coinsFly and can be stored in the table as it is. The step and chapter
    // panels share it.
    auto levelEnd = [coinsFly](PopUp& u) {
        // Exactly three stars: a missing or an extra one both fail.
        EXPECT_EQ(u.stars.size(), 3u);
        EXPECT_TRUE(u.ProgressFill && u.coinsTxt && u.completionrewardText && u.doubleRewardText);
        EXPECT_TRUE(u.doubleRewardBtn && u.nextBtn && u.homeBtn && u.ContinueImage);
        coinsFly(u);
    };
    auto toggles = [](PopUp& u) {
        EXPECT_TRUE(u.Sound && u.Music);
        // The fields hold sprite names, not sprites, so a filled field is not enough: the name
        // must also load.
        for (const std::string* sprite : {&u.SoundEnable, &u.SoundDisable, &u.MusicEnable, &u.MusicDisable})
            EXPECT_NE(Resources::Load<Sprite>(*sprite), nullptr) << *sprite;
    };
    const std::map<std::string, PanelCheck> panels = {
        {"Panels/Pause",
         {GameState::PAUSED,
          {"Card/CloseButton", "Card/MainButtons/ResumeButton", "Card/MainButtons/RestartButton",
           "Card/IconButtons/HomeButton", "Card/IconButtons/LevelsButton", "Card/IconButtons/Sound",
           "Card/IconButtons/Music"},
          [toggles](PopUp& u) {
              toggles(u);
              // The challenge scene hides these two and respaces their groups.
              EXPECT_NE(u.levelSelection->transform()->parent()->gameObject()->GetComponent<GridLayoutGroup>(), nullptr);
              EXPECT_NE(u.restartBtn->transform()->parent()->gameObject()->GetComponent<VerticalLayoutGroup>(), nullptr);
          }}},
        {"Panels/Settings",
         {GameState::SETTINGS,
          {"Card/CloseButton", "Card/MusicRow/Music", "Card/SoundRow/Sound", "Card/AnalyticsRow/Analytics",
           "Card/RateButton", "Card/PolicyButton"},
          [toggles](PopUp& u) {
              toggles(u);
              EXPECT_TRUE(u.versionText && u.Analytics);
              for (const std::string* sprite : {&u.AnalyticsEnable, &u.AnalyticsDisable})
                  EXPECT_NE(Resources::Load<Sprite>(*sprite), nullptr) << *sprite;
          }}},
        {"Panels/Enjoying", {GameState::ENJOYING, {"Card/CloseButton", "Card/YesButton", "Card/NoButton"}, {}}},
        {"Panels/RateUs", {GameState::RATEUS, {"Card/CloseButton", "Card/RateButton", "Card/LaterButton"}, {}}},
        {"Panels/FreeCoins", {GameState::FREECOINSAFTERSTORE, {"Card/CloseButton", "Card/WatchButton"}, {}}},
        {"Panels/NoVideo", {GameState::NO_ADS_AVAILABLE, {"Card/CloseButton", "Card/OkButton"}, {}}},
        {"Panels/Share",
         {GameState::SHARE, {"Card/CloseButton", "Card/FacebookButton", "Card/TwitterButton", "Card/MoreButton"}, {}}},
        {"Panels/InGameChallenge",
         {GameState::INGAMECHALLENGE,
          {"Card/CloseButton", "Card/FreePlayGroup/PlayButton", "Card/RewardedVideoGroup/WatchButton"},
          [](PopUp& u) { EXPECT_TRUE(u.FreePlayGroup && u.RewardedVideoGroup); }}},
        {"Panels/StepComplete",
         {GameState::WORDCOMPLETE, {"Card/NextButton", "Card/HomeButton", "Card/DoubleRewardButton"},
          [levelEnd](PopUp& u) {
              levelEnd(u);
              // The step panel shows a level number on top of what it shares with the chapter
              // panel, whose entry uses levelEnd directly.
              EXPECT_TRUE(u.levelNumberTxt);
          }}},
        {"Panels/ChapterComplete",
         {GameState::LEVELCOMPLETE, {"Card/NextButton", "Card/HomeButton", "Card/DoubleRewardButton"}, levelEnd}},
        {"Panels/ChallengeComplete",
         {GameState::DAILYCHALLENGECOMPLETE, {"Card/NextButton", "Card/DoubleRewardButton"},
          [coinsFly](PopUp& u) {
              // Listed by hand because this panel is not held to the stars, progress bar and home
              // button that levelEnd asks for.
              EXPECT_TRUE(u.completionrewardText && u.doubleRewardText && u.doubleRewardBtn && u.nextBtn);
              coinsFly(u);
          }}},
        {"Panels/BonusWords",
         {GameState::BONUSWORD, {"Card/CloseButton", "Card/Status/Collect", "Card/DoubleRewardButton"},
          [coinsFly](PopUp& u) {
              EXPECT_TRUE(u.ProgressFill && u.answersTxt && u.coinsTxt && u.doubleRewardText && u.doubleRewardBtn);
              ASSERT_TRUE(u.Music && u.Sound);
              // The two must be siblings in this panel. The fatal check above comes first because
              // both are read through here.
              EXPECT_EQ(u.Music->transform()->parent(), u.Sound->transform()->parent());
              coinsFly(u);
          }}},
        {"Panels/SurpriseCard",
         {GameState::SELECTCARD,
          {"Card/SelectCardPanel/CloseButton", "Card/SelectCardPanel/Cards/Deck1/Card2",
           "Card/CardSelectedPanel/CloseButton", "Card/CardSelectedPanel/RevealButton",
           "Card/SelectedCardRewardPanel/ClaimButton"},
          [coinsFly](PopUp& u) {
              EXPECT_TRUE(u.SelectCardPanel && u.CardSelectedPanel && u.SelectedCardRewardPanel);
              EXPECT_EQ(u.cardsToSelect.size(), 3u);
              // A text placed directly in the reward panel fails: switching its parent on or off
              // would then switch the whole panel instead of one row.
              for (Text* t : {u.coinsTxt.Get(), u.hintsTxt.Get(), u.answersTxt.Get()}) {
                  ASSERT_NE(t, nullptr);
                  EXPECT_NE(t->transform()->parent(), u.SelectedCardRewardPanel->transform());  // a row to show
              }
              coinsFly(u);
          }}},
        {"Panels/Store",
         {GameState::STORE, {"Header/TopButtons/CloseButton", "Header/TopButtons/FreeCoinsButton", "Items/SpecialOffer/BuyButton"},
          [](PopUp& u) {
              // The store's own component must sit on the same object as its PopUp, not on a
              // child. The daily reward, wheel, purchase and level list entries ask the same.
              auto* s = u.GetComponent<StorePopup>();
              ASSERT_NE(s, nullptr);
              EXPECT_TRUE(s->StoreList && s->storeItemPrefab && s->coinsTxt && s->hintText && s->ansText);
              EXPECT_TRUE(s->specialOffer_Panel && s->specialOffer_Banner && s->specialOffer_TimerTxt && s->specialOffer_Shine);
              EXPECT_TRUE(s->specialOffer_coinsTxt && s->specialOffer_hintsTxt && s->specialOffer_ansTxt);
              EXPECT_TRUE(s->specialOffer_oldPriceTxt && s->specialOffer_purchaseButtonTxt && s->coinEffectStart && s->coinEffectEnd);
              // The container is tested before its children are counted, so an unset reference
              // fails without being read through.
              EXPECT_TRUE(s->topButtons && s->topButtons->children().size() >= 2);
          }}},
        {"Panels/DailyReward",
         {GameState::DAILYREWARD, {"Card/CloseButton", "Card/PrizePanel/ClaimButton", "Card/PrizePanel/DoubleRewardButton",
                                   "Card/PrizePanel/CloseButton", "Card/GiftBoxPanel/OkButton"},
          [](PopUp& u) {
              auto* d = u.GetComponent<DailyRewardsInterface>();
              ASSERT_NE(d, nullptr);
              EXPECT_TRUE(d->dailyRewardPrefab && d->dailyRewardsGroup && d->panelReward && d->singleItemPanel &&
                          d->multipleItemPanel && d->boxPanel && d->txtTimeDue && d->claimBtn && d->doubleRewardBtn);
              EXPECT_TRUE(d->RewardCoinsObj && d->RewardAnswersObj && d->RewardHintsObj && d->RewardCoinsObjMultiplePanel &&
                          d->RewardAnswersObjMultiplePanel && d->RewardHintsObjMultiplePanel);
              EXPECT_TRUE(d->coinsTxt && d->hintsTxt && d->answersTxt && d->coinsStart && d->coinsEnd && d->hintStart &&
                          d->hintEnd && d->ansStart && d->ansEnd);
              // The coin row exists twice, for the panel with a single prize and for the one with
              // several, and both must keep the same three children.
              for (auto* row : {&d->RewardCoinsObj, &d->RewardCoinsObjMultiplePanel})
                  EXPECT_EQ((*row)->transform()->children().size(), 3u);
          }}},
        {"Panels/Wheel",
         {GameState::WHEELOFFORTUNE, {"Card/CloseButton", "Card/StartStopButton", "Card/VideoButton",
                                      "Card/WatchAdPanel/WatchButton", "Card/CongratulationsPanel/CollectButton"},
          [](PopUp& u) {
              auto* w = u.GetComponent<WheelOfFortune>();
              ASSERT_NE(w, nullptr);
              EXPECT_TRUE(w->dial && w->StartStopButton && w->videoButton && w->WatchAdPanel && w->CongratulationsPanel);
              EXPECT_TRUE(w->watchAddDetailText && w->CongratulationsTypeText && w->CongratulationsAmountText && w->txtTimeDue);
              EXPECT_TRUE(w->headerCoinsText && w->closeButton && w->coinsIcon && w->hintsIcon && w->answersIcon && w->popUp);
              // The mark must be the first child, not merely present, so a child added to the
              // button belongs after it.
              EXPECT_EQ(w->StartStopButton->transform()->children().at(0)->gameObject()->name(), "FreeMark");
          }}},
        {"Panels/PurchaseSuccess",
         {GameState::PURCHASESUCCESS, {"Card/OkButton"},
          [](PopUp& u) {
              auto* s = u.GetComponent<PurchaseSucessPanel>();
              ASSERT_NE(s, nullptr);
              EXPECT_TRUE(s->otherPurchasePanel && s->coinText && s->hintText && s->ansText && s->popUp);
          }}},
        {"Panels/SpecialOffersPanel",
         {GameState::SPECIALOFFER, {"Card/CloseButton", "Card/BuyButton"},
          [](PopUp& u) {
              EXPECT_TRUE(u.coins && u.hints && u.answers && u.coinsTxt && u.hintsTxt && u.answersTxt);
              EXPECT_TRUE(u.oldPrice && u.newPrice && u.timerTxt && u.bannerImg);
          }}},
        {"Panels/LevelSelection",
         {GameState::LEVEL_SELECTION_MENU,
          {"Card/CloseButton", "Card/Coins/StoreButton", "Card/WatchVideoButton"},
          [](PopUp& u) {
              auto* list = u.GetComponent<LevelSelection>();
              ASSERT_NE(list, nullptr);
              EXPECT_TRUE(list->listContainer && list->coinsText && list->coinsContainer && list->scrollRect && list->videoButton);
              // The scroll area is usable only with its content set, and the mask checked next
              // keeps entries from drawing outside it.
              EXPECT_TRUE(list->scrollRect->content);
              EXPECT_NE(list->scrollRect->GetComponent<RectMask2D>(), nullptr);
              // The rows are not part of the panel template, so one is made from the prefab here
              // to check its parts.
              GameObject* entry = Instantiate(list->levelButtonPrefab);
              ASSERT_NE(entry, nullptr);
              auto* button = entry->GetComponent<LevelButton>();
              ASSERT_NE(button, nullptr);
              EXPECT_TRUE(button->LevelCount && button->coinsCount && button->LockObject && button->LockParent &&
                          button->UnlockAmount && button->button && button->background && button->currentMark);
              // One sprite name for each look of a level button: unlocked, first locked and
              // locked. Each has to load.
              for (const std::string* sprite : {&button->unlockedSprite, &button->firstLockedSprite, &button->lockedSprite})
                  EXPECT_NE(Resources::Load<Sprite>(*sprite), nullptr) << *sprite;
          }}},
    };
    // Ties the table to the registered submenus: a panel added there without an entry here has a
    // count of 0 and fails, so new panels cannot go unchecked.
    for (const SubMenu& entry : game_scenes::PanelSubMenus()) EXPECT_EQ(panels.count(entry.path), 1u) << entry.path;
    for (const auto& [path, check] : panels) {
        SCOPED_TRACE(path);
        // The checks below run before any frame is stepped, so they see the panel as built, even
        // one that would close itself on its first frame.
        GameObject* go = Instantiate(Resources::LoadTemplate(path));
        ASSERT_NE(go, nullptr);
        PopUp* u = go->GetComponent<PopUp>();
        ASSERT_NE(u, nullptr);
        // The state decides which panel a search by MenuType finds, so a wrong value would leave
        // this one unreachable by its own state.
        EXPECT_EQ(u->MenuType, check.state);
        EXPECT_NE(go->GetComponent<Canvas>(), nullptr);
        Transform* backdrop = go->transform()->Find("Backdrop");
        ASSERT_NE(backdrop, nullptr);
        // The backdrop must take touches itself, or a tap beside the card would go through to the
        // buttons underneath.
        EXPECT_TRUE(backdrop->gameObject()->GetComponent<Image>()->raycastTarget) << "touches must not reach the screen below";
        auto* animator = go->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        // Only the presence of the state is checked, not how the animation plays.
        EXPECT_TRUE(animator->HasState("Open"));
        for (const std::string& name : check.buttons) {
            Transform* b = go->transform()->Find(name);
            ASSERT_NE(b, nullptr) << name;
            auto* button = b->gameObject()->GetComponent<Button>();
            ASSERT_NE(button, nullptr) << name;
            // None would make a dead button, and two would run an action twice for one tap, such
            // as paying a reward double.
            EXPECT_EQ(button->onClick.listenerCount(), 1) << name;
        }
        // Calling an empty std::function throws, so entries without a reference check are skipped.
        if (check.refs) check.refs(*u);
        Destroy(go);
        // The step lets the destruction finish, so the next panel does not meet the remains of
        // this one.
        world.Step();
    }

    // Goes over the registered templates, the panels among them, this time letting each live for a
    // frame so that its start-up code runs too.
    for (const std::string& path : Resources::TemplatePaths()) {
        SCOPED_TRACE(path);
        GameObject* go = Instantiate(Resources::LoadTemplate(path));
        ASSERT_NE(go, nullptr);
        // Tells after the step whether the object still exists, which the raw pointer cannot.
        Ref<GameObject> held(go);
        world.Step();
        // Uses the raw pointer after a frame has run, so a template that may close itself at once
        // must not be given an entry in this table.
        if (auto it = checks.find(path); it != checks.end()) it->second(go);
        // A panel with nothing to show (a purchase confirmation of nothing) closes itself at once.
        if (held) Destroy(held.Get());
        // Completes the destruction before the next template is made, whether the object was
        // destroyed here or closed itself.
        world.Step();
    }
}

}  // namespace
