// GamePlayScene: builds the career screen: the HUD bars and item buttons, the answer rows, the current word,
// the letter wheel, the praise and the flying letters, wired to the level flow on "Manager" and the scene's Reference.
#include "scenes/GamePlayScene.h"

#include <memory>
#include <string>
#include <vector>

#include "board/AnswerRowsKit.h"
#include "board/AnswersContainer.h"
#include "board/AutoComplete.h"
#include "board/LetterWheelKit.h"
#include "board/TutorialManager.h"
#include "board/WordContainer.h"
#include "board/WordsEffects.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/Reference.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Scene.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/CharacterKit.h"
#include "scenes/StoryKit.h"
#include "scenes/HudParts.h"
#include "scenes/Managers.h"
#include "scenes/UiKit.h"
#include "services/AdsManager.h"
#include "ui/Hud.h"

using namespace wl;
using namespace ui_kit;
using namespace hud_parts;

namespace {

// Canvas units on the 1080 x 1920 reference; the bars hold to the screen's top and bottom edges, so a taller
// phone gives the answer rows the extra room and a wider tablet the extra margins.
constexpr float kTopBarY = -95;        // centre of the top bar below the top edge
constexpr float kSideRowY = -250;      // centre of the side buttons below the top edge
constexpr float kItemRowY = 112;       // centre of the item buttons above the bottom edge
constexpr float kWheelY = 540;         // centre of the wheel above the bottom edge
constexpr float kWheelDiameter = 620;  // letters of 186 units: about 11 mm on a 6-inch phone
constexpr float kDisplayY = 935;       // the current word, above the wheel
constexpr float kBoardBottom = 1010;   // the answer rows' area: from here up to below the side buttons
constexpr float kBoardTop = 350;

struct StepTutorialParts {
    struct Step {
        Button* button;
        TutorialType type;
        int index;
        Animator* animator;
    };
    GameObject* row = nullptr;     // the item buttons' row
    GameObject* hud = nullptr;
    Transform* playArea = nullptr;
    float playAreaBase = 0;
    LetterWheelKit::Wheel wheel;
    std::vector<Step> steps;
};

// What each step says. The answer step waits for two presses the first time: one to see it, one to use it.
const char* StepText(TutorialType type) {
    switch (type) {
        case TutorialType::ANSWERS: return "Stuck on a word? Tap here to fill in one of its letters.";
        case TutorialType::HINTS: return "Tap here for a hint: one letter of a word shows on the board.";
        case TutorialType::AUTOCOMPLETE: return "Tap here and the hand shows you every word of this level.";
        case TutorialType::SHUFFLE: return "Tap here to shuffle the letters and see the words anew.";
        case TutorialType::NONE: break;
    }
    return "";
}

void BuildStepTutorial(const StepTutorialParts& parts) {
    GameObject* go = Fill("TutorialManager", parts.row->transform());
    auto* manager = go->AddComponent<TutorialManager>();

    // The grey backdrop covers every screen shape from here; the manager's own rectangle is the row's.
    GameObject* grey = Node("GreyImage", go->transform(), {0, 2000}, {8000, 8000});
    Image* greyImage = AddImage(grey, "", Palette("overlay_dim"), false);
    greyImage->color.a = 0;
    greyImage->SetEnabled(false);

    GameObject* panel = Node("TextPlaceholder", go->transform(), {0, 800}, {900, 200});
    AddImage(panel, "panel_rounded", Palette("panel"));
    Text* text = Label(Node("TutorialText", panel->transform(), {0, 0}, {820, 200}), "", 48, Palette("text_dark"), 0);
    text->wrap = true;
    panel->SetActive(false);

    for (const StepTutorialParts::Step& s : parts.steps) {
        Tutorial t;
        t.tutorialButton = s.button->transform();
        t.tutorialType = s.type;
        t.tutorialIndex = s.index;
        t.animator = s.animator;
        t.tutorialText = StepText(s.type);
        t.tutorialTextPanelPos = 800;  // over the current word, clear of the wheel
        // A hand above the button pointing down at it, bobbing.
        GameObject* hand = Node("TutorialHand", s.button->transform(), {-10, 150}, {120, 140});
        AddImage(hand, "hand_pointer");
        hand->transform()->SetLocalEulerZ(180);
        auto bob = std::make_shared<AnimationClip>("Bob");
        bob->AddCurve("", AnimProperty::PositionY, {{0, 150, Ease::InOutQuad}, {0.4f, 120, Ease::InOutQuad}, {0.8f, 150}});
        bob->loop = true;
        hand->AddComponent<Animator>()->AddState("Bob", bob);
        hand->SetActive(false);
        t.handObject = hand;
        manager->tutorials.push_back(t);
    }

    // The first tasks' fixed overlays: how to play, above the word; a veil over the side buttons on tasks 6 to 8.
    GameObject* first = Node("Level1Tutorial", parts.playArea, {0, parts.playAreaBase + kDisplayY + 110}, {820, 96});
    AddImage(first, "button_pill", Palette("overlay_dim").WithAlpha(0.7f));
    Label(Node("Text", first->transform(), {0, 2}, {780, 80}), "Swipe across the letters to spell a word", 40,
          Palette("text_light"));
    first->SetActive(false);
    GameObject* veil = Anchored("Level3AreaBlock", parts.hud->transform(), {0.5f, 1}, {0, kSideRowY}, {1080, 170});
    AddImage(veil, "", Palette("overlay_dim").WithAlpha(0.25f));
    veil->SetActive(false);
    // Over the top bar while a step is on: nothing up there takes a touch.
    GameObject* block = Anchored("BlockHeader", parts.hud->transform(), {0.5f, 1}, {0, -260}, {1080, 520});
    AddImage(block, "", Color::White().WithAlpha(0), true);
    block->SetActive(false);

    manager->letterContainer = parts.wheel.container;
    manager->textPlaceholder = panel;
    manager->tutorialTextField = text;
    manager->greyImage = greyImage;
    manager->BlockHeaderObject = block;
    manager->level1Toturial = first;
    manager->level3AreaBlock = veil;
    manager->handToturialObject = parts.wheel.hand ? parts.wheel.hand->gameObject() : nullptr;
}

}  // namespace

