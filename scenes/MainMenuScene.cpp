// Scene data of the main menu: a header with the three counts and settings, the logo, a place for the
// character, Play and the daily challenge (its lock and countdown), the wheel and daily-reward buttons taking
// turns at their animation, and a footer with the store and share.
#include "scenes/MainMenuScene.h"

#include <functional>

#include "platform/engine/Engine.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "scenes/CharacterKit.h"
#include "scenes/HudParts.h"
#include "scenes/UiKit.h"
#include "ui/MainMenuAnimHandler.h"
#include "ui/MainMenuScript.h"

using namespace wl;
using namespace ui_kit;

namespace game_scenes {
namespace {

// Canvas units on the 1080 x 1920 reference. The header and footer hold to the screen's edges; the middle
// holds to the centre, so a taller phone gives the character more room.
constexpr float kHeaderY = -100;
constexpr float kFooterY = 170;

using hud_parts::Anchored;
using hud_parts::Label;

// A round button with a caption under it.
Button* RoundButton(const std::string& name, Transform* parent, Vector2 at, const std::string& icon,
                    const std::string& sprite, std::function<void()> onClick, float size, const std::string& caption = "") {
    Button* button = hud_parts::RoundButton(name, parent, at, icon, sprite, std::move(onClick), size);
    if (!caption.empty())
        Label(Node("Caption", button->transform(), {0, -size * 0.5f - 30}, {240, 52}), caption, 38, Palette("text_light"), 0.14f);
    return button;
}

// A count in the header: an icon on a dark pill, the number beside it.
Text* Counter(const std::string& name, Transform* parent, Vector2 at, float width, const std::string& icon) {
    GameObject* pill = Node(name, parent, at, {width, 100});
    AddImage(pill, "button_pill", Palette("overlay_dim").WithAlpha(0.55f));
    AddImage(Node("Icon", pill->transform(), {-width / 2 + 50, 0}, {86, 86}), icon);
    Text* count = Label(Node("Count", pill->transform(), {34, 2}, {width - 110, 80}), "0", 52, Palette("text_light"));
    return count;
}

// The attention animation of a side button: a few pulses, then the event that hands the turn over.
Animator* AddTurnAnimation(GameObject* go, MainMenuAnimHandler* handler) {
    auto* animator = go->AddComponent<Animator>();
    auto clip = std::make_shared<AnimationClip>("Attention");
    clip->AddCurve("", AnimProperty::ScaleX, {{0, 1}, {0.3f, 1.12f}, {0.6f, 1}, {0.9f, 1.12f}, {1.2f, 1}, {2.4f, 1}});
    clip->AddCurve("", AnimProperty::ScaleY, {{0, 1}, {0.3f, 1.12f}, {0.6f, 1}, {0.9f, 1.12f}, {1.2f, 1}, {2.4f, 1}});
    clip->AddEvent(2.4f, "onAnimationCompleted");
    clip->loop = true;
    animator->AddState("Attention", clip);
    go->AddComponent<MainMenuAnimEvents>()->handler = handler;
    return animator;
}

void BuildMainMenu(GameObject& root) {
    root.AddComponent<Canvas>();
    auto* menu = root.AddComponent<MainMenuScript>();
    Ref<MainMenuScript> ref(menu);
    auto call = [ref](void (MainMenuScript::*method)()) {
        return [ref, method] {
            if (ref) (ref.Get()->*method)();
        };
    };
    const Vector2 top{0.5f, 1}, bottom{0.5f, 0}, centre{0.5f, 0.5f};
    GameObject* content = Fill("Content", root.transform());
    Transform* C = content->transform();
    AddImage(Fill("Background", C), "bg_menu", Color::White(), true);

    // Header: coins, auto-answers and answers, and the settings button.
    GameObject* header = Anchored("Header", C, top, {0, kHeaderY}, {1080, 150});
    Transform* H = header->transform();
    menu->coinsDisplay = Counter("Coins", H, {-300, 0}, 340, "coin");
    menu->HintsCount = Counter("AutoAnswers", H, {20, 0}, 220, "icon_auto_answer");
    menu->AnsCount = Counter("Answers", H, {260, 0}, 220, "icon_answer");
    RoundButton("SettingsButton", H, {455, 0}, "icon_settings", "button_round_primary", call(&MainMenuScript::OnClickSettings),
                120);
    header->SetActive(false);

    AddImage(Anchored("Logo", C, centre, {0, 600}, {900, 300}), "logo");
    // Where the character stands: Nell, greeting the player now and then.
    CharacterKit::BuildMenuCharacter(Anchored("CharacterSpot", C, centre, {0, 190}, {600, 520})->transform());

    // Play and the daily challenge; the challenge shows its lock and countdown while it waits.
    Button* play = AddButton(C, "PlayButton", "Play", {0, -250}, {600, 190}, "button_pill_primary", call(&MainMenuScript::OnClickPlay));
    play->gameObject()->SetActive(false);
    Button* challenge = AddButton(C, "DailyChallengeButton", "Daily Challenge", {0, -490}, {600, 170},
                                  "button_pill_secondary", call(&MainMenuScript::OnClickDailyChallenge));
    Transform* D = challenge->transform();
    // A badge on the button's corner, clear of its label.
    GameObject* lock = Node("Lock", D, {285, 62}, {92, 92});
    AddImage(lock, "circle", Palette("warning"));
    AddImage(Node("Icon", lock->transform(), {0, 2}, {56, 56}), "icon_lock", Palette("text_light"));
    lock->SetActive(false);
    GameObject* box = Node("Countdown", D, {0, -130}, {460, 76});
    AddImage(box, "button_pill", Palette("overlay_dim").WithAlpha(0.7f));
    Text* caption = Label(Node("Caption", box->transform(), {-112, 2}, {200, 60}), "Opens in", 36, Palette("accent_light"), 0);
    caption->alignment = Text::HorizontalAlignment::Right;
    Text* due = Label(Node("TimeDue", box->transform(), {100, 2}, {180, 60}), "00:00:00", 40, Palette("text_light"));
    due->alignment = Text::HorizontalAlignment::Left;
    box->SetActive(false);
    challenge->gameObject()->SetActive(false);

    // The wheel and the daily reward at the sides of the middle, taking turns at their animation.
    auto* turns = root.AddComponent<MainMenuAnimHandler>();
    Button* wheel = RoundButton("WheelButton", C, {-400, -250}, "icon_wheel", "button_round_primary",
                                call(&MainMenuScript::OnClickWheelOfFortune), 150, "Spin");
    Button* reward = RoundButton("DailyRewardButton", C, {400, -250}, "icon_gift", "button_round_primary",
                                 call(&MainMenuScript::OnClickDailyReward), 150, "Daily");
    AddTurnAnimation(wheel->gameObject(), turns);
    AddTurnAnimation(reward->gameObject(), turns)->SetEnabled(false);
    turns->spinnerWheel = wheel->gameObject();
    turns->dailyReward = reward->gameObject();

    // Footer: the store and sharing.
    GameObject* footer = Anchored("Footer", C, bottom, {0, kFooterY}, {1080, 200});
    Transform* F = footer->transform();
    RoundButton("StoreButton", F, {-180, 0}, "icon_store", "button_round_secondary", call(&MainMenuScript::OnClickStoreButton),
                150, "Store");
    RoundButton("ShareButton", F, {180, 0}, "icon_share", "button_round_secondary",
                [ref] {
                    if (ref) ref->OnClickShareBtn(nullptr);
                },
                150, "Share");
    footer->SetActive(false);

    // The account confirmations: no way opens them in this build, so they stay hidden.
    for (const char* name : {"ConnectConfirmationPanel", "DisconnectConfirmationPanel"}) {
        GameObject* panel = Fill(name, root.transform());
        AddImage(panel, "", Palette("overlay_dim").WithAlpha(0.8f), true);
        AddButton(panel->transform(), "CloseButton", "Close", {0, -200}, {400, 150}, "button_pill_secondary",
                  call(&MainMenuScript::OnClickCloseFbConfirmationPanel));
        (std::string(name) == "ConnectConfirmationPanel" ? menu->connectConfirmationPanel : menu->disConnectConfirmationPanel) =
            panel;
    }

    menu->header = header;
    menu->footer = footer;
    menu->playBtn = play->gameObject();
    menu->ChallengeBtn = challenge->gameObject();
    menu->lockImage = lock;
    menu->txtTimeDue = due;
}

}  // namespace

void RegisterMainMenuTemplate() { Resources::RegisterTemplate("Menus/MainMenu", MakeTemplate("MainMenu", BuildMainMenu)); }

}  // namespace game_scenes
