// The pop-up panels: one template per panel, all in the same look (a dimmed screen, a cream card with its
// ribbon, thumb-sized pill buttons) and all opening with the same fade and scale. Every button goes through
// the panel's PopUp by name.
#include "scenes/Panels.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/UserPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/ui/AnimationClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/UiKit.h"
#include "ui/LevelButton.h"
#include "ui/LevelSelection.h"
#include "ui/DefinitionCard.h"
#include "ui/PanelAnimationEvents.h"
#include "ui/DailyRewardButton.h"
#include "ui/DailyRewardsInterface.h"
#include "services/DialOfFortune.h"
#include "services/WheelOfFortune.h"
#include "ui/PopUp.h"
#include "ui/PurchaseSucessPanel.h"
#include "ui/ShineEffect.h"
#include "ui/StorePopup.h"

using namespace wl;
using namespace ui_kit;

namespace game_scenes {
namespace {

// The canvases built here are stacked from this base: the ordinary panels share 600, the no-video
// notice takes 650 and the definition card 680. A new offset has to respect that order, or a
// notice would open behind the panel it belongs to.
constexpr int kPanelOrder = 600;        // over the HUD, under the flying coins and the toast
// Card positions in the builders are laid out by hand around the card's centre, so with 920 the
// side edges stand at -460 and 460. Changing the width does not move any row or button; the level
// list also uses it, plus 60, as its smallest width.
constexpr float kCardWidth = 920;
constexpr float kButtonHeight = 170;    // about 10 mm on a 6-inch phone
// The builders also time their later effects from this value: stars, the progress fill and the
// flying coins start at kOpenTime plus a delay. Lengthening the opening therefore pushes those
// back with it, which keeps them from running on a card that is still growing.
constexpr float kOpenTime = 0.35f;      // length of the opening fade and scale

// These are full sprite paths, because they go straight to Image::SetSprite or into the popup's
// sprite fields. The bare names such as "icon_close" elsewhere go through AddImage, so the two
// forms cannot be swapped.
const char* kSoundOn = "sprites/toggle_sound_on";
const char* kSoundOff = "sprites/toggle_sound_off";
const char* kMusicOn = "sprites/toggle_music_on";
const char* kMusicOff = "sprites/toggle_music_off";

// What the helpers need while one panel is being built. It is a local of the builder and gone when
// the builder returns, so a button's listener must never capture it; the helpers take a Ref to the
// popup out of it instead. The raw pointers here own nothing.
struct Panel {
    GameObject* root = nullptr;
    PopUp* popup = nullptr;
    Transform* card = nullptr;
    // The whole card's size, centred on the card's own origin. Half of it gives the edges, which
    // is how the ribbon and the corner cross find their places.
    Vector2 size;
    // Shared with the Animator's "Open" state. Builders keep adding curves and events to it after
    // Begin has handed it over, which works because both hold the same clip and nothing plays
    // until Finish.
    std::shared_ptr<AnimationClip> open;
};

// An outline of 0, the default, leaves the text's material alone; a positive width sets the width
// and the shared outline colour together. Dark text on the cream card goes without one, light text
// on coloured art is mostly given 0.1 to 0.16.
Text* Label(GameObject* go, const std::string& text, float size, Color colour, float outline = 0) {
    Text* t = AddText(go, text, size, colour);
    if (outline > 0) {
        t->SetMaterialColor("_OutlineColor", Palette("text_outline"));
        t->SetMaterialFloat("_OutlineWidth", outline);
    }
    return t;
}

// Body copy on the card: dark, centred, wrapped.
Text* Body(Transform* parent, const std::string& name, const std::string& text, Vector2 at, Vector2 size,
           float fontSize = 50) {
    Text* t = Label(Node(name, parent, at, size), text, fontSize, Palette("text_dark"));
    t->lineSpacing = 1.1f;
    return t;
}

// A point on the HUD's coin counter, where coins won on a panel land (the counter sits at the same place on
// every screen: top centre of the screen, right of the middle).
Transform* CoinTarget(Transform* root) {
    // The parent has to be the panel's root and not its card. The card is centred and scaled by
    // the opening clip, so a point inside it would neither stay at the top of the screen nor keep
    // still while the card opens.
    GameObject* go = Node("CoinTarget", root, {208, -95}, {10, 10});
    // Both anchors sit at the top centre, so the offset counts from there: 208 to the right and 95
    // down, whatever the height of the screen.
    go->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    return go->transform();
}

// The panel's root, dim backdrop, card, ribbon and opening animation.
Panel Begin(GameObject& root, GameState state, const std::string& title, Vector2 size, float y = 0) {
    // Call this first in a builder, then add the contents, and call Finish last. Begin creates the
    // "Open" state but does not play it, so that a builder can still add its own curves and events
    // to the clip.
    Panel p;
    p.root = &root;
    p.size = size;
    root.AddComponent<Canvas>()->sortingOrder = kPanelOrder;
    // Pill, CloseButton, Toggle and CardBack all send their presses to this component, so a
    // panel's buttons can only be made once it exists. MenuType must be the same state that the
    // panel's row in Entries names.
    p.popup = root.AddComponent<PopUp>();
    p.popup->MenuType = state;

    // The backdrop dims the screen and takes every touch meant for what lies below.
    GameObject* backdrop = Fill("Backdrop", root.transform());
    AddImage(backdrop, "", Palette("overlay_dim").WithAlpha(0.72f), true);
    // The backdrop and the card each get a group of their own because the clip fades them
    // separately, at different speeds. A group also fades everything below it, so the ribbon,
    // texts and buttons need no curves.
    backdrop->AddComponent<CanvasGroup>();

    // The offset moves the card alone. Its children are placed relative to it and follow, while
    // the backdrop still covers the screen and CoinTarget still counts from the top.
    GameObject* card = Node("Card", root.transform(), {0, y}, size);
    AddImage(card, "panel_bordered", Color::White(), true);
    card->AddComponent<CanvasGroup>();
    p.card = card->transform();

    // An empty title leaves the ribbon out altogether. The daily reward looks the "Ribbon" child
    // up by name and uses the result unchecked, so that panel needs a title.
    if (!title.empty()) {
        // The ribbon straddles the card's top edge. On a card 1060 high the edge is at 530 and the
        // ribbon's centre at 522, so it reaches from 452 to 592: 62 stand above the card, and
        // contents have to stay below 452 to clear it.
        GameObject* ribbon = Node("Ribbon", p.card, {0, size.y / 2 - 8}, {660, 140});
        AddImage(ribbon, "panel_header");
        Text* t = Label(Node("Title", ribbon->transform(), {0, 6}, {620, 120}), title, 62, Palette("text_light"), 0.14f);
        // A title stays on one line and shrinks instead, from 62 down to 36, so a long one such as
        // "Challenge Complete!" still fits the ribbon.
        t->wrap = false;
        t->autoSize = true;
        t->fontSizeMax = 62;
        t->fontSizeMin = 36;
    }

    // The curves find their objects by path from the root, so "Backdrop" and "Card" must match the
    // node names given above. The backdrop is fully dark after 0.25 seconds, the card opaque after
    // 0.18 and at full size after kOpenTime. The reduced-motion setting is read while the clip is
    // built, so a clip that already exists keeps the motion it was made with.
    p.open = std::make_shared<AnimationClip>("Open");
    p.open->AddCurve("Backdrop", AnimProperty::Alpha, {{0, 0}, {0.25f, 1}});
    p.open->AddCurve("Card", AnimProperty::Alpha, {{0, 0, Ease::OutQuad}, {0.18f, 1}});
    // Reduced motion: the card fades in where it stands.
    if (!UserPrefs::isReducedMotion) p.open->AddScale("Card", {{0, 0.6f, Ease::OutBack}, {kOpenTime, 1}});
    auto* animator = root.AddComponent<Animator>();
    animator->AddState("Open", p.open);
    root.AddComponent<PanelAnimationEvents>();
    return p;
}

// A pill button that presses `id` on the panel.
Button* Pill(Panel& p, Transform* parent, const std::string& name, const std::string& label, const std::string& id,
             Vector2 at, Vector2 size, const std::string& sprite, const std::string& icon = "") {
    // The listener keeps a Ref and its own copy of the id, since the Panel and the arguments are
    // gone by the time anyone presses. The test before the call makes a press do nothing when the
    // popup no longer exists.
    Ref<PopUp> popup(p.popup);
    Button* b = AddButton(parent, name, label, at, size, sprite, [popup, id] {
        if (popup) popup->OnButtonPress(id);
    });
    // Relies on AddButton naming its text child "Label". Several builders look it up by the same
    // name to restyle or refill a button, so renaming it breaks them at run time, not at compile
    // time.
    Text* text = b->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    // Two fifths of the height, at most 62: a pill 170 high would get 68 and is held at 62, one of
    // 140 gets 56 and one of 124 gets 49.6. That size is then the ceiling for the automatic
    // shrinking, which stops at 30.
    text->fontSize = std::min(62.0f, size.y * 0.4f);
    text->wrap = false;
    text->autoSize = true;
    text->fontSizeMax = text->fontSize;
    text->fontSizeMin = 30;
    if (!icon.empty()) {
        // The icon sits at the left end of the pill and the label moves over to make room.
        const float s = size.y * 0.5f;
        // For a pill of 640 by 170 the icon is 85 wide with its centre at -229.5, so it spans -272
        // to -187. The label becomes 445 wide around 62.5, spanning -160 to 285, which leaves 27
        // between the two.
        AddImage(Node("Icon", b->transform(), {-size.x / 2 + s * 0.5f + 48, 6}, {s, s}), icon, Palette("text_light"));
        RectTransform* lr = text->gameObject()->rectTransform();
        lr->SetSizeDelta({size.x - s - 110, size.y});
        lr->SetAnchoredPosition({s * 0.5f + 20, 4});
    }
    return b;
}

// A round button on the card's top-right corner: the panel's back action, or a press of `id` when given.
Button* CloseButton(Panel& p, Transform* on, Vector2 onSize, const std::string& id = "") {
    Ref<PopUp> popup(p.popup);
    // The centre lies 46 inside the corner on both axes. On a card of 920 by 1060 that is 414 and
    // 484, so the button, 130 by 136, hangs 19 over the right edge and 22 over the top. The size
    // passed in must be that of the object it is placed on, or the cross drifts off the corner.
    GameObject* go = Node("CloseButton", on, {onSize.x / 2 - 46, onSize.y / 2 - 46}, {130, 136});
    AddImage(go, "button_round_primary", Color::White(), true);
    AddImage(Node("Icon", go->transform(), {0, 5}, {70, 70}), "icon_close", Palette("text_light"));
    auto* b = go->AddComponent<Button>();
    b->onClick.AddListener([popup, id] {
        if (!popup) return;
        // Without an id the cross takes the same way as the popup's back action. Panels that must
        // tell a dismissal from an ordinary back, such as the bonus challenge and the two surprise
        // card pages, pass an id.
        if (id.empty())
            popup->BackButton();
        else
            popup->OnButtonPress(id);
    });
    return b;
}

// A round toggle (sound, music) whose own image shows its state; the panel swaps the sprite.
GameObject* Toggle(Panel& p, Transform* parent, const std::string& name, const std::string& id, Vector2 at,
                   const std::string& sprite, float size = 170) {
    Ref<PopUp> popup(p.popup);
    // The object is slightly taller than wide, 170 by 178.5 at the default size. It starts with
    // whatever sprite it is given, for the switches the "on" look; showing the stored setting is
    // left to the popup, which is handed the object and both sprite paths.
    GameObject* go = Node(name, parent, at, {size, size * 1.05f});
    Image* img = go->AddComponent<Image>();
    img->SetSprite(sprite);
    // Set by hand because this image is added as a bare component and not through AddImage, whose
    // last argument does the same for the other touchable images.
    img->raycastTarget = true;
    go->AddComponent<Button>()->onClick.AddListener([popup, id] {
        if (popup) popup->OnButtonPress(id);
    });
    return go;
}

// A plain round button made from Toggle, for actions that have no state. Toggle passes its sprite
// straight to SetSprite, hence the "sprites/" put in front here. The icon is scaled with the
// button: 88.4 on one of 170, 62.4 on one of 120.
GameObject* RoundIcon(Panel& p, Transform* parent, const std::string& name, const std::string& id, Vector2 at,
                      const std::string& icon, const std::string& sprite, float size = 170) {
    GameObject* go = Toggle(p, parent, name, id, at, "sprites/" + sprite, size);
    AddImage(Node("Icon", go->transform(), {0, 7}, {size * 0.52f, size * 0.52f}), icon, Palette("text_light"));
    return go;
}

// A soft glow and a picture: the hero of a panel's card.
GameObject* Hero(Transform* parent, const std::string& sprite, Vector2 at, float size, Color glow = Color::White()) {
    // The glow is created before the picture so that it is drawn behind it. It is 1.7 times as
    // large, 391 for a picture of 230, and only the picture is returned.
    GameObject* g = Node("Glow", parent, at, {size * 1.7f, size * 1.7f});
    AddImage(g, "glow", glow.WithAlpha(0.9f));
    GameObject* go = Node("Picture", parent, at, {size, size});
    AddImage(go, sprite);
    return go;
}

// A progress bar with its fill (left to right) and a label over it.
Image* ProgressBar(Transform* parent, const std::string& name, Vector2 at, Vector2 size, Text** label) {
    // The track holds the fill and, over it, the label; the order of creation is the drawing
    // order. The returned image is what a panel stores as ProgressFill, and its fillAmount runs
    // from 0 to 1.
    GameObject* track = Node(name, parent, at, size);
    AddImage(track, "progress_track");
    GameObject* fillGo = Fill("Fill", track->transform(), 6);
    Image* fill = AddImage(fillGo, "progress_fill");
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    // The bar starts empty, since the panels that use it start the fill with an event of the
    // opening clip.
    fill->fillAmount = 0;
    // The label is optional: pass null for a bare bar. It begins as "0%", and a panel that counts
    // something else overwrites it.
    if (label) {
        *label = Label(Node("Label", track->transform(), {0, 2}, size), "0%", size.y * 0.62f, Palette("text_light"), 0.16f);
        (*label)->wrap = false;
    }
    return fill;
}

// A coin, hint or answer icon with an amount to its right.
GameObject* Amount(Transform* parent, const std::string& name, const std::string& icon, Color iconTint, Vector2 at,
                   Text** text, float height = 110, const std::string& value = "0") {
    // The icon is centred 150 left of the middle and the left-aligned number runs from -80 to 220,
    // so numbers of different lengths start at the same place under each other. The number's size
    // follows the row: 66 for a height of 110.
    GameObject* row = Node(name, parent, at, {460, height});
    AddImage(Node("Icon", row->transform(), {-150, 0}, {height, height}), icon, iconTint);
    Text* t = Label(Node("Amount", row->transform(), {70, 2}, {300, height}), value, height * 0.6f, Palette("text_dark"));
    t->alignment = Text::HorizontalAlignment::Left;
    t->wrap = false;
    // The row is the return value and its number comes back through the pointer, which may be
    // null. A caller that passes one variable to several calls has to copy it out before the next
    // call replaces it.
    if (text) *text = t;
    return row;
}

// A little item badge on a coloured disc (the hint and answer items have white icons).
GameObject* ItemDisc(Transform* parent, const std::string& name, const std::string& icon, Vector2 at, float size) {
    // Callers often name the disc itself "Icon", so that looking up a row's "Icon" finds a disc
    // here and a plain picture elsewhere. The white symbol inside it is also called "Icon", one
    // level further down.
    GameObject* disc = Node(name, parent, at, {size, size});
    AddImage(disc, "circle", Palette("secondary_button"));
    AddImage(Node("Icon", disc->transform(), {0, 0}, {size * 0.66f, size * 0.66f}), icon, Palette("text_light"));
    return disc;
}

// The double-reward video button with its next amount ("+25") and the x2 marker.
Button* DoubleRewardButton(Panel& p, Transform* parent, Vector2 at, Vector2 size, Text** amount) {
    // Pill gets an empty caption and the text is set afterwards, because the label needs a
    // different place from the one Pill gives it. The press goes to the popup as "DoubleReward"; a
    // panel with its own handler must remove that listener first.
    Button* b = Pill(p, parent, "DoubleRewardButton", "", "DoubleReward", at, size, "button_pill_green", "icon_video");
    Transform* t = b->transform();
    Text* label = t->Find("Label")->gameObject()->GetComponent<Text>();
    label->SetText("Double");
    RectTransform* lr = label->gameObject()->rectTransform();
    // The label has to fit between the video icon and the amount chip. On a button of 720 by 180
    // the icon ends at -222, the label spans about -194 to 108 and the chip begins at 130.
    lr->SetSizeDelta({size.x * 0.42f, size.y});
    lr->SetAnchoredPosition({-size.x * 0.06f, 4});
    // The "+25" written into the chip is just a first text. The label comes back through the
    // pointer for the panel to fill, and the pointer is written without a test, so unlike with
    // ProgressBar and Amount it must not be null.
    GameObject* chip = Node("Amount", t, {size.x / 2 - 130, 4}, {200, size.y - 50});
    AddImage(chip, "button_pill", Palette("success_dark").WithAlpha(0.55f));
    AddImage(Node("Coin", chip->transform(), {-62, 0}, {64, 64}), "coin");
    *amount = Label(Node("Text", chip->transform(), {28, 2}, {130, size.y - 60}), "+25", 44, Palette("text_light"), 0.12f);
    (*amount)->wrap = false;
    (*amount)->autoSize = true;
    (*amount)->fontSizeMax = 44;
    (*amount)->fontSizeMin = 24;
    return b;
}

// In the double reward's place when no video can be shown: a cheer between two sparkles.
GameObject* ContinueNote(Transform* parent, Vector2 at) {
    GameObject* note = Node("ContinueImage", parent, at, {720, 150});
    AddImage(note, "button_pill", Palette("accent_light").WithAlpha(0.45f));
    Label(Node("Text", note->transform(), {0, 2}, {520, 120}), "Great job, keep going!", 46, Palette("accent_dark"))->wrap =
        false;
    for (float x : {-300.0f, 300.0f})
        AddImage(Node("Sparkle", note->transform(), {x, 0}, {64, 64}), "sparkle", Palette("accent"));
    // Starts hidden, because it is placed exactly where the double-reward button stands, for
    // instance at {0, -270} on the level-end card. Showing both at once would lay one over the
    // other.
    note->SetActive(false);
    return note;
}

// Starts the opening clip, so it has to be the builder's last step: by then the curves and events
// are in and every path they name has its object. It needs the Animator that Begin added.
void Finish(Panel& p) { p.root->GetComponent<Animator>()->Play("Open"); }

// ---------------------------------------------------------------- panels without rewards

void BuildPause(GameObject& root) {
    Panel p = Begin(root, GameState::PAUSED, "Paused", {kCardWidth, 1060});
    PopUp* u = p.popup;
    CloseButton(p, p.card, p.size);

    // The pills below pass {} as their position because the layout group places them, from top to
    // bottom in the order they are created. To reorder the menu, reorder the calls.
    GameObject* list = Node("MainButtons", p.card, {0, 190}, {640, 480});
    auto* v = list->AddComponent<VerticalLayoutGroup>();
    v->spacing = 30;
    v->childAlignment = TextAnchor::MiddleCenter;
    Pill(p, list->transform(), "ResumeButton", "Resume", "Resume", {}, {640, kButtonHeight + 10}, "button_pill_primary",
         "icon_play");
    Button* restart =
        Pill(p, list->transform(), "RestartButton", "Restart", "Restart", {}, {640, kButtonHeight}, "button_pill_secondary",
             "icon_restart");
    Pill(p, list->transform(), "SettingsButton", "Settings", "Settings", {}, {640, kButtonHeight}, "button_pill_green",
         "icon_settings");

    GameObject* row = Node("IconButtons", p.card, {0, -290}, {800, 190});
    auto* grid = row->AddComponent<GridLayoutGroup>();
    // The cells match the round buttons, 170 by about 178. Four of them with three gaps of 26 take
    // 758 of the row's 800, so a fifth button would need smaller cells or a wider row.
    grid->cellSize = {170, 178};
    grid->spacing = {26, 0};
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    grid->childAlignment = TextAnchor::MiddleCenter;
    RoundIcon(p, row->transform(), "HomeButton", "Home", {}, "icon_home", "button_round_secondary");
    GameObject* levels = RoundIcon(p, row->transform(), "LevelsButton", "Levels", {}, "icon_levels", "button_round_secondary");
    u->Sound = Toggle(p, row->transform(), "Sound", "Sound", {}, kSoundOn);
    u->Music = Toggle(p, row->transform(), "Music", "Music", {}, kMusicOn);
    // The captions must follow the order in which the four buttons were added to the grid.
    // \xC2\xB7 is a middle dot in UTF-8; the space after it also ends the escape, because a letter
    // from A to F or a digit directly behind \xB7 would be read as part of it.
    Body(p.card, "Hint", "Home  \xC2\xB7  Levels  \xC2\xB7  Sound  \xC2\xB7  Music", {0, -425}, {820, 60}, 36)
        ->color = Palette("text_muted");

    // The popup gets the objects themselves, not the Button components, so it can show or hide
    // them as a whole.
    u->levelSelection = levels;
    u->restartBtn = restart->gameObject();
    u->SoundEnable = kSoundOn;
    u->SoundDisable = kSoundOff;
    u->MusicEnable = kMusicOn;
    u->MusicDisable = kMusicOff;
    Finish(p);
}

// A settings row: a caption on the left and its switch on the right.
GameObject* SettingRow(Panel& p, const std::string& name, const std::string& caption, float y, float height = 140) {
    // The y is the row's centre. The caption takes the left part, from -370 to 130, and shrinks
    // from 50 to 28 rather than running on to a second line; the caller adds the control at the
    // right.
    GameObject* row = Node(name, p.card, {0, y}, {780, height});
    AddImage(row, "panel_rounded", Palette("panel_border").WithAlpha(0.22f));
    Text* t = Label(Node("Caption", row->transform(), {-120, 0}, {500, height - 30}), caption, 50, Palette("text_dark"));
    t->alignment = Text::HorizontalAlignment::Left;
    t->wrap = false;
    t->autoSize = true;
    t->fontSizeMax = 50;
    t->fontSizeMin = 28;
    return row;
}

// The switches (analytics and the reading settings): their own image shows the state; the panel swaps the sprite.
const char* kSwitchOn = "sprites/switch_on";
const char* kSwitchOff = "sprites/switch_off";

GameObject* Switch(Panel& p, const std::string& rowName, const std::string& caption, const std::string& id, float y) {
    // The id serves both as the object's name and as the press sent to the popup.
    GameObject* go = Toggle(p, SettingRow(p, rowName, caption, y)->transform(), id, id, {265, 0}, kSwitchOn, 220);
    // Toggle makes a nearly square object, here 220 by 231. The switch picture is a wide one, and
    // left at that height it would stand out above and below its row, which is 140 high.
    go->rectTransform()->SetSizeDelta({220, 124});
    return go;
}

void BuildSettings(GameObject& root) {
    // Rows of one group lie 150 apart, which leaves 10 between rows 140 high. From analytics at
    // 340 to text size at 170 the step is 170, so the reading settings are set off by a gap of 30.
    // A new row means moving everything beneath it by hand.
    Panel p = Begin(root, GameState::SETTINGS, "Settings", {kCardWidth, 1720});
    PopUp* u = p.popup;
    CloseButton(p, p.card, p.size);
    u->Music = Toggle(p, SettingRow(p, "MusicRow", "Music", 640)->transform(), "Music", "Music", {290, 0}, kMusicOn, 120);
    u->Sound = Toggle(p, SettingRow(p, "SoundRow", "Sound", 490)->transform(), "Sound", "Sound", {290, 0}, kSoundOn, 120);
    u->Analytics = Switch(p, "AnalyticsRow", "Analytics", "Analytics", 340);
    // Reading and seeing.
    GameObject* size = SettingRow(p, "TextSizeRow", "Text size", 170);
    // The setting has more than two values, so it is a pill whose caption shows the current one.
    // "Normal" is the first text, and the label is handed to the popup below so that it can be
    // changed.
    Button* sizeButton = Pill(p, size->transform(), "TextSize", "Normal", "TextSize", {220, 0}, {300, 124},
                              "button_pill_secondary");
    u->textSizeTxt = sizeButton->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    u->HighContrast = Switch(p, "HighContrastRow", "High contrast", "HighContrast", 20);
    u->ReducedMotion = Switch(p, "ReducedMotionRow", "Reduced motion", "ReducedMotion", -130);
    u->ShapeFeedback = Switch(p, "ShapeFeedbackRow", "Shapes for words", "ShapeFeedback", -280);
    // The portable save, in the data folder's "Saves" folder.
    Pill(p, p.card, "ExportButton", "Export Save", "ExportSave", {-195, -450}, {380, kButtonHeight - 30},
         "button_pill_green");
    Pill(p, p.card, "ImportButton", "Import Save", "ImportSave", {195, -450}, {380, kButtonHeight - 30},
         "button_pill_green");
    // The ids are plain strings and the compiler cannot check them. They have to stay exactly as
    // they are, lower case here and capital in "Policy" beside it, while the captions can be
    // reworded freely.
    Pill(p, p.card, "RateButton", "Rate Us", "feedback", {-195, -610}, {380, kButtonHeight - 30}, "button_pill_primary",
         "icon_star");
    Pill(p, p.card, "PolicyButton", "Privacy", "Policy", {195, -610}, {380, kButtonHeight - 30},
         "button_pill_secondary", "icon_info");
    // The version is read once, when the panel is built, and the text object is also given to the
    // popup.
    u->versionText =
        Label(Node("Version", p.card, {0, -760}, {700, 60}), "Version " + Application::version(), 36, Palette("text_muted"));
    u->SoundEnable = kSoundOn;
    u->SoundDisable = kSoundOff;
    u->MusicEnable = kMusicOn;
    u->MusicDisable = kMusicOff;
    u->AnalyticsEnable = kSwitchOn;
    u->AnalyticsDisable = kSwitchOff;
    Finish(p);
}

void BuildEnjoying(GameObject& root) {
    // There are three ways out, and they stay distinct: "Yes!" sends "Enjoying", "Not really"
    // sends "EnjoyingClose", and the cross takes the popup's back action.
    Panel p = Begin(root, GameState::ENJOYING, "Having Fun?", {kCardWidth, 1000});
    CloseButton(p, p.card, p.size);
    Hero(p.card, "star_gold", {0, 210}, 230, Palette("accent_light"));
    Body(p.card, "Question", "Are you having fun\nfinding the words?", {0, -20}, {800, 170}, 54);
    Pill(p, p.card, "YesButton", "Yes!", "Enjoying", {0, -200}, {640, kButtonHeight}, "button_pill_green", "icon_check");
    Pill(p, p.card, "NoButton", "Not really", "EnjoyingClose", {0, -385}, {640, kButtonHeight - 20},
         "button_pill_secondary");
    Finish(p);
}

void BuildRateUs(GameObject& root) {
    Panel p = Begin(root, GameState::RATEUS, "Rate Us", {kCardWidth, 1060});
    CloseButton(p, p.card, p.size);
    for (int i = 0; i < 5; ++i) {
        // Raises the stars into a shallow arch: 0, 14, 30, 14 and 0 from left to right. They stand
        // 150 apart from -300 to 300 and are 140 wide, so 10 remain between neighbours.
        const float lift = (i == 2) ? 30.0f : (i == 1 || i == 3) ? 14.0f : 0.0f;
        AddImage(Node("Star" + std::to_string(i + 1), p.card, {-300.0f + i * 150, 250 + lift}, {140, 140}), "star_gold");
    }
    Body(p.card, "Message", "Like Wordloom? A quick rating\nhelps us make more puzzles.\nThank you!", {0, 30},
         {820, 230}, 48);
    Pill(p, p.card, "RateButton", "Rate Now", "ReviewConfirm", {0, -200}, {640, kButtonHeight}, "button_pill_primary",
         "icon_star");
    Pill(p, p.card, "LaterButton", "Later", "ReviewLater", {0, -390}, {640, kButtonHeight - 20},
         "button_pill_secondary");
    Finish(p);
}

// Free coins for a video: after leaving the store without a purchase.
void BuildFreeCoins(GameObject& root) {
    Panel p = Begin(root, GameState::FREECOINSAFTERSTORE, "Free Coins", {kCardWidth, 1040});
    CloseButton(p, p.card, p.size);
    Hero(p.card, "coin", {0, 220}, 220, Palette("accent_light"));
    // The two smaller coins are added after the hero and so lie in front of it, making a little
    // pile.
    AddImage(Node("Coin2", p.card, {-130, 160}, {120, 120}), "coin");
    AddImage(Node("Coin3", p.card, {135, 170}, {110, 110}), "coin");
    // The amount comes from the same constant on every build, so the promise in the text changes
    // with it. It is put between colour tags, which the text reads as markup; the tags must stay
    // balanced when the sentence is reworded.
    Body(p.card, "Message",
         "Watch a short video and get\n<color=#e0941c>" + std::to_string(Constants::coinReward_FreeCoins()) +
             " coins</color> for free!",
         {0, -30}, {820, 170}, 52);
    Pill(p, p.card, "WatchButton", "Watch Video", "WatchVideoOnStoreClose", {0, -250}, {680, kButtonHeight + 10},
         "button_pill_green", "icon_video");
    Body(p.card, "Note", "No, thanks: tap the cross", {0, -400}, {700, 60}, 34)->color = Palette("text_muted");
    Finish(p);
}

void BuildNoAds(GameObject& root) {
    Panel p = Begin(root, GameState::NO_ADS_AVAILABLE, "No Video", {kCardWidth, 900});
    // This has to come after Begin, which has just given the canvas the common order.
    root.GetComponent<Canvas>()->sortingOrder = kPanelOrder + 50;  // over the panel whose video it answers
    CloseButton(p, p.card, p.size);
    GameObject* disc = Node("Picture", p.card, {0, 170}, {220, 220});
    AddImage(disc, "circle", Palette("disabled_button"));
    AddImage(Node("Icon", disc->transform(), {0, 0}, {140, 140}), "icon_video", Palette("text_light"));
    Body(p.card, "Message", "No video is ready right now.\nPlease try again in a little while.", {0, -70}, {820, 160},
         48);
    // This sends "Close" by name, while the cross above goes through the back action.
    Pill(p, p.card, "OkButton", "OK", "Close", {0, -270}, {520, kButtonHeight}, "button_pill_primary");
    Finish(p);
}

void BuildShare(GameObject& root) {
    Panel p = Begin(root, GameState::SHARE, "Share", {kCardWidth, 1080});
    CloseButton(p, p.card, p.size);
    GameObject* disc = Node("Picture", p.card, {0, 280}, {200, 200});
    AddImage(disc, "circle", Palette("secondary_button"));
    AddImage(Node("Icon", disc->transform(), {0, 0}, {120, 120}), "icon_share", Palette("text_light"));
    Body(p.card, "Message", "Tell your friends about Wordloom!", {0, 110}, {820, 90}, 48);
    // Each network is its own id on the same popup. The three pills are 160 high and 175 apart,
    // leaving 15 between them.
    Pill(p, p.card, "FacebookButton", "Facebook", "Share_Facebook", {0, -60}, {640, kButtonHeight - 10},
         "button_pill_secondary");
    Pill(p, p.card, "TwitterButton", "Twitter", "Share_Twitter", {0, -235}, {640, kButtonHeight - 10},
         "button_pill_secondary");
    Pill(p, p.card, "MoreButton", "More...", "Share_More", {0, -410}, {640, kButtonHeight - 10}, "button_pill_primary",
         "icon_share");
    Finish(p);
}

void BuildInGameChallenge(GameObject& root) {
    Panel p = Begin(root, GameState::INGAMECHALLENGE, "Bonus Challenge", {kCardWidth, 1120});
    PopUp* u = p.popup;
    // The cross sends its own id here, so leaving the offer can be handled differently from going
    // back.
    CloseButton(p, p.card, p.size, "InGameChallengeClose");
    GameObject* disc = Node("Picture", p.card, {0, 270}, {230, 230});
    AddImage(Node("Glow", p.card, {0, 270}, {380, 380}), "glow", Palette("accent_light"));
    AddImage(disc, "circle", Palette("accent"));
    AddImage(Node("Icon", disc->transform(), {0, 0}, {150, 150}), "icon_trophy", Palette("text_light"));
    Body(p.card, "Message",
         "Solve a bonus crossword\nand win <color=#e0941c>" +
             std::to_string(Constants::coinReward_OnInGameChallengeComplete()) + " coins</color>!",
         {0, 40}, {820, 170}, 50);

    // The free offer and the video offer are two groups at the same place, and one at a time
    // should be visible. The panel is built with the free one showing; both are handed to the
    // popup, and their buttons send different ids, one to play at once and one to watch first.
    GameObject* free = Node("FreePlayGroup", p.card, {0, -230}, {800, 300});
    Pill(p, free->transform(), "PlayButton", "Play Free", "InGameChallengePlay", {0, 30}, {660, kButtonHeight + 10},
         "button_pill_green", "icon_play");
    Body(free->transform(), "Note", "Your first challenge is on us", {0, -110}, {760, 60}, 36)->color =
        Palette("text_muted");
    GameObject* video = Node("RewardedVideoGroup", p.card, {0, -230}, {800, 300});
    Pill(p, video->transform(), "WatchButton", "Watch & Play", "InGameChallengeWatchVideo", {0, 30},
         {660, kButtonHeight + 10}, "button_pill_green", "icon_video");
    Body(video->transform(), "Note", "Watch a short video to play", {0, -110}, {760, 60}, 36)->color =
        Palette("text_muted");
    video->SetActive(false);
    u->FreePlayGroup = free;
    u->RewardedVideoGroup = video;
    Finish(p);
}

// ---------------------------------------------------------------- reward panels

// The three stars over the level-end card, popping in one after the other.
void Stars(Panel& p, float y) {
    // The outer stars are smaller, 40 lower than the middle one and tilted outwards by 14 degrees.
    // With y at 440 on the level-end card the middle star reaches up to 560, just short of the
    // ribbon's lower edge at 572.
    const Vector2 at[3] = {{-230, y - 30}, {0, y + 10}, {230, y - 30}};
    const float size[3] = {170, 220, 170};
    const float tilt[3] = {14, 0, -14};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Star" + std::to_string(i + 1);
        GameObject* star = Node(name, p.card, at[i], {size[i], size[i]});
        star->transform()->SetLocalEulerZ(tilt[i]);
        AddImage(star, "star_gold");
        // Stars start inactive, so the curve below does not show them by itself; something has to
        // activate them first. They go into the popup's list from left to right, which makes the
        // index the star's position.
        star->SetActive(false);
        p.popup->stars.push_back(star);
        // The stars start 0.12 seconds apart, at 0.35, 0.47 and 0.59, and each takes 0.3 seconds,
        // so the last is full size at 0.89. The middle key with a scale of 0 holds a star back
        // until its turn; without it the growth would begin at time 0. This must run before
        // Finish, as it writes to the opening clip.
        const float t0 = kOpenTime + 0.12f * i;
        p.open->AddScale("Card/" + name, {{0, 0}, {t0, 0, Ease::OutBack}, {t0 + 0.3f, 1}});
    }
}

// The step and chapter panels.
void BuildLevelEnd(GameObject& root, bool chapter) {
    // One builder for two panels. The flag picks the state, the title and the line under the
    // stars; the progress bar, reward and buttons are the same. The chapter panel has no level
    // badge, so its levelNumberTxt is left unset.
    Panel p = Begin(root, chapter ? GameState::LEVELCOMPLETE : GameState::WORDCOMPLETE,
                    chapter ? "Chapter Complete!" : "Well Done!", {kCardWidth, 1300}, -40);
    PopUp* u = p.popup;
    Stars(p, 440);

    if (chapter) {
        Body(p.card, "Caption", "You finished the chapter!", {0, 270}, {800, 80}, 50);
    } else {
        GameObject* badge = Node("LevelBadge", p.card, {0, 270}, {360, 110});
        AddImage(badge, "button_pill", Palette("secondary_button"));
        u->levelNumberTxt = Label(Node("LevelNumber", badge->transform(), {0, 2}, {340, 100}), "LVL : 1", 54,
                                  Palette("text_light"), 0.12f);
    }

    Body(p.card, "ProgressCaption", "Chapter progress", {0, 160}, {760, 60}, 38)->color = Palette("text_muted");
    Text* percent = nullptr;
    u->ProgressFill = ProgressBar(p.card, "Progress", {0, 95}, {700, 76}, &percent);
    // On this panel coinsTxt is the percentage on the progress bar, not a number of coins; the
    // coins won are in completionrewardText. Code that writes to coinsTxt has to know which panel
    // it is on.
    u->coinsTxt = percent;

    GameObject* reward = Node("Reward", p.card, {0, -70}, {560, 140});
    AddImage(reward, "button_pill", Palette("accent_light").WithAlpha(0.75f));
    GameObject* coin = Node("Coin", reward->transform(), {-150, 0}, {120, 120});
    AddImage(coin, "coin");
    u->completionrewardText = Label(Node("Amount", reward->transform(), {60, 2}, {300, 120}), "+0", 72,
                                    Palette("accent_dark"), 0);
    u->completionrewardText->wrap = false;
    // The won coins fly from the coin picture on the card to the point at the top of the screen.
    // Both are passed as transforms, so the start can be taken from wherever the card stands when
    // they set off.
    u->coinStartPosition = coin->transform();
    u->coinEndPosition = CoinTarget(root.transform());

    Text* next = nullptr;
    u->doubleRewardBtn = DoubleRewardButton(p, p.card, {0, -270}, {720, kButtonHeight + 10}, &next)->gameObject();
    u->doubleRewardText = next;
    u->ContinueImage = ContinueNote(p.card, {0, -270});
    // Next and Home occupy the same place and are swapped by activating one and hiding the other.
    // The panel is built with Next showing.
    u->nextBtn = Pill(p, p.card, "NextButton", "Next", "Next", {0, -470}, {560, kButtonHeight}, "button_pill_primary",
                      "icon_play")->gameObject();
    u->homeBtn = Pill(p, p.card, "HomeButton", "Home", "Home", {0, -470}, {560, kButtonHeight}, "button_pill_secondary",
                      "icon_home")->gameObject();
    u->homeBtn->SetActive(false);

    // The fill starts once the card has landed; the won coins fly a moment later.
    p.open->AddEvent(kOpenTime + 0.2f, "OnEnableProgressFill");
    // The fill event comes at 0.55 seconds and this one at 0.65. The events are matched by name at
    // run time, so the strings have to agree with the receiving methods exactly.
    p.open->AddEvent(kOpenTime + 0.3f, "PlayCoinEffectonLevelEnd");
    Finish(p);
}

void BuildChallengeComplete(GameObject& root) {
    // This panel is built without a corner cross. Its Continue button sends
    // "ChallengeCompleteNext" rather than the level end's "Next", so the two endings can lead to
    // different places.
    Panel p = Begin(root, GameState::DAILYCHALLENGECOMPLETE, "Challenge Complete!", {kCardWidth, 1200});
    PopUp* u = p.popup;
    GameObject* disc = Node("Picture", p.card, {0, 280}, {230, 230});
    AddImage(Node("Glow", p.card, {0, 280}, {400, 400}), "glow", Palette("accent_light"));
    AddImage(disc, "circle", Palette("accent"));
    AddImage(Node("Icon", disc->transform(), {0, 0}, {150, 150}), "icon_trophy", Palette("text_light"));
    Body(p.card, "Caption", "Puzzle solved! Your reward:", {0, 110}, {800, 70}, 44)->color = Palette("text_muted");

    GameObject* reward = Node("Reward", p.card, {0, -20}, {640, 140});
    AddImage(reward, "button_pill", Palette("accent_light").WithAlpha(0.75f));
    GameObject* coin = Node("Coin", reward->transform(), {-210, 0}, {120, 120});
    AddImage(coin, "coin");
    u->completionrewardText =
        Label(Node("Amount", reward->transform(), {50, 2}, {420, 120}), "0 Coins", 64, Palette("accent_dark"), 0);
    u->completionrewardText->wrap = false;
    // The text here carries the word as well as the number, so it gets a wider box than the level
    // end's bare amount and may shrink from 64 when the number is long.
    u->completionrewardText->autoSize = true;
    u->completionrewardText->fontSizeMax = 64;
    u->coinStartPosition = coin->transform();
    u->coinEndPosition = CoinTarget(root.transform());

    Text* next = nullptr;
    u->doubleRewardBtn = DoubleRewardButton(p, p.card, {0, -220}, {720, kButtonHeight + 10}, &next)->gameObject();
    u->doubleRewardText = next;
    u->ContinueImage = ContinueNote(p.card, {0, -220});
    u->nextBtn = Pill(p, p.card, "NextButton", "Continue", "ChallengeCompleteNext", {0, -420}, {600, kButtonHeight},
                      "button_pill_primary", "icon_play")->gameObject();
    Finish(p);
}

void BuildBonusWords(GameObject& root) {
    Panel p = Begin(root, GameState::BONUSWORD, "Bonus Words", {kCardWidth, 1240});
    // Several popup fields are borrowed on this panel for things their names do not say:
    // answersTxt is the count on the bar, Music the note of encouragement and Sound the collect
    // button. Keep that in mind before touching code that handles those fields for all panels.
    PopUp* u = p.popup;
    CloseButton(p, p.card, p.size);
    Hero(p.card, "star_gold", {0, 410}, 170, Palette("accent_light"));
    Body(p.card, "Message", "Find extra words that are not\nin the rows to earn coins.", {0, 245}, {820, 140}, 44);
    // The words found so far, so the player sees what counted.
    GameObject* found = Node("FoundWords", p.card, {0, 105}, {820, 150});
    AddImage(found, "panel_rounded", Palette("accent_light").WithAlpha(0.35f));
    // The plain list of words and the row of chips cover the same area, so they are alternatives.
    // The text shrinks from 40 to stay inside the box as the list grows.
    u->bonusWordsTxt = Body(found->transform(), "Words", "", {0, 0}, {780, 140}, 40);
    u->bonusWordsTxt->autoSize = true;
    u->bonusWordsTxt->fontSizeMax = 40;
    // Each word found is a chip that opens its meaning; the text above stands in when there are more words.
    GameObject* chips = Node("WordButtons", found->transform(), {0, 0}, {800, 140});
    auto* grid = chips->AddComponent<GridLayoutGroup>();
    // One row of thumb-sized chips: as many as the usual four words towards a reward.
    grid->cellSize = {190, 120};
    // Four chips of 190 and three gaps of 12 come to 796, just inside the 800 of the row. A fifth
    // chip would not fit without smaller cells.
    grid->spacing = {12, 0};
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    grid->childAlignment = TextAnchor::MiddleCenter;
    for (int i = 0; i < 4; ++i) {
        // The button is made without a handler, because the handler needs a Ref to the button
        // itself, and that exists only after AddButton has returned.
        Button* chip = AddButton(chips->transform(), "Word" + std::to_string(i + 1), "", {}, {190, 120},
                                 "button_pill_secondary", nullptr);
        Ref<Button> self(chip);
        // The word is read from the chip's own label at the moment of the press. The chips can
        // therefore be refilled with other words without touching their listeners.
        chip->onClick.AddListener([self] {
            if (!self) return;
            if (auto* label = self->transform()->Find("Label")) DefinitionCard::Open(label->gameObject()->GetComponent<Text>()->text());
        });
        Text* label = chip->transform()->Find("Label")->gameObject()->GetComponent<Text>();
        label->fontSize = 40;
        label->wrap = false;
        label->autoSize = true;
        label->fontSizeMax = 40;
        label->fontSizeMin = 22;
        u->bonusWordButtons.push_back(chip);
        // Chips start empty and hidden and are kept in the popup's list from left to right, ready
        // to be filled and shown as words are found.
        chip->gameObject()->SetActive(false);
    }

    Text* count = nullptr;
    u->ProgressFill = ProgressBar(p.card, "Progress", {0, -15}, {700, 86}, &count);
    u->answersTxt = count;
    // Replaces the bar's first "0%", because this bar counts words towards the next reward rather
    // than a share of something.
    count->SetText("0/4");

    GameObject* reward = Node("Reward", p.card, {0, -135}, {560, 120});
    AddImage(reward, "button_pill", Palette("accent_light").WithAlpha(0.75f));
    AddImage(Node("Coin", reward->transform(), {-190, 0}, {100, 100}), "coin");
    u->coinsTxt = Label(Node("Amount", reward->transform(), {40, 2}, {400, 100}), "25 COINS", 52, Palette("accent_dark"));
    u->coinsTxt->wrap = false;
    u->coinsTxt->autoSize = true;
    u->coinsTxt->fontSizeMax = 52;
    // Finds the coin by the name given to it a few lines above; the node was not kept in a
    // variable, so the two names must agree.
    u->coinStartPosition = reward->transform()->Find("Coin");
    u->coinEndPosition = CoinTarget(root.transform());

    // Below the target a line of encouragement; at the target the collect button. Shown once the fill ends.
    GameObject* status = Node("Status", p.card, {0, -305}, {800, 200});
    // The note and the collect button share the middle of the status area and are meant to take
    // turns.
    GameObject* ahead = Node("KeepGoing", status->transform(), {0, 0}, {800, 200});
    Body(ahead->transform(), "Text", "Keep finding words\nto fill the bar!", {0, 0}, {800, 160}, 46)->color =
        Palette("text_muted");
    Ref<PopUp> popup(p.popup);
    // Collect leaves by the same back action as the corner cross, so both ways of closing this
    // panel run the same popup code.
    Button* collect = AddButton(status->transform(), "Collect", "Collect", {0, 0}, {600, kButtonHeight},
                                "button_pill_green", [popup] {
                                    if (popup) popup->BackButton();
                                });
    // These two fields hold sound and music toggles on the pause and settings panels. Here they
    // hold the note and the button, which the popup can then switch through fields it already has.
    u->Music = ahead;
    u->Sound = collect->gameObject();

    Text* next = nullptr;
    u->doubleRewardBtn = DoubleRewardButton(p, p.card, {0, -485}, {720, kButtonHeight}, &next)->gameObject();
    u->doubleRewardText = next;
    // Hidden from the start, unlike on the level-end and challenge panels, so it has to be
    // activated before it can be offered.
    u->doubleRewardBtn->SetActive(false);
    p.open->AddEvent(kOpenTime + 0.15f, "OnEnableProgressFill");
    Finish(p);
}

// A face-down surprise card: the card back with a question mark.
GameObject* CardBack(Panel& p, Transform* parent, const std::string& name, Vector2 at, Vector2 size, bool button) {
    // The flag decides two things together: whether the picture takes touches and whether it gets
    // a listener. All clickable cards send the same id, so the popup is told that a card was
    // picked but not which one.
    GameObject* card = Node(name, parent, at, size);
    AddImage(card, "card_back", Color::White(), button);
    if (button) {
        Ref<PopUp> popup(p.popup);
        card->AddComponent<Button>()->onClick.AddListener([popup] {
            if (popup) popup->OnButtonPress("SelectSurpriseCard");
        });
    }
    return card;
}

void BuildSurpriseCard(GameObject& root) {
    // The panel has three pages that fill the same card: pick, chosen and prize. Only the first is
    // active when built; the popup receives all three and moves on by hiding one and showing the
    // next, so the pages do not know about each other.
    Panel p = Begin(root, GameState::SELECTCARD, "Surprise!", {kCardWidth, 1300});
    PopUp* u = p.popup;
    Ref<PopUp> popup(p.popup);

    // 1. Pick a card.
    GameObject* select = Fill("SelectCardPanel", p.card);
    // The first two pages have a cross each, with different ids, so it is known at which step the
    // player gave up. The prize page has none: its way out is the Claim button.
    CloseButton(p, select->transform(), p.size, "CloseSurpriseCardPanel1");
    Body(select->transform(), "Message", "Pick a card to find\nyour surprise gift!", {0, 420}, {820, 150}, 50);
    GameObject* cards = Node("Cards", select->transform(), {0, 20}, {860, 560});
    const char* looks[3] = {"card_back", "card_back_blue", "card_back_green"};
    for (int i = 0; i < 3; ++i) {
        // The three looks of the deck; the panel shows one of them, as a fan of three cards.
        GameObject* fan = Node(std::string("Deck") + std::to_string(i + 1), cards->transform(), {0, 0}, {860, 560});
        for (int c = 0; c < 3; ++c) {
            // The cards stand at -270, 0 and 270, are 250 wide and leave 20 between them. The
            // middle one is 20 higher and the outer ones turn 8 degrees each way, which gives the
            // fan.
            GameObject* card = CardBack(p, fan->transform(), "Card" + std::to_string(c + 1), {-270.0f + c * 270, c == 1 ? 20.0f : 0.0f},
                                        {250, 360}, true);
            // CardBack always draws the first look, so the sprite is replaced here with the one
            // belonging to this deck.
            card->GetComponent<Image>()->SetSprite(std::string("sprites/") + looks[i]);
            card->transform()->SetLocalEulerZ(c == 0 ? 8.0f : c == 2 ? -8.0f : 0.0f);
            // Each card waits at -900 and then slides up: the three start at 0.35, 0.45 and 0.55
            // seconds and land 0.35 seconds later. The last key must equal the card's resting
            // height, 20 for the middle and 0 for the others, or the fan would settle differently.
            // Hidden decks get their curves too, so whichever is shown slides in.
            p.open->AddCurve("Card/SelectCardPanel/Cards/" + std::string(fan->name()) + "/" + card->name(),
                             AnimProperty::PositionY,
                             {{0, -900}, {kOpenTime + 0.1f * c, -900, Ease::OutBack},
                              {kOpenTime + 0.1f * c + 0.35f, c == 1 ? 20.0f : 0.0f}});
        }
        // The first deck is visible until another one is chosen from the popup's list.
        fan->SetActive(i == 0);
        u->cardsToSelect.push_back(fan);
    }
    Body(select->transform(), "Note", "Tap a card", {0, -330}, {700, 60}, 38)->color = Palette("text_muted");

    // 2. The chosen card, still face down: a video turns it over.
    GameObject* chosen = Fill("CardSelectedPanel", p.card);
    CloseButton(p, chosen->transform(), p.size, "CloseSurpriseCardPanel2");
    Body(chosen->transform(), "Message", "Watch a short video\nto turn your card over!", {0, 420}, {820, 150}, 50);
    AddImage(Node("Glow", chosen->transform(), {0, 40}, {620, 620}), "glow", Palette("accent_light"));
    // Built without the button flag: on this page the card is a picture, and the Reveal button
    // does the work.
    CardBack(p, chosen->transform(), "Card", {0, 40}, {320, 460}, false);
    Pill(p, chosen->transform(), "RevealButton", "Reveal", "WatchVideoToShowCard", {0, -360}, {620, kButtonHeight + 10},
         "button_pill_green", "icon_video");
    chosen->SetActive(false);

    // 3. The card face up with the prize.
    GameObject* reward = Fill("SelectedCardRewardPanel", p.card);
    Body(reward->transform(), "Message", "You found a gift!", {0, 450}, {820, 90}, 54);
    AddImage(Node("Glow", reward->transform(), {0, 60}, {680, 680}), "glow", Palette("accent_light"));
    GameObject* face = Node("CardFace", reward->transform(), {0, 60}, {340, 480});
    AddImage(face, "card_front");
    // Builds one possible prize on the card's face. All three rows lie on the same spot and start
    // hidden, so revealing a prize means activating exactly one of them. The amount's text is
    // returned through the pointer, while the row itself is needed just for the coins.
    auto prize = [&](const std::string& name, const std::string& icon, bool disc, Text** text) {
        GameObject* row = Node(name, face->transform(), {0, 0}, {320, 460});
        if (disc)
            ItemDisc(row->transform(), "Icon", icon, {0, 60}, 170);
        else
            AddImage(Node("Icon", row->transform(), {0, 60}, {180, 180}), icon);
        *text = Label(Node("Amount", row->transform(), {0, -120}, {300, 110}), "0", 80, Palette("accent_dark"));
        (*text)->wrap = false;
        row->SetActive(false);
        return row;
    };
    Text* coinsText = nullptr;
    Text* hintsText = nullptr;
    Text* answersText = nullptr;
    GameObject* coinRow = prize("Coins", "coin", false, &coinsText);
    prize("Hints", "icon_answer", true, &hintsText);
    prize("Answers", "icon_auto_answer", true, &answersText);
    u->coinsTxt = coinsText;
    u->hintsTxt = hintsText;
    u->answersTxt = answersText;
    Pill(p, reward->transform(), "ClaimButton", "Claim", "ClaimCardReward", {0, -360}, {560, kButtonHeight},
         "button_pill_green", "icon_check");
    reward->SetActive(false);
    // The row is still hidden at this point, but its children exist and can be found. Naming the
    // child "Icon" in the helper above is what makes this lookup work.
    u->coinStartPosition = coinRow->transform()->Find("Icon");
    u->coinEndPosition = CoinTarget(root.transform());

    u->SelectCardPanel = select;
    u->CardSelectedPanel = chosen;
    u->SelectedCardRewardPanel = reward;
    // The first sound is timed to the moment the first card starts to slide. The second comes at
    // 0.90 seconds, which is when the third card lands (0.55 plus 0.35); retiming the slide means
    // retiming this as well.
    p.open->AddEvent(kOpenTime, "PlayCardsSlideSoundEffect");
    p.open->AddEvent(kOpenTime + 0.55f, "PlayCardsShowSoundEffect");
    Finish(p);
}

void BuildSpecialOffer(GameObject& root) {
    Panel p = Begin(root, GameState::SPECIALOFFER, "Special Offer", {kCardWidth, 1360});
    PopUp* u = p.popup;
    CloseButton(p, p.card, p.size);
    GameObject* banner = Node("Banner", p.card, {0, 400}, {780, 320});
    // The banner image is kept so that the picture can follow the offer; "offer_starter" is what
    // it shows until then.
    u->bannerImg = AddImage(banner, "offer_starter");

    GameObject* items = Node("Items", p.card, {0, 90}, {780, 260});
    AddImage(items, "panel_rounded", Palette("panel_border").WithAlpha(0.22f));
    Text* t = nullptr;
    u->coins = Amount(items->transform(), "Coins", "coin", Color::White(), {-10, 80}, &t, 96, "0");
    u->coinsTxt = t;
    GameObject* hints = Node("Hints", items->transform(), {-180, -60}, {340, 110});
    ItemDisc(hints->transform(), "Icon", "icon_auto_answer", {-100, 0}, 96);
    u->hintsTxt = Label(Node("Amount", hints->transform(), {50, 2}, {180, 100}), "x0", 56, Palette("text_dark"));
    u->hintsTxt->alignment = Text::HorizontalAlignment::Left;
    u->hints = hints;
    GameObject* answers = Node("Answers", items->transform(), {180, -60}, {340, 110});
    ItemDisc(answers->transform(), "Icon", "icon_answer", {-100, 0}, 96);
    u->answersTxt = Label(Node("Amount", answers->transform(), {50, 2}, {180, 100}), "x0", 56, Palette("text_dark"));
    u->answersTxt->alignment = Text::HorizontalAlignment::Left;
    u->answers = answers;
    // All rows start hidden, so that an offer can show just the kinds of item it has. The popup's
    // field is a Ref, and Get turns it into the plain pointer that the list needs to have one
    // element type.
    for (GameObject* row : {u->coins.Get(), hints, answers}) row->SetActive(false);

    // The old price struck through, the new one large.
    GameObject* old = Node("OldPrice", p.card, {-200, -120}, {300, 90});
    u->oldPrice = Label(old, "$ 0", 52, Palette("text_muted"));
    // The strike is a thin bar laid across the old price and tilted by 8 degrees. Being a child of
    // the price it moves and hides with it, but its length is fixed and does not follow the text.
    AddImage(Node("Strike", old->transform(), {0, 0}, {150, 8}), "", Palette("warning"))->transform()->SetLocalEulerZ(-8);
    u->newPrice = Label(Node("NewPrice", p.card, {140, -120}, {360, 110}), "$ 0", 80, Palette("warning_dark"));
    // The offer card in the store sends the same id, so both buy buttons end in the same popup
    // code.
    Pill(p, p.card, "BuyButton", "Buy Now", "PurchaseOffer", {0, -320}, {640, kButtonHeight + 10}, "button_pill_green",
         "icon_store");
    GameObject* timer = Node("Timer", p.card, {0, -510}, {640, 90});
    AddImage(timer, "button_pill", Palette("overlay_dim").WithAlpha(0.7f));
    u->timerTxt = Label(Node("Text", timer->transform(), {0, 2}, {600, 80}), "EXPIRES IN 24:00:00", 40,
                        Palette("text_light"));
    u->timerTxt->wrap = false;
    Finish(p);
}


// ---------------------------------------------------------------- store and purchases

// A full-screen panel's opening: the named children fade in and rise a little.
void FadeIn(GameObject& root, std::vector<std::string> parts) {
    // For a panel that has no card and does not go through Begin. It makes its own clip and
    // Animator and plays at once, so it has to be called after everything is built, and Finish
    // must not be added.
    auto open = std::make_shared<AnimationClip>("Open");
    for (const std::string& part : parts) {
        // The names are direct lookups from the root and are used unchecked: a part that does not
        // exist at this point crashes the build.
        Transform* t = root.transform()->Find(part);
        t->gameObject()->AddComponent<CanvasGroup>();
        // The resting height is read from the layout as it is now, so a part must have its final
        // position and anchors before this runs. The store's "Items" lie at -1090 and so rise from
        // -1150.
        const float y = t->AsRect()->anchoredPosition().y;
        open->AddCurve(part, AnimProperty::Alpha, {{0, 0, Ease::OutQuad}, {0.25f, 1}});
        open->AddCurve(part, AnimProperty::PositionY, {{0, y - 60, Ease::OutCubic}, {kOpenTime, y}});
    }
    auto* animator = root.AddComponent<Animator>();
    animator->AddState("Open", open);
    root.AddComponent<PanelAnimationEvents>();
    animator->Play("Open");
}

// A counter of the store's header: an icon on a pill, the number beside it.
Text* Counter(Transform* parent, const std::string& name, const std::string& icon, bool disc, float x) {
    // The icon is named "Icon" whichever kind it is, a disc or a plain picture. The store finds
    // the coin's place for its flying coins through that name.
    GameObject* pill = Node(name, parent, {x, 0}, {300, 100});
    AddImage(pill, "button_pill", Palette("overlay_dim").WithAlpha(0.35f));
    if (disc)
        ItemDisc(pill->transform(), "Icon", icon, {-110, 0}, 90);
    else
        AddImage(Node("Icon", pill->transform(), {-110, 0}, {90, 90}), icon);
    Text* t = Label(Node("Amount", pill->transform(), {40, 2}, {200, 90}), "0", 54, Palette("text_light"), 0.12f);
    t->wrap = false;
    return t;
}

// A soft gleam laid over a button; the store moves it from button to button.
ShineEffect* Shine(Transform* on, Vector2 size) {
    // Added as the button's last child so that it is drawn over the background and the label. Pass
    // the button's own size to cover it exactly.
    GameObject* go = Node("Shine", on, {0, 0}, size);
    AddImage(go, "glow", Color::White());
    return go->AddComponent<ShineEffect>();
}

void BuildStore(GameObject& root) {
    // The store fills the screen, so it sets up its canvas and popup itself instead of using
    // Begin. Two components share the root: PopUp takes the back action and the offer's purchase,
    // StorePopup takes the free coins and the references to the parts it fills in.
    root.AddComponent<Canvas>()->sortingOrder = kPanelOrder;
    auto* popup = root.AddComponent<PopUp>();
    popup->MenuType = GameState::STORE;
    auto* store = root.AddComponent<StorePopup>();
    Ref<PopUp> pop(popup);
    Ref<StorePopup> st(store);
    AddImage(Fill("Backdrop", root.transform()), "bg_menu", Color::White(), true);

    // The header: title and the three counters, pinned to the top of the screen.
    GameObject* header = Node("Header", root.transform(), {0, -130}, {1080, 260});
    header->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    AddImage(header, "panel_rounded", Palette("primary_button"));
    Label(Node("Title", header->transform(), {0, 60}, {600, 110}), "Store", 76, Palette("text_light"), 0.14f)->wrap = false;
    store->coinsTxt = Counter(header->transform(), "Coins", "coin", false, -330);
    store->hintText = Counter(header->transform(), "Hints", "icon_auto_answer", true, 0);
    store->ansText = Counter(header->transform(), "Answers", "icon_answer", true, 330);
    // Counter places its pill at height 0, which would collide with the title, so the three are
    // moved down here while each keeps its own x.
    for (const char* n : {"Coins", "Hints", "Answers"})
        header->transform()->Find(n)->AsRect()->SetAnchoredPosition(
            {header->transform()->Find(n)->AsRect()->anchoredPosition().x, -60});
    store->header = header->rectTransform();
    store->headerHeight_IphoneX = 360;
    store->coinEffectEnd = header->transform()->Find("Coins/Icon");

    // The top buttons: close, and free coins for a video (with the shine).
    GameObject* top = Node("TopButtons", header->transform(), {0, 0}, {1080, 260});
    GameObject* close = Node("CloseButton", top->transform(), {-450, 60}, {130, 136});
    AddImage(close, "button_round_secondary", Color::White(), true);
    AddImage(Node("Icon", close->transform(), {0, 5}, {70, 70}), "icon_close", Palette("text_light"));
    close->AddComponent<Button>()->onClick.AddListener([pop] {
        if (pop) pop->BackButton();
    });
    // This press goes to StorePopup and not to the popup that handles the cross.
    Button* free = AddButton(top->transform(), "FreeCoinsButton", "Free", {400, 60}, {240, 130}, "button_pill_green",
                             [st] {
                                 if (st) st->OnButtonClick("Free");
                             });
    AddImage(Node("Icon", free->transform(), {-72, 4}, {64, 64}), "icon_video", Palette("text_light"));
    // Moves the caption right to make room for the video icon, which Pill would do by itself but
    // AddButton does not.
    free->transform()->Find("Label")->AsRect()->SetAnchoredPosition({30, 4});
    Shine(free->transform(), {240, 130});
    store->topButtons = top->transform();

    // Everything below the header.
    GameObject* body = Node("Items", root.transform(), {0, -1090}, {1080, 1640});
    body->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    store->itemPanel = body->rectTransform();

    // The special offer, while one runs.
    GameObject* offer = Node("SpecialOffer", body->transform(), {0, 670}, {1000, 280});
    AddImage(offer, "panel_bordered", Color::White(), true);
    store->specialOffer_Banner = AddImage(Node("Banner", offer->transform(), {-340, 10}, {280, 240}), "offer_starter");
    store->specialOffer_Banner->preserveAspect = true;
    Label(Node("Title", offer->transform(), {20, 105}, {400, 70}), "Special Offer", 48, Palette("warning_dark"))->wrap = false;
    // Builds one item of the offer and returns its amount. The rows themselves are not kept, so
    // the store can change the numbers but reaches a row just by way of its text.
    auto item = [&](const char* name, const char* icon, bool disc, float x) {
        GameObject* row = Node(name, offer->transform(), {x, 20}, {150, 80});
        if (disc)
            ItemDisc(row->transform(), "Icon", icon, {-40, 0}, 66);
        else
            AddImage(Node("Icon", row->transform(), {-40, 0}, {66, 66}), icon);
        Text* t = Label(Node("Amount", row->transform(), {35, 2}, {110, 70}), "0", 40, Palette("text_dark"));
        t->alignment = Text::HorizontalAlignment::Left;
        t->wrap = false;
        return t;
    };
    store->specialOffer_coinsTxt = item("Coins", "coin", false, -110);
    store->specialOffer_hintsTxt = item("Hints", "icon_auto_answer", true, 40);
    store->specialOffer_ansTxt = item("Answers", "icon_answer", true, 190);
    GameObject* old = Node("OldPrice", offer->transform(), {-100, -70}, {200, 70});
    store->specialOffer_oldPriceTxt = Label(old, "$ 0", 42, Palette("text_muted"));
    AddImage(Node("Strike", old->transform(), {0, 0}, {120, 6}), "", Palette("warning"))->transform()->SetLocalEulerZ(-8);
    Button* buy = AddButton(offer->transform(), "BuyButton", "$ 0", {330, -30}, {260, 130}, "button_pill_green", [pop] {
        if (pop) pop->OnButtonPress("PurchaseOffer");
    });
    store->specialOffer_purchaseButtonTxt = buy->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    // This is the one gleam the store keeps a reference to; the results of the other Shine calls
    // are dropped.
    store->specialOffer_Shine = Shine(buy->transform(), {260, 130});
    store->specialOffer_TimerTxt = Label(Node("Timer", offer->transform(), {100, -115}, {520, 50}), "", 32, Palette("text_muted"));
    store->specialOffer_TimerTxt->wrap = false;
    offer->SetActive(false);
    store->specialOffer_Panel = offer;

    // The packs.
    GameObject* list = Node("StoreList", body->transform(), {0, -130}, {1000, 1300});
    // The height fits six packs exactly: six entries of 210 and five gaps of 8 make 1300. The
    // column fills from the top, so fewer packs leave the space at the bottom.
    auto* column = list->AddComponent<VerticalLayoutGroup>();
    column->spacing = 8;
    column->childAlignment = TextAnchor::UpperCenter;
    store->StoreList = list->transform();
    // The entry's template has to be registered by the time a store is built.
    // RegisterPanelTemplates adds it after the panels, so no store may be built in between.
    store->storeItemPrefab = Resources::LoadTemplate("Store/PackEntry");
    store->coinEffectStart = body->transform();
    FadeIn(root, {"Items"});
}

// One pack of the store (its children by index are what the store screen fills in).
void BuildPackEntry(GameObject& root) {
    // The numbers behind the lines are child indexes, counted in order of creation. A new child
    // has to be added after the price button, since one put in earlier would shift those that
    // follow and the store would fill in the wrong parts. The background is an image on the root
    // itself and takes no index.
    root.rectTransform()->SetSizeDelta({1000, 210});
    AddImage(&root, "panel_rounded", Palette("panel"), true);
    Transform* t = root.transform();
    Text* name = Label(Node("Name", t, {-90, 40}, {500, 70}), "", 46, Palette("text_dark"));          // 0
    name->alignment = Text::HorizontalAlignment::Left;
    name->wrap = false;
    GameObject* picture = Node("Picture", t, {-410, 0}, {150, 150});                                   // 1
    AddImage(Node("Glow", picture->transform(), {0, 0}, {190, 190}), "glow", Palette("accent_light"));
    AddImage(Node("Coin", picture->transform(), {0, 0}, {120, 120}), "coin");
    GameObject* banner2 = Node("Banner2", t, {300, 88}, {260, 56});                                    // 2
    AddImage(banner2, "button_pill", Palette("warning"));
    Label(Node("Text", banner2->transform(), {0, 2}, {240, 50}), "", 32, Palette("text_light"))->wrap = false;
    // This row of three amounts and the large coin amount further down lie on the same spot. They
    // are two ways to show a pack, with several kinds of item or with coins alone, and one of them
    // has to be hidden.
    GameObject* rows = Node("Contents", t, {-60, -35}, {440, 90});                                    // 3
    const char* icons[3] = {"coin", "icon_auto_answer", "icon_answer"};
    const char* names[3] = {"Coins", "Hints", "Answers"};
    // The coin is already coloured and stands alone; the other two icons are white and would be
    // lost on the light panel without their disc. The cells are centred at -150, 0 and 150.
    for (int i = 0; i < 3; ++i) {
        GameObject* row = Node(names[i], rows->transform(), {-150.0f + 150 * i, 0}, {150, 80});
        if (i == 0)
            AddImage(Node("Icon", row->transform(), {-40, 0}, {66, 66}), icons[i]);
        else
            ItemDisc(row->transform(), "Icon", icons[i], {-40, 0}, 66);
        Text* a = Label(Node("Amount", row->transform(), {35, 2}, {110, 70}), "0", 40, Palette("text_dark"));
        a->alignment = Text::HorizontalAlignment::Left;
        a->wrap = false;
    }
    GameObject* banner1 = Node("Banner1", t, {-390, 88}, {230, 50});                                   // 4
    AddImage(banner1, "button_pill", Palette("accent_dark"));
    Text* tag = Label(Node("Text", banner1->transform(), {0, 2}, {210, 46}), "", 28, Palette("text_light"));
    tag->wrap = false;
    tag->autoSize = true;
    tag->fontSizeMax = 28;
    tag->fontSizeMin = 18;
    GameObject* coins = Node("CoinAmount", t, {-60, -35}, {440, 90});                                 // 5
    AddImage(Node("Icon", coins->transform(), {-190, 0}, {70, 70}), "coin");
    Label(Node("Times", coins->transform(), {-130, 0}, {40, 70}), "x", 40, Palette("text_muted"));
    Text* amount = Label(Node("Amount", coins->transform(), {30, 2}, {300, 80}), "0", 62, Palette("accent_dark"), 0.06f);
    amount->alignment = Text::HorizontalAlignment::Left;
    amount->wrap = false;
    // Hidden at first, so an entry shows the three separate amounts until the store decides
    // otherwise.
    coins->SetActive(false);
    // Made without caption and handler: the price and the purchase depend on the pack, so whoever
    // fills in the entry supplies both. The gleam is a child of the button and does not disturb
    // the indexes.
    Button* price = AddButton(t, "PriceButton", "", {340, -20}, {270, 130}, "button_pill_green", nullptr);  // 6
    Shine(price->transform(), {270, 130});
}

void BuildPurchaseSuccess(GameObject& root) {
    // Two components work together here: PopUp closes the panel, and PurchaseSucessPanel holds the
    // texts and the group of rows. It is given the popup so that it can reach it.
    Panel p = Begin(root, GameState::PURCHASESUCCESS, "Thank You!", {kCardWidth, 940});
    auto* panel = root.AddComponent<PurchaseSucessPanel>();
    panel->popUp = p.popup;
    GameObject* rows = Node("Purchased", p.card, {0, 40}, {820, 500});
    Body(rows->transform(), "Message", "Your purchase is here:", {0, 190}, {800, 80}, 48);
    Text* t = nullptr;
    Amount(rows->transform(), "Coins", "coin", Color::White(), {0, 60}, &t, 110);
    panel->coinText = t;
    // The helper's own icon is made invisible with an alpha of 0, and a disc is laid at the same
    // place, 150 left of the middle. That keeps the row's layout without a second helper.
    GameObject* ans = Amount(rows->transform(), "Answers", "", Color::White().WithAlpha(0), {0, -70}, &t, 100);
    ItemDisc(ans->transform(), "Disc", "icon_answer", {-150, 0}, 100);
    panel->ansText = t;
    GameObject* hints = Amount(rows->transform(), "Hints", "", Color::White().WithAlpha(0), {0, -190}, &t, 100);
    ItemDisc(hints->transform(), "Disc", "icon_auto_answer", {-150, 0}, 100);
    panel->hintText = t;
    // The variable t was last written by the hints call, so its parent is the hints row, and the
    // coin row is reached through its text in the same way. Adding another Amount call with t
    // above this line would hide the wrong row.
    for (GameObject* row : {t->transform()->parent()->gameObject(), ans, panel->coinText->transform()->parent()->gameObject()})
        row->SetActive(false);
    // The group is hidden as well as its rows, so showing a purchase takes two steps: activate the
    // group and then the rows that apply.
    rows->SetActive(false);
    panel->otherPurchasePanel = rows;
    Pill(p, p.card, "OkButton", "Great!", "Close", {0, -345}, {520, kButtonHeight}, "button_pill_green", "icon_check");
    Finish(p);
}

// The level list: the coins with the store's "+", a scrolling grid of chapters (the template
// "Panels/LevelSelection/Entry"), and the video that unlocks the next chapter.
void BuildLevelSelection(GameObject& root) {
    // As wide and tall as the screen allows: a wide screen fits five chapters a row, a tall one more rows.
    const float canvasWidth = Screen::width() > 0 ? Screen::width() / Canvas::CurrentScale() : 1080;
    // Pixels divided by the canvas scale give the units the layout uses. Without a known screen
    // size the design size of 1080 by 1920 is used, so the panel can also be built when there is
    // no screen.
    const float canvasHeight = Screen::height() > 0 ? Screen::height() / Canvas::CurrentScale() : 1920;
    // A canvas of 1080 by 1920 gives a card of 980 by 1640, both at their lower limits; one 2200
    // high gives 1920. The card stops growing at 1320 by 2000. std::clamp needs its lower limit to
    // be no greater than the upper, so kCardWidth must not go above 1260.
    const float width = std::clamp(canvasWidth - 100, kCardWidth + 60, 1320.0f);
    const Vector2 size{width, std::clamp(canvasHeight - 280, 1640.0f, 2000.0f)};
    Panel p = Begin(root, GameState::LEVEL_SELECTION_MENU, "Levels", size);
    CloseButton(p, p.card, p.size);
    auto* list = root.AddComponent<LevelSelection>();

    GameObject* coins = Node("Coins", p.card, {-40, size.y / 2 - 175}, {360, 96});
    AddImage(coins, "button_pill", Palette("overlay_dim").WithAlpha(0.55f));
    AddImage(Node("Icon", coins->transform(), {-130, 0}, {84, 84}), "coin");
    list->coinsText = Label(Node("CoinsText", coins->transform(), {0, 2}, {180, 80}), "0", 50, Palette("text_light"), 0.1f);
    list->coinsText->wrap = false;
    list->coinsContainer = coins->transform();
    // The "+" is a child of the coin pill and overlaps its right end by 30, so the two move
    // together. It has its own id because the level list should stay under the store it opens.
    RoundIcon(p, coins->transform(), "StoreButton", "LevelSelectionStore", {210, 0}, "icon_plus", "button_round_secondary",
              120);

    // The window: a mask over the grid, which the scroll view moves by drag and wheel.
    const Vector2 view{width - 70, size.y - 470};
    GameObject* viewport = Node("Viewport", p.card, {0, -25}, view);
    AddImage(viewport, "panel_rounded", Palette("panel_border").WithAlpha(0.18f), true);  // catches drags on the gaps
    // Cuts off the cells that lie outside the window; without it, scrolled rows would be drawn
    // over the coins and the button.
    viewport->AddComponent<RectMask2D>();
    auto* scroll = viewport->AddComponent<ScrollRect>();
    GameObject* grid = Node("Grid", viewport->transform(), {0, 0}, {view.x, view.y});
    // Anchor and pivot are both at the top, so the grid hangs from the upper edge of the window
    // and grows downwards as rows are added. With a centred pivot it would grow both ways and the
    // first chapters would slide out of sight.
    grid->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    grid->rectTransform()->SetPivot({0.5f, 1});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    // Cells are as large as the level entry. With gaps of 34, four fit into the narrowest window
    // (862 of 910) and five need 1086, which a canvas of about 1256 reaches. The widest window,
    // 1250, is still too narrow for six.
    layout->cellSize = {190, 190};
    layout->spacing = {34, 34};
    layout->padding = {0, 0, 30, 30};
    layout->childAlignment = TextAnchor::UpperCenter;
    scroll->content = grid->rectTransform();

    // Its own path rather than the panels' "WatchVideo", which closes the panel before the reward could find it.
    Button* video = Pill(p, p.card, "WatchVideoButton", "Next level for a video", "", {0, -size.y / 2 + 130},
                         {700, kButtonHeight - 10}, "button_pill_green", "icon_video");
    Ref<LevelSelection> listRef(list);
    // Pill has already attached a listener that would press an empty id on the popup. It must go
    // before the list's own is added, or one tap would do both.
    video->onClick.RemoveAllListeners();
    video->onClick.AddListener([listRef] {
        if (listRef) listRef->OnClickUnlockByVideo();
    });

    // As with the store's packs, the template must be registered before a level list is built.
    list->levelButtonPrefab = Resources::LoadTemplate("Panels/LevelSelection/Entry");
    list->listContainer = layout;
    list->scrollRect = scroll;
    list->videoButton = video->gameObject();
    Finish(p);
}

// One chapter of the level list: its number, a lock with the next chapter's price, a mark on the chapter in play.
void BuildLevelEntry(GameObject& root) {
    // The same 190 as the grid's cells in BuildLevelSelection; change both together.
    root.transform()->AsRect()->SetSizeDelta({190, 190});
    Image* back = AddImage(&root, "button_rect_primary", Color::White(), true);
    auto* button = root.AddComponent<Button>();
    auto* entry = root.AddComponent<LevelButton>();
    entry->LevelCount = Label(Node("LevelCount", root.transform(), {0, 8}, {170, 110}), "01", 72, Palette("text_light"), 0.14f);
    entry->LevelCount->wrap = false;
    // The lock is a group of two parts, the padlock and the price, and the entry gets the group
    // and each part separately. That lets a locked chapter show its padlock without a price, and
    // an open one hide both with a single call.
    GameObject* lock = Node("Lock", root.transform(), {0, 0}, {190, 190});
    GameObject* icon = Node("LockIcon", lock->transform(), {0, 24}, {96, 96});
    AddImage(icon, "icon_lock", Palette("text_light"));
    GameObject* price = Node("Price", lock->transform(), {0, -52}, {170, 62});
    AddImage(price, "button_pill_gold");
    AddImage(Node("Coin", price->transform(), {-56, 0}, {46, 46}), "coin");
    entry->coinsCount = Label(Node("Amount", price->transform(), {18, 2}, {110, 56}), "0", 38, Palette("text_light"), 0.12f);
    entry->coinsCount->wrap = false;
    // The mark sits in the top right corner: centred at 62 and 64 wide it ends at 94, just inside
    // the edge at 95. It starts hidden.
    GameObject* current = Node("Current", root.transform(), {62, 62}, {64, 64});
    AddImage(current, "circle", Palette("success"));
    AddImage(Node("Icon", current->transform(), {2, 0}, {38, 38}), "icon_play", Palette("text_light"));
    current->SetActive(false);
    entry->button = button;
    entry->background = back;
    entry->LockObject = icon->transform();
    entry->LockParent = lock;
    entry->UnlockAmount = price;
    entry->currentMark = current;
}

// The meaning of a found word: a card over everything, closed by its cross, the backdrop or the back key.
void BuildDefinitionCard(GameObject& root) {
    root.AddComponent<Canvas>()->sortingOrder = kPanelOrder + 80;  // over the panel it was opened from
    // There is no PopUp on this object and no menu state for it, so the card closes itself and
    // leaves the panel beneath as it is.
    auto* card = root.AddComponent<DefinitionCard>();
    Ref<DefinitionCard> self(card);
    // One handler for the cross and the backdrop. It holds a Ref, so a second tap after the card
    // is gone does nothing.
    auto close = [self] {
        if (self) self->Close();
    };
    GameObject* backdrop = Fill("Backdrop", root.transform());
    AddImage(backdrop, "", Palette("overlay_dim").WithAlpha(0.6f), true);
    backdrop->AddComponent<Button>()->onClick.AddListener(close);
    const Vector2 size{880, 900};
    GameObject* box = Node("Card", root.transform(), {0, 0}, size);
    // The card takes touches itself; otherwise a tap on the text would go through to the backdrop,
    // whose button closes the card.
    AddImage(box, "panel_bordered", Color::White(), true);
    Text* word = Label(Node("Word", box->transform(), {0, size.y / 2 - 110}, {640, 110}), "", 72, Palette("text_dark"));
    word->wrap = false;
    word->autoSize = true;
    word->fontSizeMax = 72;
    word->fontSizeMin = 36;
    card->wordTxt = word;
    AddImage(Node("Rule", box->transform(), {0, size.y / 2 - 185}, {700, 6}), "", Palette("panel_border"));
    // Definitions vary a lot in length, so the text shrinks from 44 to 24 inside its box. It is
    // left-aligned, unlike Body's usual centred copy, because it may run over many lines.
    Text* meaning = Body(box->transform(), "Meaning", "", {0, -40}, {760, 620}, 44);
    meaning->alignment = Text::HorizontalAlignment::Left;
    meaning->autoSize = true;
    meaning->fontSizeMax = 44;
    meaning->fontSizeMin = 24;
    card->meaningTxt = meaning;
    GameObject* go = Node("CloseButton", box->transform(), {size.x / 2 - 46, size.y / 2 - 46}, {130, 136});
    AddImage(go, "button_round_primary", Color::White(), true);
    AddImage(Node("Icon", go->transform(), {0, 5}, {70, 70}), "icon_close", Palette("text_light"));
    go->AddComponent<Button>()->onClick.AddListener(close);
    // A shorter and smaller movement than that of the panels: a quarter of a second, from 0.8 of
    // the size. The groups for the two alpha curves are added after the clip is described but
    // before it plays, which is soon enough.
    auto open = std::make_shared<AnimationClip>("Open");
    open->AddCurve("Backdrop", AnimProperty::Alpha, {{0, 0}, {0.2f, 1}});
    open->AddCurve("Card", AnimProperty::Alpha, {{0, 0}, {0.15f, 1}});
    if (!UserPrefs::isReducedMotion) open->AddScale("Card", {{0, 0.8f, Ease::OutBack}, {0.25f, 1}});
    box->AddComponent<CanvasGroup>();
    backdrop->AddComponent<CanvasGroup>();
    auto* animator = root.AddComponent<Animator>();
    animator->AddState("Open", open);
    animator->Play("Open");
}


// ---------------------------------------------------------------- daily reward

// One day of the daily reward's row.
void BuildRewardDay(GameObject& root) {
    // The same size as the cells of the daily reward's grid.
    root.rectTransform()->SetSizeDelta({200, 240});
    auto* day = root.AddComponent<DailyRewardButton>();
    // The glow is 60 larger than the face in both directions and created before it, so it shows as
    // a rim around the day. That is also why the coloured face is a child and not an image on the
    // root, which would be drawn behind the glow.
    GameObject* glow = Node("Glow", root.transform(), {0, 0}, {260, 300});
    AddImage(glow, "glow", Palette("accent_light"));
    glow->SetActive(false);
    GameObject* face = Node("Face", root.transform(), {0, 0}, {200, 240});
    day->imgBackground = AddImage(face, "button_rect_secondary", Color::White(), true);
    Ref<DailyRewardButton> self(day);
    day->button = face->AddComponent<Button>();
    // The listener holds a Ref to this day's own component, so each day answers for itself.
    day->button->onClick.AddListener([self] {
        if (self) self->OnClaimButtonClick();
    });
    day->txtDay = Label(Node("Day", face->transform(), {0, 82}, {190, 56}), "Day 1", 38, Palette("text_light"), 0.1f);
    day->txtDay->wrap = false;
    day->itemIcon = AddImage(Node("Icon", face->transform(), {0, 4}, {130, 130}), "coin");
    day->itemIcon->preserveAspect = true;
    day->txtReward = Label(Node("Reward", face->transform(), {0, -80}, {190, 70}), "0", 40, Palette("text_light"), 0.1f);
    // Lines are set closer together than usual, so that a reward text of two lines fits the narrow
    // strip below the icon.
    day->txtReward->lineSpacing = 0.85f;
    // The face's colour tells the state of the day. These are full sprite paths for swapping the
    // background image kept above.
    day->availableSprite = "sprites/button_rect_green";
    day->claimedSprite = "sprites/button_rect_disabled";
    day->DefaultSprite = "sprites/button_rect_secondary";
    day->availableGlow = glow;
}

// A prize row: child 0 its icon, 1 its name, 2 its amount.
GameObject* PrizeRow(Transform* parent, const std::string& name, Vector2 at) {
    // The three children are addressed by index, so their order of creation matters and further
    // parts have to be added behind them. The row starts hidden.
    GameObject* row = Node(name, parent, at, {640, 120});
    AddImage(Node("Icon", row->transform(), {-230, 0}, {110, 110}), "coin")->preserveAspect = true;
    Text* caption = Label(Node("Name", row->transform(), {10, 0}, {330, 90}), "", 48, Palette("text_dark"));
    caption->alignment = Text::HorizontalAlignment::Left;
    caption->wrap = false;
    Label(Node("Amount", row->transform(), {250, 0}, {160, 100}), "0", 64, Palette("accent_dark"), 0.06f)->wrap = false;
    row->SetActive(false);
    return row;
}

void BuildDailyReward(GameObject& root) {
    Panel p = Begin(root, GameState::DAILYREWARD, "Daily Reward", {kCardWidth, 1400});
    auto* ui = root.AddComponent<DailyRewardsInterface>();
    Ref<DailyRewardsInterface> self(ui);
    // Turns a method of the interface into a handler for a button. It holds a Ref that is tested
    // at each press, and Get supplies the plain pointer that ->* needs. The wheels below use the
    // same construction with their own class.
    auto call = [self](void (DailyRewardsInterface::*method)()) {
        return [self, method] {
            if (self) (self.Get()->*method)();
        };
    };
    // This cross belongs to the panel itself and uses the popup's back action. The prize page
    // further down has its own, which goes to the interface.
    CloseButton(p, p.card, p.size);
    Body(p.card, "Message", "Come back every day for a bigger gift!", {0, 520}, {820, 80}, 44);
    // Sized for two rows of four: 4 times 200 plus 3 gaps of 16 is 848, and 2 times 240 plus one
    // gap is 496.
    GameObject* days = Node("Days", p.card, {0, 170}, {848, 496});
    auto* grid = days->AddComponent<GridLayoutGroup>();
    grid->cellSize = {200, 240};
    grid->spacing = {16, 16};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    grid->childAlignment = TextAnchor::UpperCenter;
    ui->dailyRewardsGroup = days->transform();
    // Days are made from this template, which has to be registered before the panel is built.
    ui->dailyRewardPrefab = Resources::LoadTemplate("DailyReward/Day");

    GameObject* next = Node("NextReward", p.card, {0, -230}, {640, 150});
    AddImage(next, "button_pill", Palette("overlay_dim").WithAlpha(0.55f));
    Label(Node("Caption", next->transform(), {0, 34}, {600, 56}), "Next reward in", 38, Palette("text_light"))->wrap = false;
    ui->txtTimeDue = Label(Node("Time", next->transform(), {0, -26}, {600, 70}), "", 58, Palette("text_light"), 0.1f);
    ui->txtTimeDue->wrap = false;
    // The hint lies at the same place as the countdown, because a gift is either ready to claim or
    // still to be waited for.
    GameObject* hint = Node("ClaimHint", p.card, {0, -230}, {760, 120});
    Label(hint, "Tap today's gift to claim it!", 46, Palette("text_dark"));
    ui->claimHint = hint;
    // Begin made the ribbon because the title is not empty; the lookup is not checked.
    ui->header = p.card->Find("Ribbon")->AsRect();
    ui->headerHeight_IphoneX = 160;

    // The prize: one item, or the gift box's three, with the video double and the claim.
    GameObject* prize = Fill("PrizePanel", p.card);
    // The prize page covers the whole card with an opaque picture that takes touches, so the days
    // under it can be neither seen nor pressed while it is open. The gift box page works the same
    // way.
    AddImage(prize, "panel_bordered", Color::White(), true);
    Body(prize->transform(), "Message", "Today's reward!", {0, 500}, {820, 90}, 58);
    AddImage(Node("Glow", prize->transform(), {0, 160}, {700, 700}), "glow", Palette("accent_light"));
    // In the single view the three rows share one place, since one of them is shown. In the
    // multiple view they are stacked 140 apart, which leaves 20 between rows 120 high.
    GameObject* single = Node("Single", prize->transform(), {0, 160}, {700, 400});
    ui->RewardCoinsObj = PrizeRow(single->transform(), "Coins", {0, 0});
    ui->RewardAnswersObj = PrizeRow(single->transform(), "Answers", {0, 0});
    ui->RewardHintsObj = PrizeRow(single->transform(), "AutoAnswers", {0, 0});
    GameObject* multiple = Node("Multiple", prize->transform(), {0, 160}, {700, 420});
    ui->RewardCoinsObjMultiplePanel = PrizeRow(multiple->transform(), "Coins", {0, 140});
    ui->RewardAnswersObjMultiplePanel = PrizeRow(multiple->transform(), "Answers", {0, 0});
    ui->RewardHintsObjMultiplePanel = PrizeRow(multiple->transform(), "AutoAnswers", {0, -140});
    multiple->SetActive(false);
    ui->singleItemPanel = single;
    ui->multipleItemPanel = multiple;
    // The name misleads: DoubleRewardButton needs somewhere to store the chip's label, and the
    // pointer is used below to turn the first "+25" into "x2". It is not kept by the interface.
    Text* unused = nullptr;
    Button* twice = DoubleRewardButton(p, prize->transform(), {0, -200}, {680, kButtonHeight}, &unused);
    // Removes the popup's "DoubleReward" press that Pill attached. Left in place, a tap would run
    // the popup's doubling as well as the interface's.
    twice->onClick.RemoveAllListeners();
    twice->onClick.AddListener(call(&DailyRewardsInterface::OnDoubleRewardClick));
    unused->SetText("x2");
    ui->doubleRewardBtn = twice->gameObject();
    Button* claim = AddButton(prize->transform(), "ClaimButton", "Claim", {0, -400}, {560, kButtonHeight},
                              "button_pill_green", call(&DailyRewardsInterface::ClaimCurrentDayReward));
    // Despite its name, claimBtn is the button's image, kept so that the look can change between
    // the two sprites that follow.
    ui->claimBtn = claim->GetComponent<Image>();
    ui->claimSpriteWhite = "sprites/button_pill_secondary";
    ui->claimSpriteGreen = "sprites/button_pill_green";
    // Placed by the card's size, because this page fills the card and so has the same corners.
    GameObject* shut = Node("CloseButton", prize->transform(), {p.size.x / 2 - 46, p.size.y / 2 - 46}, {130, 136});
    AddImage(shut, "button_round_primary", Color::White(), true);
    AddImage(Node("Icon", shut->transform(), {0, 5}, {70, 70}), "icon_close", Palette("text_light"));
    shut->AddComponent<Button>()->onClick.AddListener(call(&DailyRewardsInterface::OnCloseRewardsClick));
    prize->SetActive(false);
    ui->panelReward = prize;

    // What the gift box holds, opened from the gift's day.
    GameObject* box = Fill("GiftBoxPanel", p.card);
    AddImage(box, "panel_bordered", Color::White(), true);
    Hero(box->transform(), "gift_color", {0, 300}, 260, Palette("accent_light"));
    Body(box->transform(), "Message", "The gift box holds:", {0, 80}, {820, 80}, 50);
    ui->coinsTxt = Body(box->transform(), "Coins", "", {0, -30}, {700, 80}, 54);
    ui->hintsTxt = Body(box->transform(), "AutoAnswers", "", {0, -130}, {700, 80}, 54);
    ui->answersTxt = Body(box->transform(), "Answers", "", {0, -230}, {700, 80}, 54);
    // OK just hides this page again, and the days beneath are back as they were. The page is never
    // destroyed, so it can be opened again.
    Ref<GameObject> boxRef(box);
    AddButton(box->transform(), "OkButton", "OK", {0, -420}, {460, kButtonHeight}, "button_pill_primary", [boxRef] {
        if (boxRef) boxRef->SetActive(false);
    });
    box->SetActive(false);
    ui->boxPanel = box;

    // Where the items fly: from the prize to the counters.
    ui->coinsStart = ui->RewardCoinsObj->transform()->Find("Icon");
    // The flights start from the icons of the single view's rows, found by the name PrizeRow gives
    // them. They can be looked up although the rows are hidden.
    ui->hintStart = ui->RewardHintsObj->transform()->Find("Icon");
    ui->ansStart = ui->RewardAnswersObj->transform()->Find("Icon");
    ui->coinsEnd = CoinTarget(root.transform());
    // There is one target on this panel, so hints and answers fly to the same point as the coins.
    // The coin target has to be assigned first.
    ui->hintEnd = ui->coinsEnd;
    ui->ansEnd = ui->coinsEnd;
    Finish(p);
}


// ---------------------------------------------------------------- reward wheel

// The label of one slice, laid on the dial where the wheel puts that slice under the pointer.
void SliceLabel(Transform* dial, const WheelOfFortune::WheelSlice& slice, float centreDegrees, int index) {
    // Slice i stands under the pointer (the top) when the dial is at minus its target angle, so its label sits
    // at its centre angle plus 180 degrees on the dial.
    const float at = centreDegrees + 180;
    // The label stands 205 from the centre of a dial with a radius of 350, and turning it by at
    // minus 90 makes its upper side face outwards. A centre of 90 gives at = 270: position {0,
    // -205}, turned by 180, so it is upside down at the bottom and upright once it has come to the
    // top.
    const float rad = at * 3.14159265f / 180;
    GameObject* label = Node("Slice" + std::to_string(index), dial, {205 * std::cos(rad), 205 * std::sin(rad)}, {170, 190});
    label->transform()->SetLocalEulerZ(at - 90);
    using T = WheelOfFortune::DialRewardsType;
    // Coins and the coins won for a video share the coin picture; whatever is none of the four
    // named types, such as a hidden item, gets the question mark.
    const char* icon = slice.rewardType == T::Coins || slice.rewardType == T::RewardAd ? "coin"
                       : slice.rewardType == T::AutoAnswer                          ? "icon_auto_answer"
                       : slice.rewardType == T::Answers                             ? "icon_answer"
                                                                                    : "icon_question";
    Image* image = AddImage(Node("Icon", label->transform(), {0, 35}, {90, 90}), icon,
                            slice.rewardType == T::HiddenItem ? Palette("accent_dark") : Color::White());
    // These two icons are white and stand here without their usual disc, so they are darkened to
    // show against the slice.
    if (slice.rewardType == T::AutoAnswer || slice.rewardType == T::Answers) image->color = Palette("secondary_button_dark");
    // A hidden item shows "?" in place of its amount, so the dial does not give the prize away.
    std::string text = slice.rewardType == T::HiddenItem ? "?" : std::to_string(slice.rewardAmount);
    Text* t = Label(Node("Amount", label->transform(), {0, -45}, {170, 70}), text, 50, Palette("text_dark"));
    t->wrap = false;
    // A small video mark sets this slice apart from ordinary coins, which otherwise look the same.
    if (slice.rewardType == T::RewardAd)
        AddImage(Node("Video", label->transform(), {52, 70}, {56, 56}), "icon_video", Palette("warning_dark"));
}

// A peg passing under the needle flicks it aside and lets it fall back; the wheel sets the clip's time from the
// dial's angle, so the animator itself stands still.
Animator* Needle(GameObject* pointer) {
    // The clip is one second long, so its time can be used as the fraction of the way from one peg
    // to the next. The needle is pushed to 16 degrees at 0.35 and falls back more slowly by 1,
    // where it meets the start again without a jump.
    auto needle = std::make_shared<AnimationClip>("Needle");
    needle->AddCurve("", AnimProperty::RotationZ, {{0, 0, Ease::OutQuad}, {0.35f, 16, Ease::InQuad}, {1, 0}});
    auto* animator = pointer->AddComponent<Animator>();
    animator->AddState("Needle", needle);
    animator->speed = 0;
    return animator;
}

void BuildWheel(GameObject& root) {
    Panel p = Begin(root, GameState::WHEELOFFORTUNE, "Lucky Wheel", {kCardWidth, 1500});
    auto* wheel = root.AddComponent<WheelOfFortune>();
    // The wheel keeps the popup that Begin made, so it can reach the panel it sits on.
    wheel->popUp = p.popup;
    Ref<WheelOfFortune> self(wheel);
    auto call = [self](void (WheelOfFortune::*method)()) {
        return [self, method] {
            if (self) (self.Get()->*method)();
        };
    };
    wheel->closeButton = CloseButton(p, p.card, p.size)->gameObject();
    Text* coins = nullptr;
    Amount(p.card, "Coins", "coin", Color::White(), {-250, 590}, &coins, 90);
    wheel->headerCoinsText = coins;

    // The holder stands still and carries the glow, the pointer and the dial. Only the dial is
    // turned, and the art and the labels turn with it.
    GameObject* holder = Node("Wheel", p.card, {0, 150}, {720, 720});
    AddImage(Node("Glow", holder->transform(), {0, 0}, {860, 860}), "glow", Palette("accent_light"));
    GameObject* dial = Node("Dial", holder->transform(), {0, 0}, {700, 700});
    GameObject* art = Node("Art", dial->transform(), {0, 0}, {700, 700});
    AddImage(art, "fortune_wheel");
    // The correction is made on the art and not on the dial, because the dial's own angle belongs
    // to the wheel and decides which slice has won.
    art->transform()->SetLocalEulerZ(22.5f);  // the art's slice borders on the slices' borders
    // Adds up the angles of the slices passed so far, so slices may differ in width. With slices
    // of 45 and 90 degrees the centres are 22.5 and 45 + 45 = 90. The labels are read from the
    // wheel's own table, which must be filled as soon as the component is created.
    float before = 0;
    for (size_t i = 0; i < wheel->wheelSlice.size(); ++i) {
        SliceLabel(dial->transform(), wheel->wheelSlice[i], before + wheel->wheelSlice[i].angle / 2, static_cast<int>(i));
        before += wheel->wheelSlice[i].angle;
    }
    wheel->dial = dial->transform();
    GameObject* pointer = Node("Pointer", holder->transform(), {0, 330}, {96, 128});
    AddImage(pointer, "fortune_pointer");
    // Moves the turning point close to the pointer's lower edge, so the needle clip swings it
    // about that end and not about its middle.
    pointer->rectTransform()->SetPivot({0.5f, 0.05f});
    wheel->animator = Needle(pointer);
    wheel->rotateNeedle = true;

    // Start and stop: its first child marks a free spin.
    GameObject* start = Node("StartStopButton", p.card, {0, -350}, {560, kButtonHeight + 10});
    AddImage(start, "button_pill_green", Color::White(), true);
    start->AddComponent<Button>()->onClick.AddListener(call(&WheelOfFortune::OnStartStopButtonClick));
    GameObject* mark = Node("FreeMark", start->transform(), {230, 70}, {150, 64});
    AddImage(mark, "button_pill", Palette("warning"));
    Label(Node("Text", mark->transform(), {0, 2}, {140, 56}), "FREE", 34, Palette("text_light"))->wrap = false;
    Text* label = Label(Node("Label", start->transform(), {0, 6}, {520, 130}), "Spin", 62, Palette("text_light"), 0.1f);
    label->wrap = false;
    label->autoSize = true;
    label->fontSizeMax = 62;
    label->fontSizeMin = 30;
    wheel->StartStopButton = start;
    wheel->startStopLabel = label;
    // These hold backgrounds for the start button, not icons: green in one pair, the primary
    // colour in the other. Within a pair the normal and the pressed look are the same picture.
    wheel->videoIcon = wheel->videoIconPressed = "sprites/button_pill_green";
    wheel->videoIconNew = wheel->videoIconPressedNew = "sprites/button_pill_primary";

    wheel->videoButton = Pill(p, p.card, "VideoButton", "Watch to Spin", "", {0, -550}, {560, kButtonHeight},
                              "button_pill_primary", "icon_video")->gameObject();
    // The pill was made with an empty id; its listener is replaced so that the press goes to the
    // wheel and not to the popup.
    wheel->videoButton->GetComponent<Button>()->onClick.RemoveAllListeners();
    wheel->videoButton->GetComponent<Button>()->onClick.AddListener(call(&WheelOfFortune::OnUnlockWheelByAdPressed));
    wheel->videoButton->SetActive(false);

    // The countdown overlaps the video button, and both start hidden. Its text is the pill's
    // child, so the pill has to be active for the time to be seen.
    GameObject* countdown = Node("Countdown", p.card, {0, -560}, {600, 130});
    AddImage(countdown, "button_pill", Palette("overlay_dim").WithAlpha(0.55f));
    wheel->txtTimeDue = Label(Node("Text", countdown->transform(), {0, 0}, {560, 120}), "", 52, Palette("text_light"));
    wheel->txtTimeDue->lineSpacing = 0.9f;
    countdown->SetActive(false);

    // The video offer of a hidden item or the mega coin.
    GameObject* offer = Fill("WatchAdPanel", p.card);
    // This page and the prize page are created after the wheel so that they cover it, and their
    // backgrounds take the touches meant for the buttons below.
    AddImage(offer, "panel_bordered", Color::White(), true);
    Hero(offer->transform(), "gift_color", {0, 330}, 260, Palette("accent_light"));
    GameObject* band = Node("Band", offer->transform(), {0, 0}, {760, 260});
    AddImage(band, "panel_rounded", Palette("secondary_button_dark"));
    wheel->watchAddDetailText = Label(Node("Text", band->transform(), {0, 0}, {720, 240}), "", 70, Palette("accent_light"));
    AddButton(offer->transform(), "WatchButton", "Watch", {0, -300}, {560, kButtonHeight}, "button_pill_green",
              call(&WheelOfFortune::WatchRewardedAd));
    Ref<GameObject> offerRef(offer);
    AddButton(offer->transform(), "NoThanksButton", "No thanks", {0, -500}, {460, kButtonHeight - 20},
              "button_pill_secondary", [offerRef, self] {
                  // Declining hides the offer and then runs the same method as the Collect button,
                  // so the round is closed in one place whether or not something was won. The two
                  // Refs are tested separately.
                  if (offerRef) offerRef->SetActive(false);
                  if (self) self->OnClickCloseCongratsPanel();
              });
    offer->SetActive(false);
    wheel->WatchAdPanel = offer;

    // The prize.
    GameObject* prize = Fill("CongratulationsPanel", p.card);
    AddImage(prize, "panel_bordered", Color::White(), true);
    Body(prize->transform(), "Message", "You won!", {0, 500}, {820, 100}, 64);
    AddImage(Node("Glow", prize->transform(), {0, 170}, {700, 700}), "glow", Palette("accent_light"));
    // The three pictures of the prize lie on the same spot, and the wheel holds each of them so
    // that the one that matches can be shown.
    wheel->coinsIcon = Node("CoinsIcon", prize->transform(), {0, 170}, {260, 260});
    AddImage(wheel->coinsIcon.Get(), "coin");
    wheel->hintsIcon = ItemDisc(prize->transform(), "HintsIcon", "icon_auto_answer", {0, 170}, 260);
    wheel->answersIcon = ItemDisc(prize->transform(), "AnswersIcon", "icon_answer", {0, 170}, 260);
    wheel->CongratulationsAmountText = Label(Node("Amount", prize->transform(), {0, -60}, {600, 130}), "0", 110,
                                             Palette("accent_dark"), 0.06f);
    wheel->CongratulationsTypeText = Body(prize->transform(), "Type", "Coins", {0, -170}, {600, 80}, 56);
    AddButton(prize->transform(), "CollectButton", "Collect", {0, -400}, {560, kButtonHeight}, "button_pill_green",
              call(&WheelOfFortune::OnClickCloseCongratsPanel));
    prize->SetActive(false);
    wheel->CongratulationsPanel = prize;
    // The coins fly from the large coin of the prize page to the point at the top of the screen.
    wheel->coinEffectStart = wheel->coinsIcon->transform();
    wheel->coinEffectEnd = CoinTarget(root.transform());
    wheel->congratsPanelTextColor = {Palette("accent_light"), Palette("success"), Palette("warning")};
    Finish(p);
}

// The older wheel: not in the game's menus, built for its tests. Plain parts, the same dial and needle.
void BuildDial(GameObject& root) {
    // Built without Begin, so it has no PopUp, no backdrop and no opening clip, and Finish must
    // not be called on it. Its buttons go straight to DialOfFortune.
    auto* wheel = root.AddComponent<DialOfFortune>();
    Ref<DialOfFortune> self(wheel);
    auto call = [self](void (DialOfFortune::*method)()) {
        return [self, method] {
            if (self) (self.Get()->*method)();
        };
    };
    root.AddComponent<Canvas>()->sortingOrder = kPanelOrder;
    GameObject* card = Node("Card", root.transform(), {0, 0}, {kCardWidth, 1500});
    AddImage(card, "panel_bordered", Color::White(), true);
    wheel->closeButton = AddButton(card->transform(), "CloseButton", "Close", {0, 650}, {300, kButtonHeight},
                                   "button_pill_secondary", [] {})->gameObject();
    wheel->headerCoinsText = Label(Node("Coins", card->transform(), {-250, 590}, {300, 90}), "0", 60, Palette("text_dark"));
    GameObject* dial = Node("Dial", card->transform(), {0, 150}, {700, 700});
    AddImage(Node("Art", dial->transform(), {0, 0}, {700, 700}), "fortune_wheel")->transform()->SetLocalEulerZ(22.5f);
    wheel->dial = dial->transform();
    wheel->dialSound = dial->AddComponent<AudioSource>();
    // Keeps the sound silent when the object comes to life; it is up to the wheel to play it.
    wheel->dialSound->SetPlayOnAwake(false);
    GameObject* pointer = Node("Pointer", card->transform(), {0, 480}, {96, 128});
    AddImage(pointer, "fortune_pointer");
    wheel->animator = Needle(pointer);

    GameObject* start = Node("StartStopButton", card->transform(), {0, -350}, {560, kButtonHeight + 10});
    AddImage(start, "button_pill_green", Color::White(), true);
    start->AddComponent<Button>()->onClick.AddListener(call(&DialOfFortune::OnStartStopButtonClick));
    // Created before the label, so the free mark is the first child here as well.
    Label(Node("FreeMark", start->transform(), {230, 70}, {150, 64}), "FREE", 34, Palette("text_light"));
    wheel->startStopLabel = Label(Node("Label", start->transform(), {0, 6}, {520, 130}), "Spin", 62, Palette("text_light"));
    wheel->StartStopButton = start;
    wheel->videoIcon = "sprites/button_pill_green";
    wheel->videoIconNew = "sprites/button_pill_primary";
    wheel->videoButton = AddButton(card->transform(), "VideoButton", "Watch to Spin", {0, -550}, {560, kButtonHeight},
                                   "button_pill_primary", call(&DialOfFortune::OnUnlockWheelByAdPressed))->gameObject();
    wheel->videoButton->SetActive(false);
    GameObject* countdown = Node("Countdown", card->transform(), {0, -560}, {600, 130});
    wheel->txtTimeDue = Label(Node("Text", countdown->transform(), {0, 0}, {560, 120}), "", 52, Palette("text_dark"));
    countdown->SetActive(false);

    GameObject* offer = Fill("WatchAdPanel", card->transform());
    AddImage(offer, "panel_bordered", Color::White(), true);
    wheel->watchAddDetailText = Label(Node("Text", offer->transform(), {0, 0}, {720, 240}), "", 70, Palette("text_dark"));
    AddButton(offer->transform(), "WatchButton", "Watch", {0, -300}, {560, kButtonHeight}, "button_pill_green",
              call(&DialOfFortune::WatchRewardedAd));
    offer->SetActive(false);
    wheel->WatchAdPanel = offer;

    GameObject* prize = Fill("CongratulationsPanel", card->transform());
    AddImage(prize, "panel_bordered", Color::White(), true);
    wheel->congratsOverlay = Node("Overlay", prize->transform(), {0, 170}, {260, 260});
    AddImage(wheel->congratsOverlay.Get(), "icon_question");
    wheel->CongratulationsText = Label(Node("Text", prize->transform(), {0, -100}, {800, 130}), "", 70, Palette("text_dark"));
    AddButton(prize->transform(), "CollectButton", "Collect", {0, -400}, {560, kButtonHeight}, "button_pill_green",
              call(&DialOfFortune::OnClickCloseCongratsPanel));
    prize->SetActive(false);
    wheel->CongratulationsPanel = prize;
}

// One row per panel that is a menu of its own. The path is both the name the template is
// registered under and the path in the menu graph. The builder is a plain function pointer, so a
// lambda used here must not capture anything.
struct Entry {
    const char* path;
    GameState state;
    bool keepOne;  // a panel that waits for a video stays when the no-video notice opens over it
    void (*build)(GameObject&);
};

// Both functions below read this one table, so a template and its place in the menu graph cannot
// drift apart, and a new panel needs one new row. The state must be the one its builder gives to
// MenuType, and the path must begin with "Panels/". The table is made on first use and then stays.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = {
        {"Panels/Pause", GameState::PAUSED, false, BuildPause},
        {"Panels/Settings", GameState::SETTINGS, false, BuildSettings},
        {"Panels/Enjoying", GameState::ENJOYING, false, BuildEnjoying},
        {"Panels/RateUs", GameState::RATEUS, false, BuildRateUs},
        {"Panels/FreeCoins", GameState::FREECOINSAFTERSTORE, false, BuildFreeCoins},
        {"Panels/NoVideo", GameState::NO_ADS_AVAILABLE, false, BuildNoAds},
        {"Panels/Share", GameState::SHARE, false, BuildShare},
        {"Panels/InGameChallenge", GameState::INGAMECHALLENGE, true, BuildInGameChallenge},
        {"Panels/StepComplete", GameState::WORDCOMPLETE, true, [](GameObject& r) { BuildLevelEnd(r, false); }},
        {"Panels/ChapterComplete", GameState::LEVELCOMPLETE, true, [](GameObject& r) { BuildLevelEnd(r, true); }},
        {"Panels/ChallengeComplete", GameState::DAILYCHALLENGECOMPLETE, true, BuildChallengeComplete},
        {"Panels/BonusWords", GameState::BONUSWORD, true, BuildBonusWords},
        {"Panels/SurpriseCard", GameState::SELECTCARD, true, BuildSurpriseCard},
        {"Panels/SpecialOffersPanel", GameState::SPECIALOFFER, false, BuildSpecialOffer},
        {"Panels/Store", GameState::STORE, true, BuildStore},
        {"Panels/DailyReward", GameState::DAILYREWARD, true, BuildDailyReward},
        {"Panels/Wheel", GameState::WHEELOFFORTUNE, true, BuildWheel},
        {"Panels/PurchaseSuccess", GameState::PURCHASESUCCESS, false, BuildPurchaseSuccess},
        // Kept under the store and the no-video notice, which close back to it.
        {"Panels/LevelSelection", GameState::LEVEL_SELECTION_MENU, true, BuildLevelSelection},
    };
    return entries;
}

}  // namespace