GameObject* GamePlayScene::Build() {
    EnsureGameManager(GameState::GAMEPLAY);
    GameObject* canvas = GameplayCanvas();
    Transform* root = canvas->transform();
    const Vector2 top{0.5f, 1}, bottom{0.5f, 0};

    Image* bgImage = AddBackground(root, "bg_meadow");
    if (StoryKit::StreetForTask(UserPrefs::playingLevel)) StoryKit::BuildTraffic(bgImage->transform());
    // A soft veil keeps the rows readable on every chapter's picture.
    // High contrast calms the picture behind the rows and the wheel.
    AddImage(Fill("Veil", root), "", Palette("overlay_dim").WithAlpha(UserPrefs::isHighContrast ? 0.6f : 0.08f));

    GameObject* hudGo = Fill("Hud", root);
    Hud* hud = hudGo->AddComponent<Hud>();
    const HudCaller call(hud);
    Transform* H = hudGo->transform();

    // Top bar: pause and level selection on the left, the chapter in the middle, the coins on the right.
    Transform* topBar = AddTopBar(H, kTopBarY, call);
    RoundButton("LevelSelectionButton", topBar, {-305, 0}, "icon_levels", "button_round_primary",
                call(&Hud::OnLevelSelectionBtnClick), 120);
    GameObject* level = Node("LevelBadge", topBar, {-20, 0}, {250, 120});
    AddImage(level, "panel_header");
    Label(Node("Caption", level->transform(), {0, 26}, {240, 40}), "LEVEL", 30, Palette("text_light"), 0.1f);
    Text* levelNo = Label(Node("LevelNo", level->transform(), {0, -16}, {240, 64}), "1", 58, Palette("text_light"), 0.12f);
    SharedHud shared;
    shared.background = bgImage;
    shared.coins = AddCoinCounter(topBar, call);

    // Side buttons under the bar: bonus words and the challenge on the left; on the right the wheel, the double
    // reward (its offer or its running period, never both) and the level skip, each in a place of its own, since
    // the skip can come up while the double reward shows.
    GameObject* side = Anchored("SideButtons", H, top, {0, kSideRowY}, {1080, 170});
    Transform* S = side->transform();
    shared.bonus = AddBonusButton(S, call);
    Button* challenge = RoundButton("InGameChallengeButton", S, {-305, 0}, "icon_trophy", "button_round_secondary",
                                    call(&Hud::OnClickPlayInGameChallenge), 120);
    shared.rewards = AddRewardButtons(S, call);

    // The board: answer rows in the middle, between the side buttons and the current word.
    GameObject* board = Node("Board", H, {0, 0}, {0, 0});
    board->rectTransform()->SetAnchors({0, 0}, {1, 1});
    board->rectTransform()->SetOffsetMin({0, kBoardBottom});
    board->rectTransform()->SetOffsetMax({0, -kBoardTop});
    AnswersContainer* answers = AnswerRowsKit::BuildAnswers(board->transform(), {0, 0}, {1000, 640});
    // The rows fill the board, so a taller screen gives a level's rows room to grow.
    answers->transform()->AsRect()->Stretch({40, 10}, {40, 10});

    // The wheel area holds to the bottom edge: the current word, the wheel and the item buttons.
    shared.play = AddPlayArea(H, kDisplayY, kWheelY, kWheelDiameter);
    Transform* P = shared.play.area;
    const LetterWheelKit::Wheel& wheel = shared.play.wheel;

    shared.items = Anchored("BottomButtons", H, bottom, {0, kItemRowY}, {1080, 190});
    GameObject* items = shared.items;
    Transform* I = items->transform();
    Button* shuffleBtn = AddShuffleButton(I, call);
    Button* autoBtn = nullptr;
    // The career offers no hints (the HUD hides that button here), so the four buttons it shows share the row.
    shared.answerCount =
        ItemButton("AnswerButton", I, {-135, 6}, "icon_answer", call(&Hud::OnClickGetAnswer), &shared.answer);
    Text* autoCount =
        ItemButton("AutoAnswerButton", I, {135, 6}, "icon_auto_answer", call(&Hud::OnClickGetAutoFill), &autoBtn);
    shared.autoAnswerEnd = autoBtn;
    shared.hintCount = ItemButton("HintButton", I, {0, 6}, "icon_hint", call(&Hud::OnClickGetHint), &shared.hint);
    Button* answerBtn = shared.answer;
    Button* hintBtn = shared.hint;
    shared.video = AddFreeCoinsButton(I, call);

    // Nell, beside the wheel, with her speech bubble.
    CharacterKit::BuildCareerCharacter(root);

    // Messages over the board: the bonus-word note and the challenge hint. The note stands between the side
    // buttons, above the rows, so it hides no answer and leaves the shaking word in sight.
    shared.bonusText = AddBonusNote(H, kSideRowY);
    // The judgement's shape by the current word: a tick, a star or a cross (the shape-feedback setting).
    AddFeedbackBadge(hud, H, bottom, {400, kDisplayY + 120});
    shared.hintPanel = Anchored("HintPanel", H, bottom, {0, kDisplayY + 110}, {820, 110});
    AddImage(shared.hintPanel, "panel_rounded", Palette("panel"));
    shared.hintText = Label(Node("HintStringDisplayText", shared.hintPanel->transform(), {0, 0}, {780, 90}), "", 44,
                            Palette("text_dark"), 0);
    shared.hintPanel->SetActive(false);

    // The praise over the rows and, above everything, the flying letters.
    Image* praise = AnswerRowsKit::BuildPraise(board->transform(), {0, 0});
    WordsEffects* effects =
        AnswerRowsKit::BuildWordsEffects(root, shared.play.display, shared.bonus.button->transform());
    effects->hud = hud;

    WireSharedHud(hud, H, shared);
    hud->bgSprites = {"sprites/bg_meadow", "sprites/bg_town", "sprites/bg_dusk", "sprites/bg_seaside"};
    hud->answersContainer = answers;
    hud->levelNo = levelNo;
    hud->AutoCompleteCount = autoCount;
    hud->AutoCompleteBtnImage = autoBtn->GetComponent<Image>();
    hud->btnEnableSprite = "sprites/button_round_secondary";
    hud->btnDisableSprite = "sprites/button_round_disabled";
    hud->inGameChallengeButton = challenge->gameObject();
    hud->autoComplete = AddNudge(autoBtn);

    // The step tutorial sits in the item row, so the button it is about can be raised above its backdrop.
    StepTutorialParts parts;
    parts.row = items;
    parts.hud = hudGo;
    parts.playArea = P;
    parts.playAreaBase = shared.play.base;
    parts.wheel = wheel;
    parts.steps = {{answerBtn, TutorialType::ANSWERS, 0, hud->answerPopEffect.Get()},
                   {hintBtn, TutorialType::HINTS, 1, AddNudge(hintBtn)},
                   {autoBtn, TutorialType::AUTOCOMPLETE, 2, hud->autoComplete.Get()},
                   {shuffleBtn, TutorialType::SHUFFLE, 3, AddNudge(shuffleBtn)}};
    BuildStepTutorial(parts);

    // The level flow, the auto-fill flag and the scene's registry.
    GameObject* managerGo = GameObject::Create("Manager");
    auto* flow = managerGo->AddComponent<LevelManager>();
    flow->wordCompletionEffect = praise;
    flow->wordCompletionTexts = AnswerRowsKit::PraiseVariants();
    GameObject::Create("AutoComplete")->AddComponent<AutoComplete>();
    auto* reference = GameObject::Create("Reference")->AddComponent<Reference>();
    reference->Hud = hud;
    reference->levelManager = flow;
    StoryKit::BuildLevelDescription();
    return canvas;
}
