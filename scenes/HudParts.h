// HudParts: the pieces both gameplay scenes build their HUD from (the scene's start and background, the bars,
// the round and item buttons, the play area, the notes, the nudge and the HUD's shared wiring) and the start
// of a gameplay scene loaded on its own.
#pragma once

#include <functional>
#include <string>

#include "core/GameState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "board/LetterWheelKit.h"
#include "ui/Hud.h"

namespace wl {
class Animator;
class Button;
class Image;
class Text;
class Transform;
}  // namespace wl
class WordContainer;

namespace hud_parts {

// A UI object anchored at a point of its parent (0..1 in each axis), placed `at` from that point.
wl::GameObject* Anchored(const std::string& name, wl::Transform* parent, wl::Vector2 anchor, wl::Vector2 at,
                         wl::Vector2 size);
wl::Text* Label(wl::GameObject* go, const std::string& text, float size, wl::Color colour, float outline = 0.1f);
// A round HUD button with a white icon on top.
wl::Button* RoundButton(const std::string& name, wl::Transform* parent, wl::Vector2 at, const std::string& icon,
                        const std::string& sprite, std::function<void()> onClick, float size = 150);
// An item button: [0] icon, [1] badge with the free count, [2] price tag with its text and a coin. The HUD
// finds the price tag from the count text by this order. Returns the count text.
wl::Text* ItemButton(const std::string& name, wl::Transform* parent, wl::Vector2 at, const std::string& icon,
                     std::function<void()> onClick, wl::Button** made = nullptr);
// The nudge's shake on a button; off until the HUD turns it on.
wl::Animator* AddNudge(wl::Button* button);
// The judgement's shape by the current word (a tick, a star or a cross on a dark disc), hidden until shown.
void AddFeedbackBadge(Hud* hud, wl::Transform* parent, wl::Vector2 anchor, wl::Vector2 at);
// The start of a gameplay scene: analytics (once), the event system and the scene's canvas, returned.
wl::GameObject* GameplayCanvas();
// The picture behind the scene, covering every screen shape.
wl::Image* AddBackground(wl::Transform* root, const std::string& sprite);

// A HUD handler for a button, called only while the HUD still stands.
class HudCaller {
public:
    explicit HudCaller(Hud* hud) : hud_(hud) {}
    std::function<void()> operator()(void (Hud::*method)()) const;

private:
    wl::Ref<Hud> hud_;
};

// The top bar, `y` below the top edge, with the pause button at its left end.
wl::Transform* AddTopBar(wl::Transform* hud, float y, const HudCaller& call);

// The coin counter at the top bar's right end; a press opens the coin store.
struct CoinCounter {
    wl::GameObject* bar = nullptr;
    wl::Text* count = nullptr;
};
CoinCounter AddCoinCounter(wl::Transform* topBar, const HudCaller& call);

// The bonus-words button at the side row's left end, with its filling ring and star.
struct BonusButton {
    wl::Button* button = nullptr;
    wl::Image* fill = nullptr;
};
BonusButton AddBonusButton(wl::Transform* side, const HudCaller& call);

// The side row's right end: the level skip (hidden), the wheel, and the double reward's offer and its running
// period (the icon with its timer, hidden).
struct RewardButtons {
    wl::Button* skip = nullptr;
    wl::Button* wheel = nullptr;
    wl::Button* get2x = nullptr;
    wl::GameObject* icon2x = nullptr;
    wl::Text* timer2x = nullptr;
};
RewardButtons AddRewardButtons(wl::Transform* side, const HudCaller& call);

// The area held to the bottom edge with the current word and the letter wheel, at heights above that edge.
struct PlayArea {
    wl::Transform* area = nullptr;
    float base = -560;  // the area's centre sits 560 above the bottom edge: a height y above it is `base + y`
    WordContainer* display = nullptr;
    LetterWheelKit::Wheel wheel;
};
PlayArea AddPlayArea(wl::Transform* hud, float displayY, float wheelY, float wheelDiameter);

// The item row's two ends: the shuffle on the left and the free-coins video on the right.
wl::Button* AddShuffleButton(wl::Transform* items, const HudCaller& call);
wl::Button* AddFreeCoinsButton(wl::Transform* items, const HudCaller& call);

// The bonus-word note between the side buttons, hidden; a longer note shrinks to stay inside its pill.
wl::Text* AddBonusNote(wl::Transform* hud, float sideRowY);

// What both gameplay HUDs share, handed to the HUD in one place.
struct SharedHud {
    wl::Image* background = nullptr;
    CoinCounter coins;
    BonusButton bonus;
    RewardButtons rewards;
    PlayArea play;
    wl::GameObject* items = nullptr;
    wl::Button* answer = nullptr;
    wl::Text* answerCount = nullptr;
    wl::Button* hint = nullptr;
    wl::Text* hintCount = nullptr;
    wl::Button* video = nullptr;
    wl::Text* bonusText = nullptr;
    wl::GameObject* hintPanel = nullptr;
    wl::Text* hintText = nullptr;
    wl::Button* autoAnswerEnd = nullptr;  // where the auto-answer's coins land
};
// Places the flying coins' eight points on the elements they stand for (under the HUD object `hudRoot`) and
// hands the shared elements to the HUD.
void WireSharedHud(Hud* hud, wl::Transform* hudRoot, const SharedHud& parts);

// Started on its own (the --scene option) a gameplay scene does what the intro and the menu would have done:
// read the player's progress and bring the game manager (in `state`) and the ads. True when it made them.
bool EnsureGameManager(GameState state);

}  // namespace hud_parts
