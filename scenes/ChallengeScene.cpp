// ChallengeScene: builds the challenge screen, wired to the challenge flow on "Manager" and the scene's Reference.
#include "scenes/ChallengeScene.h"

#include <string>

#include "board/AnswerRowsKit.h"
#include "board/CrosswordsAlgorithm.h"
#include "board/LetterWheelKit.h"
#include "board/WordContainer.h"
#include "board/WordsEffects.h"
#include "core/DailyChallengeManager.h"
#include "core/Reference.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HudParts.h"
#include "scenes/UiKit.h"
#include "services/GAInitializer.h"
#include "ui/BackgroundCover.h"
#include "ui/Hud.h"

using namespace wl;
using namespace ui_kit;
using namespace hud_parts;

namespace {

// Canvas units on the 1080 x 1920 reference, from the screen's top and bottom edges as in the career scene.
// The wheel is a little smaller here, so the board and the hint line share what it leaves.
constexpr float kTopBarY = -95;
constexpr float kSideRowY = -250;
constexpr float kItemRowY = 112;
constexpr float kWheelY = 505;
constexpr float kWheelDiameter = 560;
constexpr float kDisplayY = 855;      // the current word, above the wheel
constexpr float kHintY = 985;         // the bought hint, between the current word and the board
constexpr float kBoardBottom = 1050;  // the board: from here up to below the side buttons
constexpr float kBoardTop = 340;
constexpr int kCell = 20;             // a tile's edge in layout units; the board scales the grid to its area

// A board tile: a rounded square with its letter, hidden until found or bought.
TemplateRef TileTemplate() {
    return MakeTemplate("CrosswordTile", [](GameObject& root) {
        root.rectTransform()->SetSizeDelta({kCell, kCell});
        AddImage(&root, "slot_tile", Color::White(), true);
        // A found word's tile opens its meaning (the board wires the press); hidden ones take no press.
        auto* press = root.AddComponent<Button>();
        press->transition = Selectable::Transition::None;  // the board's own effects scale and tint the tiles
        press->SetInteractable(false);
        GameObject* textGo = GameObject::CreateUI("Text", root.transform());
        textGo->rectTransform()->Stretch({0, 1.0f}, {0, 0});
        Text* text = AddText(textGo, "", kCell * 0.66f, Palette("text_light"));
        text->SetFont("fonts/Comfortaa-Bold");
        text->verticalAlignment = Text::VerticalAlignment::Middle;
        text->wrap = false;
        text->raycastTarget = false;
        text->followsTextScale = false;
        textGo->SetActive(false);
    });
}

}  // namespace

