// The pieces of the gameplay scenes' HUD and the start of a gameplay scene loaded on its own.
#include "scenes/HudParts.h"

#include "board/AnswerRowsKit.h"
#include "board/WordContainer.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Managers.h"
#include "scenes/UiKit.h"
#include "services/AdsManager.h"
#include "services/GAInitializer.h"
#include "ui/BackgroundCover.h"
#include "ui/Hud.h"

using namespace wl;
using namespace ui_kit;

namespace hud_parts {

// Setting both anchors to one point keeps the size fixed and measures the position from that point
// of the parent. With anchor {0.5, 1} and y -95, the centre stays 95 below the parent's top edge
// on any screen height.
GameObject* Anchored(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    GameObject* go = Node(name, parent, at, size);
    go->rectTransform()->SetAnchors(anchor, anchor);
    return go;
}

// Text meant to lie on buttons and panels: it takes no touches, so they reach the image beneath,
// and it stays on one line. A caller that needs several lines turns wrap on afterwards, as
// BuildStepTutorial does.
Text* Label(GameObject* go, const std::string& text, float size, Color colour, float outline) {
    Text* t = AddText(go, text, size, colour);
    t->verticalAlignment = Text::VerticalAlignment::Middle;
    t->wrap = false;
    t->raycastTarget = false;
    // Zero or less leaves the text's material untouched.
    if (outline > 0) {
        t->SetMaterialColor("_OutlineColor", Palette("text_outline"));
        t->SetMaterialFloat("_OutlineWidth", outline);
    }
    return t;
}

// The face is slightly taller than wide: size 120 gives 120 x 126, with an icon of about 67 raised
// by 6. An empty icon name leaves the face bare for the caller to decorate, as AddBonusButton does
// with its ring and star.
Button* RoundButton(const std::string& name, Transform* parent, Vector2 at, const std::string& icon,
                    const std::string& sprite, std::function<void()> onClick, float size) {
    GameObject* go = Node(name, parent, at, {size, size * 1.05f});
    AddImage(go, sprite, Color::White(), true);
    auto* button = go->AddComponent<Button>();
    button->onClick.AddListener(std::move(onClick));
    if (!icon.empty()) AddImage(Node("Icon", go->transform(), {0, 6}, {size * 0.56f, size * 0.56f}), icon, Palette("text_light"));
    return button;
}

// Returns the count text, since that is what changes during play. The button itself comes back
// through made, which may be null when the caller has no use for it.
Text* ItemButton(const std::string& name, Transform* parent, Vector2 at, const std::string& icon,
                 std::function<void()> onClick, Button** made) {
    Button* button = RoundButton(name, parent, at, icon, "button_round_secondary", std::move(onClick), 160);
    if (made) *made = button;
    Transform* t = button->transform();
    // The badge hangs over the upper right corner: its edge reaches 58 + 35 = 93, past the
    // button's half width of 80.
    GameObject* badge = Node("Badge", t, {58, 66}, {70, 70});
    AddImage(badge, "badge");
    Text* count = Label(Node("Count", badge->transform(), {0, 2}, {70, 70}), "0", 38, Palette("text_light"), 0.08f);
    GameObject* price = Node("Price", t, {0, -84}, {150, 58});
    AddImage(price, "button_pill_gold");
    Label(Node("PriceText", price->transform(), {18, 2}, {100, 54}), "25", 34, Palette("text_light"), 0.12f);
    AddImage(Node("Coin", price->transform(), {-46, 0}, {44, 44}), "coin");
    // The price pill starts hidden while the count badge shows. Its text is only a starting value,
    // and no pointer to the pill is returned.
    price->SetActive(false);
    return count;
}

// Prepares a looping shake but leaves the animator disabled, so the button rests until someone
// enables it. Each call adds another Animator, so one button should get one call: GamePlayScene
// reuses hud->answerPopEffect for its tutorial step instead of asking for a second nudge.
Animator* AddNudge(Button* button) {
    auto* animator = button->gameObject()->AddComponent<Animator>();
    auto clip = AnimationClip::Shake("Shake", 0.8f, 12, 4);
    clip->loop = true;
    animator->AddState("Shake", clip);
    animator->SetEnabled(false);
    return animator;
}

// Stores the badge and its icon straight in the Hud, which must not be null. WireSharedHud does
// not cover these two fields, so a scene that wants the badge calls this itself.
void AddFeedbackBadge(Hud* hud, Transform* parent, Vector2 anchor, Vector2 at) {
    GameObject* badge = Anchored("FeedbackBadge", parent, anchor, at, {120, 120});
    AddImage(badge, "circle", Palette("overlay_dim").WithAlpha(0.85f));
    hud->feedbackIcon = AddImage(Node("Icon", badge->transform(), {0, 0}, {76, 76}), "icon_check", Palette("white"));
    hud->feedbackBadge = badge;
    badge->SetActive(false);
}

GameObject* GameplayCanvas() {
    // Made only if no instance exists yet, as when the scene is started on its own. The event
    // system below is made on every call.
    if (!GAInitializer::Instance) GameObject::Create("GAInitializer")->AddComponent<GAInitializer>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    return CanvasRoot("Canvas");
}

// The image is returned so the caller can hand it to the Hud as BGImage and hang moving scenery on
// it. BackgroundCover crops the picture on other screen shapes instead of stretching it.
Image* AddBackground(Transform* root, const std::string& sprite) {
    GameObject* bg = Fill("Background", root);
    Image* image = AddImage(bg, sprite);
    bg->AddComponent<BackgroundCover>();
    return image;
}

// Turns a Hud method into a click callback, for example call(&Hud::OnClickPause). The lambda
// copies the reference, not the HudCaller, so it outlives the local caller in the scene's Build,
// and a tap does nothing once the Hud is gone.
std::function<void()> HudCaller::operator()(void (Hud::*method)()) const {
    return [h = hud_, method] {
        if (h) (h.Get()->*method)();
    };
}

// Adds only the pause button and returns the bar, so that each scene can place its own elements
// beside it. Pause covers x -505 to -385 of a bar that runs from -540 to 540.
Transform* AddTopBar(Transform* hud, float y, const HudCaller& call) {
    Transform* bar = Anchored("TopBar", hud, {0.5f, 1}, {0, y}, {1080, 150})->transform();
    RoundButton("PauseButton", bar, {-445, 0}, "icon_pause", "button_round_primary", call(&Hud::OnClickPause), 120);
    return bar;
}

CoinCounter AddCoinCounter(Transform* topBar, const HudCaller& call) {
    CoinCounter c;
    c.bar = Node("CoinCounter", topBar, {330, 0}, {330, 104});
    AddImage(c.bar, "button_pill", Palette("overlay_dim").WithAlpha(0.55f), true);
    // The whole pill is the button. The coin, the count and the plus are drawings on top of it
    // without click handlers of their own.
    c.bar->AddComponent<Button>()->onClick.AddListener(call(&Hud::OnClickAddCoin));
    AddImage(Node("Coin", c.bar->transform(), {-122, 0}, {92, 92}), "coin");
    c.count = Label(Node("CoinsCount", c.bar->transform(), {8, 2}, {170, 80}), "0", 54, Palette("text_light"), 0.1f);
    GameObject* plus = Node("Plus", c.bar->transform(), {125, 0}, {70, 70});
    AddImage(plus, "circle", Palette("success"));
    AddImage(Node("Icon", plus->transform(), {0, 0}, {46, 46}), "icon_plus", Palette("text_light"));
    return c;
}

// The ring of 116 surrounds the star of 78 on a face of 140. It starts empty, and the Hud later
// receives it as BonusCountFill.
BonusButton AddBonusButton(Transform* side, const HudCaller& call) {
    BonusButton b;
    b.button =
        RoundButton("BonusButton", side, {-445, 0}, "", "button_round_primary", call(&Hud::OnClickBonusCount), 140);
    b.fill = AddImage(Node("BonusCountFill", b.button->transform(), {0, 6}, {116, 116}), "ring", Palette("accent"));
    b.fill->type = Image::Type::Filled;
    b.fill->fillMethod = Image::FillMethod::Radial360;
    b.fill->fillOrigin = 2;
    b.fill->SetFillAmount(0);
    AddImage(Node("Star", b.button->transform(), {0, 6}, {78, 78}), "star_gold");
    return b;
}

// The places are tight: skip ends at x 220, the 2X icon spans 230 to 370 and the wheel starts at
// 375. Widening or moving one of them needs a check of its neighbours.
RewardButtons AddRewardButtons(Transform* side, const HudCaller& call) {
    RewardButtons r;
    r.skip = RoundButton("SkipLevelButton", side, {160, 0}, "icon_play", "button_round_secondary",
                         call(&Hud::OnClickSkipLevel), 120);
    r.skip->gameObject()->SetActive(false);  // offered after repeated misses
    r.wheel =
        RoundButton("WheelButton", side, {445, 0}, "icon_wheel", "button_round_primary", call(&Hud::OnClickWheelBtn), 140);
    r.get2x = RoundButton("Get2XButton", side, {300, 0}, "icon_video", "button_round_secondary",
                          call(&Hud::OnClickGet2XReward), 120);
    Label(Node("Label", r.get2x->transform(), {0, -52}, {120, 40}), "2X", 34, Palette("accent"), 0.15f);
    // Shares x 300 with the Get2X button, so only one of the two should be active at a time. This
    // one starts hidden.
    r.icon2x = Node("2XIcon", side, {300, -10}, {140, 140});
    AddImage(r.icon2x, "circle", Palette("accent"));
    Label(Node("Label", r.icon2x->transform(), {0, 20}, {130, 56}), "2X", 50, Palette("text_light"), 0.15f);
    r.timer2x = Label(Node("Timer", r.icon2x->transform(), {0, -32}, {130, 42}), "00:00", 30, Palette("text_light"));
    r.icon2x->SetActive(false);
    return r;
}

PlayArea AddPlayArea(Transform* hud, float displayY, float wheelY, float wheelDiameter) {
    PlayArea p;
    p.area = Anchored("PlayArea", hud, {0.5f, 0}, {0, 560}, {1080, 1120})->transform();
    p.display = AnswerRowsKit::BuildWordDisplay(p.area, {0, p.base + displayY}, {900, 120});
    p.wheel = LetterWheelKit::Build(p.area, {0, p.base + wheelY}, wheelDiameter);
    return p;
}

// Stands at the row's left end and mirrors the free-coins button at x 400, which leaves the middle
// to the item buttons.
Button* AddShuffleButton(Transform* items, const HudCaller& call) {
    return RoundButton("ShuffleButton", items, {-400, 0}, "icon_shuffle", "button_round_primary",
                       call(&Hud::OnClickShuffleLetters), 150);
}

Button* AddFreeCoinsButton(Transform* items, const HudCaller& call) {
    Button* video = RoundButton("FreeCoinsButton", items, {400, 0}, "icon_video", "button_round_primary",
                                call(&Hud::OnClickRewardedVideo), 150);
    AddImage(Node("Coin", video->transform(), {46, -50}, {56, 56}), "coin");
    return video;
}

Text* AddBonusNote(Transform* hud, float sideRowY) {
    GameObject* note = Anchored("BonusMessage", hud, {0.5f, 1}, {0, sideRowY}, {440, 96});
    AddImage(note, "button_pill", Palette("overlay_dim").WithAlpha(0.75f));
    Text* text = Label(Node("BonusDisplayText", note->transform(), {0, 2}, {400, 80}), "", 44, Palette("text_light"));
    // Label has switched wrapping off, so a long message shrinks from 44 down to 26 to fit the 400
    // width.
    text->autoSize = true;
    text->fontSizeMin = 26;
    text->fontSizeMax = 44;
    // The panel starts hidden but only its text is returned, so a holder of the text reaches the
    // panel as its parent.
    note->SetActive(false);
    return text;
}

// Needs a filled SharedHud: the coin bar, the answer, auto-answer, hint and video elements, the
// reward buttons and the wheel's curve are used without a null test. Call it once per Hud, because
// it adds marker nodes and nudge animators, and before any code that reads answerPopEffect.
void WireSharedHud(Hud* hud, Transform* hudRoot, const SharedHud& parts) {
    // Spending flies from the counter to the button, gains the other way; each point sits on the element it
    // stands for, so it follows it on every screen shape.
    auto at = [](const char* name, Transform* on) {
        GameObject* go = GameObject::CreateUI(name, on);
        go->rectTransform()->SetSizeDelta({10, 10});
        return go->transform();
    };
    Transform* coinBar = parts.coins.bar->transform();
    hud->CoinsEffectPosition_Answer_Start = at("CoinsEffectPosition_Answer_Start", coinBar);
    hud->CoinsEffectPosition_Answer_End = at("CoinsEffectPosition_Answer_End", parts.answer->transform());
    hud->CoinsEffectPosition_AutoAnswer_End =
        at("CoinsEffectPosition_AutoAnswer_End", parts.autoAnswerEnd->transform());
    hud->CoinsEffectPosition_Hints_Start = at("CoinsEffectPosition_Hints_Start", coinBar);
    hud->CoinsEffectPosition_Hints_End = at("CoinsEffectPosition_Hints_End", parts.hint->transform());
    hud->CoinsEffectPosition_FreeCoins_Start = at("CoinsEffectPosition_FreeCoins_Start", parts.video->transform());
    // This second starting point hangs on the HUD root, so it is not tied to the video button like
    // the first one.
    hud->CoinsEffectPosition_FreeCoins_Start2 = at("CoinsEffectPosition_FreeCoins_Start2", hudRoot);
    hud->CoinsEffectPosition_FreeCoins_End = at("CoinsEffectPosition_FreeCoins_End", coinBar);

    hud->BGImage = parts.background;
    hud->wordContainer = parts.play.display;
    hud->letterContainer = parts.play.wheel.container;
    hud->CoinsCount = parts.coins.count;
    hud->HintCount = parts.hintCount;
    hud->hintButton = parts.hint->gameObject();
    hud->AnsCount = parts.answerCount;
    hud->BonusDisplayText = parts.bonusText;
    hud->HintStringDisplayText = parts.hintText;
    hud->inGame2XRewardTimer = parts.rewards.timer2x;
    hud->BonusCountFill = parts.bonus.fill;
    hud->bottomButtons = parts.items;
    hud->skipLevelButton = parts.rewards.skip->gameObject();
    hud->inGame2XRewardButton = parts.rewards.get2x->gameObject();
    hud->inGame2XRewardIcon = parts.rewards.icon2x;
    hud->hintStringPanel = parts.hintPanel;
    hud->wheelOfFoutuneBtnOB = parts.rewards.wheel->gameObject();
    hud->answerPopEffect = AddNudge(parts.answer);
    hud->videoPopEffect = AddNudge(parts.video);
    // Read from the wheel that was built, so the Hud agrees with it whatever diameter AddPlayArea
    // was given.
    hud->LetterContainerDialRadious = parts.play.wheel.curve->LetterContainerDialRadious;
    // May be null: BuildStepTutorial tests the same pointer before using it.
    hud->handToturial = parts.play.wheel.hand;
}

// Returns true only if it had to create the manager, meaning the scene was started without one.
// Call it before reading UserPrefs, as GamePlayScene does, since this is where a scene started
// that way loads the saved progress. An existing manager keeps its current state and the argument
// is ignored.
bool EnsureGameManager(GameState state) {
    // Stands before the early return, so the coin effect is requested for every gameplay scene and
    // not just for one started on its own.
    game_scenes::BuildCoinMoveEffect();
    // The search also finds a manager that exists in the scene while Instance is not set, which
    // prevents a second one.
    if (GameManager::Instance || FindObjectOfType<GameManager>(true)) return false;
    UserPrefs::Load();
    // Has to follow Load, which supplies playingLevel.
    UserPrefs::currentLevel = UserPrefs::playingLevel;
    GameObject* go = GameObject::Create("GameManager");
    go->AddComponent<GameManager>()->currentState = state;
    if (!AdsManager::Instance && !FindObjectOfType<AdsManager>(true)) game_scenes::BuildAds();
    return true;
}

}  // namespace hud_parts