void RegisterPanelTemplates() {
    for (const Entry& e : Entries()) {
        // Cuts the folder off to name the object: "Panels/Pause" becomes "Pause". The prefix is
        // not checked, just its length is removed, and a path shorter than the prefix would make
        // substr throw.
        const std::string name = std::string(e.path).substr(std::string("Panels/").size());
        Resources::RegisterTemplate(e.path, MakeTemplate(name, e.build));
    }
    // The templates from here on are parts of other panels or are opened directly. They have no
    // menu state, so they are not in the table and do not appear in PanelSubMenus.
    Resources::RegisterTemplate("Store/PackEntry", MakeTemplate("PackEntry", BuildPackEntry));
    Resources::RegisterTemplate("Panels/Dial", MakeTemplate("Dial", BuildDial));
    Resources::RegisterTemplate("DailyReward/Day", MakeTemplate("Day", BuildRewardDay));
    Resources::RegisterTemplate("Panels/LevelSelection/Entry", MakeTemplate("LevelEntry", BuildLevelEntry));
    // The path comes from DefinitionCard itself, so the place that registers the template and the
    // class that names it use the same string.
    Resources::RegisterTemplate(DefinitionCard::TemplatePath, MakeTemplate("DefinitionCard", BuildDefinitionCard));
}

// Describes the panels for the menu graph, in the table's order. The paths are the ones registered
// above, so RegisterPanelTemplates has to have run before one of them is opened.
std::vector<SubMenu> PanelSubMenus() {
    std::vector<SubMenu> out;
    for (const Entry& e : Entries()) {
        SubMenu m;
        m.path = e.path;
        m.type = e.state;
        // The table says which panels to keep, while the graph asks which to destroy, hence the
        // negation. The pause panel, false in the table, is destroyed when another menu opens; the
        // store, true in the table, stays beneath it.
        m.AutoDestroyOnNext = !e.keepOne;
        out.push_back(m);
    }
    return out;
}

}  // namespace game_scenes
