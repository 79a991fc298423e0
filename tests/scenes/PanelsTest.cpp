// Every pop-up panel over the career scene on a phone, a tall phone and a tablet: the card and every button on
// screen and large enough for a thumb, the panel's touches kept from the board below.
// WL_PANEL_SHOTS=<folder> also writes each panel as "<panel>-<width>x<height>.png" there.
#include <cstdlib>
#include <memory>
#include <string>

#include "board/LetterButton.h"
#include "board/LetterContainer.h"
#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/EventSystem.h"
#include "scenes/GameScenes.h"
#include "scenes/Panels.h"
#include "services/CoinMoveEffect.h"
#include "support/CareerPlay.h"
#include "support/DataFolderTest.h"
#include "support/Player.h"
#include "ui/Hud.h"
#include "ui/PopUp.h"
#include "ui/PurchaseSucessPanel.h"

using namespace wl;

namespace {

struct ScreenSize {
    int w, h;
};
constexpr ScreenSize kSizes[] = {{1080, 1920}, {1080, 2340}, {1536, 2048}};

class PanelsTest : public wltest::DataFolderTest {
protected:
    void SetUp() override {
        if (const char* d = std::getenv("WL_PANEL_SHOTS")) shots = d;
    }
    void Open(ScreenSize s) {
        backend.reset();
        Restart();
        if (!shots.empty()) backend = std::make_unique<HeadlessBackend>(s.w, s.h);
        Screen::SetSize(s.w, s.h);
        wltest::OpenCareerAt(world, 10);
        ASSERT_TRUE(world.RunUntil(
            [] {
                auto* f = FindObjectOfType<LevelManager>();
                return f && f->currentLevel && !LevelManager::isLevelCompleted;
            },
            8));
        world.RunFor(1.5f);
    }
    void Shot(const std::string& name, ScreenSize s) {
        if (!backend || !backend->ok()) return;
        backend->BeginFrame(Color::Black());
        Canvas::RenderAll(*backend);
        backend->Present();
        EXPECT_TRUE(backend->SaveScreenshot(shots + "/" + name + "-" + std::to_string(s.w) + "x" + std::to_string(s.h) +
                                            ".png"));
    }
    // The object's rectangle in screen pixels.
    static Rect OnScreen(GameObject* go) {
        auto c = go->rectTransform()->GetWorldCorners();
        Vector2 a = EventSystem::CanvasToScreen({c[0].x, c[0].y});
        Vector2 b = EventSystem::CanvasToScreen({c[2].x, c[2].y});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    static std::string Name(const SubMenu& m) { return m.path.substr(m.path.find('/') + 1); }

    // What the panel shows once it has set itself up, for the pictures.
    void Dress(PopUp* u) {
        for (auto& star : u->stars) star->SetActive(true);
        if (u->ProgressFill) u->ProgressFill->fillAmount = 0.66f;
        auto set = [](Ref<Text>& t, const char* v) {
            if (t) t->SetText(v);
        };
        switch (u->MenuType) {
            case GameState::WORDCOMPLETE:
            case GameState::LEVELCOMPLETE:
                set(u->coinsTxt, "66%");
                set(u->completionrewardText, "+10");
                set(u->levelNumberTxt, "LVL : 4");
                break;
            case GameState::DAILYCHALLENGECOMPLETE: set(u->completionrewardText, "50 Coins"); break;
            case GameState::BONUSWORD:
                set(u->answersTxt, "3/4");
                set(u->bonusWordsTxt, "TEN  \u00b7  NET  \u00b7  TEE");
                u->ProgressFill->fillAmount = 0.75f;
                u->Sound->SetActive(false);
                break;
            case GameState::SPECIALOFFER:
                for (auto* row : {&u->coins, &u->hints, &u->answers}) (*row)->SetActive(true);
                set(u->coinsTxt, "1500");
                set(u->hintsTxt, "x5");
                set(u->answersTxt, "x5");
                set(u->oldPrice, "$ 4.99");
                set(u->newPrice, "$ 1.99");
                set(u->timerTxt, "EXPIRES IN 23:59:59");
                break;
            default: break;
        }
        world.Step();
    }

    std::string shots;
    std::unique_ptr<HeadlessBackend> backend;
};

// A button of a panel takes a tap at the object's centre.
bool OverAButton(GameObject* go) {
    Graphic* top = EventSystem::Raycast(EventSystem::ScreenToCanvas(wltest::ScreenPointOf(go)));
    for (GameObject* g = top ? top->gameObject() : nullptr; g;
         g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr)
        if (g->GetComponent<Button>()) return true;
    return false;
}

// The object lies in a masked window (a scrolling list) but not wholly inside it.
bool ScrolledAway(GameObject* go) {
    const Rect r = CanvasBoundsOf(go);
    for (Transform* t = go->transform()->parent(); t; t = t->parent()) {
        if (const RectMask2D* mask = RectMask2D::On(t->gameObject())) {
            const Rect m = mask->CanvasRect();
            return r.xMin() < m.xMin() || r.xMax() > m.xMax() || r.yMin() < m.yMin() || r.yMax() > m.yMax();
        }
    }
    return false;
}

TEST_F(PanelsTest, EveryPanelFitsTheScreenWithThumbSizedButtonsAndCoversTheBoard) {
    for (ScreenSize s : kSizes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Open(s);
        // A thumb needs about 7 mm: 120 canvas units on a 6-inch phone, and more on a tablet.
        const float thumb = 120.0f * Canvas::CurrentScale();
        if (!shots.empty()) {
            // The HUD with every side button up, under the panels.
            auto* hud = FindObjectOfType<Hud>();
            for (GameObject* go : {hud->skipLevelButton.Get(), hud->inGame2XRewardButton.Get()}) go->SetActive(true);
            world.Step();
            Shot("Hud", s);
            for (GameObject* go : {hud->skipLevelButton.Get(), hud->inGame2XRewardButton.Get()}) go->SetActive(false);
        }
        for (const SubMenu& entry : game_scenes::PanelSubMenus()) {
            SCOPED_TRACE(entry.path);
            // The purchase confirmation shows what was bought; with nothing bought it closes at once.
            if (GameManager::Instance) GameManager::Instance->currenPackagePurchased.UpdateValues(500, 3, 2);
            GameObject* panel = Instantiate(Resources::LoadTemplate(entry.path));
            ASSERT_NE(panel, nullptr);
            world.RunFor(1.2f);
            // The confirmation closes itself after a moment; it is held here for the checks.
            if (auto* confirmation = panel->GetComponent<PurchaseSucessPanel>()) confirmation->CancelInvoke();
            // A full-screen panel (the store) has no card: all of it must fit.
            Transform* cardAt = panel->transform()->Find("Card");
            GameObject* card = cardAt ? cardAt->gameObject() : panel;
            Rect r = OnScreen(card);
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.width, s.w + 0.5f);
            EXPECT_LE(r.y + r.height, s.h + 0.5f);
            int buttons = 0;
            for (Button* b : panel->GetComponentsInChildren<Button>(false)) {
                if (ScrolledAway(b->gameObject())) continue;  // in a list, out of its window until scrolled to
                Rect br = OnScreen(b->gameObject());
                EXPECT_GE(std::min(br.width, br.height), thumb) << b->gameObject()->name();
                EXPECT_TRUE(br.x >= 0 && br.y >= 0 && br.x + br.width <= s.w + 0.5f && br.y + br.height <= s.h + 0.5f)
                    << b->gameObject()->name();
                ++buttons;
            }
            EXPECT_GT(buttons, 0);
            // A tap on the dim backdrop beside the card reaches nothing of the board below.
            auto* hud = FindObjectOfType<Hud>();
            ASSERT_NE(hud, nullptr);
            // A letter under no button of the panel, wherever the shuffle put the letters (the level list's entries
            // stand over the wheel: a tap there plays one).
            GameObject* letter = nullptr;
            for (auto& l : hud->letterContainer->allButtons)
                if (!OverAButton(l->gameObject())) letter = l->gameObject();
            if (letter) {
                wltest::Press(world, letter);
                EXPECT_FALSE(LetterButton::isPointerDown) << "the wheel took a touch through the panel";
                wltest::Lift(world);
            }
            if (!shots.empty()) {
                world.RunFor(2.6f);  // the continue buttons come up
                Dress(panel->GetComponent<PopUp>());
            }
            Shot(Name(entry), s);
            if (entry.type == GameState::SELECTCARD) {
                PopUp* u = panel->GetComponent<PopUp>();
                u->SelectCardPanel->SetActive(false);
                u->CardSelectedPanel->SetActive(true);
                world.Step();
                Shot(Name(entry) + "-chosen", s);
                u->CardSelectedPanel->SetActive(false);
                u->SelectedCardRewardPanel->SetActive(true);
                u->coinsTxt->transform()->parent()->gameObject()->SetActive(true);
                u->coinsTxt->SetText("25");
                world.Step();
                Shot(Name(entry) + "-reward", s);
            }
            Destroy(panel);
            world.Step();
        }
    }
}

// The step panel's own animation starts the progress fill and, after it, sends the won coins to the counter.
TEST_F(PanelsTest, TheStepPanelsAnimationFillsTheProgressAndFliesTheCoinsToTheCounter) {
    Open({1080, 1920});
    UserPrefs::playingLevel = 11;  // the second step of a chapter is done
    GameObject* panel = Instantiate(Resources::LoadTemplate("Panels/StepComplete"));
    PopUp* u = panel->GetComponent<PopUp>();
    ASSERT_TRUE(CoinMoveEffect::Instance);
    auto flying = [] {
        int n = 0;
        for (auto& item : CoinMoveEffect::Instance->itemsPool) n += item && item->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    world.RunFor(0.3f);
    const float start = u->ProgressFill->fillAmount;
    world.RunFor(1.0f);
    EXPECT_GT(u->ProgressFill->fillAmount, start) << "the fill did not start";
    EXPECT_EQ(flying(), 0) << "the coins wait a second";
    ASSERT_TRUE(world.RunUntil([&] { return flying() > 0; }, 2));
    Vector3 target = u->coinEndPosition->position();
    EffectItem* coin = nullptr;
    for (auto& item : CoinMoveEffect::Instance->itemsPool)
        if (item->gameObject()->activeSelf()) coin = item.Get();
    ASSERT_TRUE(world.RunUntil([&] { return !coin->gameObject()->activeSelf(); }, 5));
    // A coin switches off once its last step is shorter than a few units.
    EXPECT_NEAR(coin->transform()->position().x, target.x, 4);
    EXPECT_NEAR(coin->transform()->position().y, target.y, 4);
    // The counter's coin sits where the panel sends them.
    Vector3 counter = GameObject::Find("Canvas/Hud/TopBar/CoinCounter/Coin")->transform()->position();
    EXPECT_NEAR(counter.x, target.x, 2);
    EXPECT_NEAR(counter.y, target.y, 2);
}

// A panel that asks for a video stays under the no-video notice, and takes its taps again once that closes.
TEST_F(PanelsTest, TheNoVideoNoticeOpensOverTheBonusPanelAndClosesBackToIt) {
    game_scenes::RegisterAll();
    SceneManager::LoadScene(game_scenes::kStartScene);
    world.Step();
    world.RunFor(4.1f);
    wltest::Tap(world, GameObject::Find("IntroCanvasRoot/SkipButton"));
    auto state = [] { return GameManager::Instance ? GameManager::Instance->currentState : GameState::INTRO; };
    ASSERT_TRUE(world.RunUntil([&] { return state() == GameState::GAMEPLAY && FindObjectOfType<Hud>(); }, 10));
    world.RunFor(4);
    auto panels = [](GameState s) {
        std::vector<PopUp*> out;
        for (PopUp* p : FindObjectsOfType<PopUp>())
            if (p->MenuType == s) out.push_back(p);
        return out;
    };

    UserPrefs::newWordsCount = UserPrefs::bonusWordCount = 4;
    GameManager::Instance->SetGameState(GameState::BONUSWORD);  // what the HUD's bonus button does
    world.RunFor(1);
    ASSERT_EQ(panels(GameState::BONUSWORD).size(), 1u);
    PopUp* bonus = panels(GameState::BONUSWORD)[0];
    ASSERT_TRUE(wltest::TapWhenLive(world, bonus->doubleRewardBtn.Get()));
    ASSERT_TRUE(world.RunUntil([&] { return panels(GameState::NO_ADS_AVAILABLE).size() == 1; }, 3));
    world.RunFor(1);
    EXPECT_EQ(panels(GameState::BONUSWORD).size(), 1u) << "the bonus panel went when the notice came";
    ASSERT_TRUE(wltest::TapWhenLive(world, GameObject::Find("NoVideo(Clone)/Card/OkButton")));
    EXPECT_EQ(state(), GameState::BONUSWORD);
    world.RunFor(0.5f);
    ASSERT_EQ(panels(GameState::BONUSWORD).size(), 1u);
    EXPECT_TRUE(panels(GameState::NO_ADS_AVAILABLE).empty());

    // The kept panel still claims: the collect button pays and goes back to play.
    const int coins = UserPrefs::TotalCoins;
    ASSERT_TRUE(wltest::TapWhenLive(world, bonus->Sound.Get(), 4));
    EXPECT_EQ(UserPrefs::TotalCoins, coins + Constants::coinReward_OnNewWordCountMatch());
    EXPECT_EQ(state(), GameState::GAMEPLAY);
    world.RunFor(0.2f);
    EXPECT_TRUE(panels(GameState::BONUSWORD).empty());
}

}  // namespace
