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
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HudParts.h"
#include "scenes/UiKit.h"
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
    GameObject* canvas = GameplayCanvas();
    Transform* root = canvas->transform();
    const Vector2 top{0.5f, 1}, bottom{0.5f, 0};

    Image* bgImage = AddBackground(root, "bg_seaside");
    AddImage(Fill("Veil", root), "", Palette("overlay_dim").WithAlpha(0.12f));

    GameObject* hudGo = Fill("Hud", root);
    Hud* hud = hudGo->AddComponent<Hud>();
    const HudCaller call(hud);
    Transform* H = hudGo->transform();

    // Top bar: pause on the left, the challenge's number in the middle, the coins on the right.
    Transform* topBar = AddTopBar(H, kTopBarY, call);
    GameObject* badge = Node("ChallengeBadge", topBar, {-70, 0}, {400, 110});
    AddImage(badge, "panel_header");
    Text* challengeNo = Label(Node("ChallengeNo", badge->transform(), {0, 2}, {380, 80}), "Challenge", 44,
                              Palette("text_light"), 0.12f);
    SharedHud parts;
    parts.background = bgImage;
    parts.coins = AddCoinCounter(topBar, call);

    // Side buttons: bonus words on the left; the level skip, the double reward and the wheel on the right.
    GameObject* side = Anchored("SideButtons", H, top, {0, kSideRowY}, {1080, 170});
    Transform* S = side->transform();
    parts.bonus = AddBonusButton(S, call);
    parts.rewards = AddRewardButtons(S, call);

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
    parts.play = AddPlayArea(H, kDisplayY, kWheelY, kWheelDiameter);

    // Item buttons: shuffle, hint, answer and the free-coins video; the challenge sells no auto-answer.
    parts.items = Anchored("BottomButtons", H, bottom, {0, kItemRowY}, {1080, 190});
    Transform* I = parts.items->transform();
    AddShuffleButton(I, call);
    parts.hintCount = ItemButton("HintButton", I, {-135, 6}, "icon_hint", call(&Hud::OnClickGetHint), &parts.hint);
    parts.answerCount =
        ItemButton("AnswerButton", I, {135, 6}, "icon_answer", call(&Hud::OnClickGetAnswer), &parts.answer);
    parts.autoAnswerEnd = parts.answer;
    parts.video = AddFreeCoinsButton(I, call);

    // The bonus-word note between the side buttons, and the bought hint just under the board.
    parts.bonusText = AddBonusNote(H, kSideRowY);
    AddFeedbackBadge(hud, H, bottom, {400, kDisplayY + 120});
    parts.hintPanel = Anchored("HintPanel", H, bottom, {0, kHintY}, {980, 120});
    AddImage(parts.hintPanel, "panel_rounded", Palette("panel"));
    parts.hintText = Label(Node("HintStringDisplayText", parts.hintPanel->transform(), {0, 0}, {940, 110}), "", 40,
                           Palette("text_dark"), 0);
    parts.hintText->wrap = true;
    parts.hintText->autoSize = true;
    parts.hintText->fontSizeMin = 26;
    parts.hintText->fontSizeMax = 40;
    parts.hintPanel->SetActive(false);

    WordsEffects* effects =
        AnswerRowsKit::BuildWordsEffects(root, parts.play.display, parts.bonus.button->transform());
    effects->hud = hud;

    WireSharedHud(hud, H, parts);
    hud->bgSprites = {"sprites/bg_seaside", "sprites/bg_seaside"};
    hud->ChallengeNo = challengeNo;

    // The challenge flow, and the scene's registry.
    auto* flow = GameObject::Create("DailyChallengeManager")->AddComponent<DailyChallengeManager>();
    auto* reference = GameObject::Create("Reference")->AddComponent<Reference>();
    reference->Hud = hud;
    reference->dailyChallengeManager = flow;
    reference->crosswordAlgo = board;
    return canvas;
}