GameObject* ChallengeScene::Build() {
    if (EnsureGameManager(GameState::DAILYCHALLENGE)) UserPrefs::currentGameType = UserPrefs::GameType::DailyChallenge;
    if (!GAInitializer::Instance) GameObject::Create("GAInitializer")->AddComponent<GAInitializer>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvas = CanvasRoot("Canvas");
    Transform* root = canvas->transform();
    const Vector2 top{0.5f, 1}, bottom{0.5f, 0};

    GameObject* bg = Fill("Background", root);
    Image* bgImage = AddImage(bg, "bg_seaside");
    bg->AddComponent<BackgroundCover>();
    AddImage(Fill("Veil", root), "", Palette("overlay_dim").WithAlpha(0.12f));

    GameObject* hudGo = Fill("Hud", root);
    Hud* hud = hudGo->AddComponent<Hud>();
    Ref<Hud> h(hud);
    auto call = [h](void (Hud::*method)()) {
        return [h, method] {
            if (h) (h.Get()->*method)();
        };
    };
    Transform* H = hudGo->transform();

    // Top bar: pause on the left, the challenge's number in the middle, the coins on the right.
    GameObject* topBar = Anchored("TopBar", H, top, {0, kTopBarY}, {1080, 150});
    RoundButton("PauseButton", topBar->transform(), {-445, 0}, "icon_pause", "button_round_primary",
                call(&Hud::OnClickPause), 120);
    GameObject* badge = Node("ChallengeBadge", topBar->transform(), {-70, 0}, {400, 110});
    AddImage(badge, "panel_header");
    Text* challengeNo = Label(Node("ChallengeNo", badge->transform(), {0, 2}, {380, 80}), "Challenge", 44,
                              Palette("text_light"), 0.12f);
    GameObject* coinBar = Node("CoinCounter", topBar->transform(), {330, 0}, {330, 104});
    AddImage(coinBar, "button_pill", Palette("overlay_dim").WithAlpha(0.55f), true);
    coinBar->AddComponent<Button>()->onClick.AddListener(call(&Hud::OnClickAddCoin));
    AddImage(Node("Coin", coinBar->transform(), {-122, 0}, {92, 92}), "coin");
    Text* coins = Label(Node("CoinsCount", coinBar->transform(), {8, 2}, {170, 80}), "0", 54, Palette("text_light"), 0.1f);
    GameObject* plus = Node("Plus", coinBar->transform(), {125, 0}, {70, 70});
    AddImage(plus, "circle", Palette("success"));
    AddImage(Node("Icon", plus->transform(), {0, 0}, {46, 46}), "icon_plus", Palette("text_light"));

    // Side buttons: bonus words on the left; the level skip, the double reward and the wheel on the right.
    GameObject* side = Anchored("SideButtons", H, top, {0, kSideRowY}, {1080, 170});
    Transform* S = side->transform();
    Button* bonus = RoundButton("BonusButton", S, {-445, 0}, "", "button_round_primary", call(&Hud::OnClickBonusCount), 140);
    Image* bonusFill = AddImage(Node("BonusCountFill", bonus->transform(), {0, 6}, {116, 116}), "ring", Palette("accent"));
    bonusFill->type = Image::Type::Filled;
    bonusFill->fillMethod = Image::FillMethod::Radial360;
    bonusFill->fillOrigin = 2;
    bonusFill->SetFillAmount(0);
    AddImage(Node("Star", bonus->transform(), {0, 6}, {78, 78}), "star_gold");
    Button* skip = RoundButton("SkipLevelButton", S, {160, 0}, "icon_play", "button_round_secondary",
                               call(&Hud::OnClickSkipLevel), 120);
    skip->gameObject()->SetActive(false);
    Button* wheelBtn = RoundButton("WheelButton", S, {445, 0}, "icon_wheel", "button_round_primary",
                                   call(&Hud::OnClickWheelBtn), 140);
    Button* get2x = RoundButton("Get2XButton", S, {300, 0}, "icon_video", "button_round_secondary",
                                call(&Hud::OnClickGet2XReward), 120);
    Label(Node("Label", get2x->transform(), {0, -52}, {120, 40}), "2X", 34, Palette("accent"), 0.15f);
    GameObject* icon2x = Node("2XIcon", S, {300, -10}, {140, 140});
    AddImage(icon2x, "circle", Palette("accent"));
    Label(Node("Label", icon2x->transform(), {0, 20}, {130, 56}), "2X", 50, Palette("text_light"), 0.15f);
    Text* timer2x = Label(Node("Timer", icon2x->transform(), {0, -32}, {130, 42}), "00:00", 30, Palette("text_light"));
    icon2x->SetActive(false);

    // The crossword board fills its area; it stays inactive until the challenge flow has given it its layout.
    GameObject* boardArea = Node("BoardArea", H, {0, 0}, {0, 0});
    boardArea->rectTransform()->SetAnchors({0, 0}, {1, 1});
    // Full width: the board fits its grid to the screen's width and the area's height.
    boardArea->rectTransform()->SetOffsetMin({0, kBoardBottom});
    boardArea->rectTransform()->SetOffsetMax({0, -kBoardTop});
    GameObject* boardGo = Fill("CrosswordBoard", boardArea->transform());
    GameObject* grid = Fill("GridParent", boardGo->transform());
    auto* board = boardGo->AddComponent<CrosswordsAlgorithm>();
    board->tile = TileTemplate();
    board->GridParent = grid->transform();
    board->cellSize = kCell;
    board->NormalColor = Palette("panel").WithAlpha(0.92f);
    board->highlightColor = Palette("accent_light");
    board->CorrectWordColor = Palette("text_light");
    board->outlineColorCorrectFill = Palette("slot_filled_dark");
    board->colorOnGetAnswer = Palette("paid_letter");
    board->outlineColorOnGetAns = Palette("white");
    board->highlightedSprite = "sprites/slot_filled";
    boardGo->SetActive(false);

    // The wheel area holds to the bottom edge: the current word, the wheel and the item buttons.
    GameObject* play = Anchored("PlayArea", H, bottom, {0, 560}, {1080, 1120});
    Transform* P = play->transform();
    const float base = -560;
    WordContainer* display = AnswerRowsKit::BuildWordDisplay(P, {0, base + kDisplayY}, {900, 120});
    LetterWheelKit::Wheel wheel = LetterWheelKit::Build(P, {0, base + kWheelY}, kWheelDiameter);

    // Item buttons: shuffle, hint, answer and the free-coins video; the challenge sells no auto-answer.
    GameObject* items = Anchored("BottomButtons", H, bottom, {0, kItemRowY}, {1080, 190});
    Transform* I = items->transform();
    RoundButton("ShuffleButton", I, {-400, 0}, "icon_shuffle", "button_round_primary", call(&Hud::OnClickShuffleLetters), 150);
    Button* hintBtn = nullptr;
    Button* answerBtn = nullptr;
    Text* hintCount = ItemButton("HintButton", I, {-135, 6}, "icon_hint", call(&Hud::OnClickGetHint), &hintBtn);
    Text* ansCount = ItemButton("AnswerButton", I, {135, 6}, "icon_answer", call(&Hud::OnClickGetAnswer), &answerBtn);
    Button* video = RoundButton("FreeCoinsButton", I, {400, 0}, "icon_video", "button_round_primary",
                                call(&Hud::OnClickRewardedVideo), 150);
    AddImage(Node("Coin", video->transform(), {46, -50}, {56, 56}), "coin");

    // The bonus-word note between the side buttons, and the bought hint just under the board.
    GameObject* note = Anchored("BonusMessage", H, top, {0, kSideRowY}, {440, 96});
    AddImage(note, "button_pill", Palette("overlay_dim").WithAlpha(0.75f));
    Text* bonusText = Label(Node("BonusDisplayText", note->transform(), {0, 2}, {400, 80}), "", 44, Palette("text_light"));
    bonusText->autoSize = true;
    bonusText->fontSizeMin = 26;
    bonusText->fontSizeMax = 44;
    note->SetActive(false);
    AddFeedbackBadge(hud, H, bottom, {400, kDisplayY + 120});
    GameObject* hintPanel = Anchored("HintPanel", H, bottom, {0, kHintY}, {980, 120});
    AddImage(hintPanel, "panel_rounded", Palette("panel"));
    Text* hintText = Label(Node("HintStringDisplayText", hintPanel->transform(), {0, 0}, {940, 110}), "", 40,
                           Palette("text_dark"), 0);
    hintText->wrap = true;
    hintText->autoSize = true;
    hintText->fontSizeMin = 26;
    hintText->fontSizeMax = 40;
    hintPanel->SetActive(false);

    WordsEffects* effects = AnswerRowsKit::BuildWordsEffects(root, display, bonus->transform());
    effects->hud = hud;

    auto at = [](const char* name, Transform* on) {
        GameObject* go = GameObject::CreateUI(name, on);
        go->rectTransform()->SetSizeDelta({10, 10});
        return go->transform();
    };
    hud->CoinsEffectPosition_Answer_Start = at("CoinsEffectPosition_Answer_Start", coinBar->transform());
    hud->CoinsEffectPosition_Answer_End = at("CoinsEffectPosition_Answer_End", answerBtn->transform());
    hud->CoinsEffectPosition_AutoAnswer_End = at("CoinsEffectPosition_AutoAnswer_End", answerBtn->transform());
    hud->CoinsEffectPosition_Hints_Start = at("CoinsEffectPosition_Hints_Start", coinBar->transform());
    hud->CoinsEffectPosition_Hints_End = at("CoinsEffectPosition_Hints_End", hintBtn->transform());
    hud->CoinsEffectPosition_FreeCoins_Start = at("CoinsEffectPosition_FreeCoins_Start", video->transform());
    hud->CoinsEffectPosition_FreeCoins_Start2 = at("CoinsEffectPosition_FreeCoins_Start2", H);
    hud->CoinsEffectPosition_FreeCoins_End = at("CoinsEffectPosition_FreeCoins_End", coinBar->transform());

    hud->BGImage = bgImage;
    hud->bgSprites = {"sprites/bg_seaside", "sprites/bg_seaside"};
    hud->wordContainer = display;
    hud->letterContainer = wheel.container;
    hud->CoinsCount = coins;
    hud->ChallengeNo = challengeNo;
    hud->HintCount = hintCount;
    hud->hintButton = hintBtn->gameObject();
    hud->AnsCount = ansCount;
    hud->BonusDisplayText = bonusText;
    hud->HintStringDisplayText = hintText;
    hud->inGame2XRewardTimer = timer2x;
    hud->BonusCountFill = bonusFill;
    hud->bottomButtons = items;
    hud->skipLevelButton = skip->gameObject();
    hud->inGame2XRewardButton = get2x->gameObject();
    hud->inGame2XRewardIcon = icon2x;
    hud->hintStringPanel = hintPanel;
    hud->wheelOfFoutuneBtnOB = wheelBtn->gameObject();
    hud->answerPopEffect = AddNudge(answerBtn);
    hud->videoPopEffect = AddNudge(video);
    hud->LetterContainerDialRadious = wheel.curve->LetterContainerDialRadious;
    hud->handToturial = wheel.hand;

    // The challenge flow, and the scene's registry.
    auto* flow = GameObject::Create("DailyChallengeManager")->AddComponent<DailyChallengeManager>();
    auto* reference = GameObject::Create("Reference")->AddComponent<Reference>();
    reference->Hud = hud;
    reference->dailyChallengeManager = flow;
    reference->crosswordAlgo = board;
    return canvas;
}
