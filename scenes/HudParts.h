// HudParts: the pieces both gameplay scenes build their HUD from (anchored nodes, labels, round and item
// buttons, the nudge) and the start of a gameplay scene loaded on its own.
#pragma once

#include <functional>
#include <string>

#include "core/GameState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace wl {
class Animator;
class Button;
class Text;
class Transform;
}  // namespace wl
class Hud;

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
// Started on its own (the --scene option) a gameplay scene does what the intro and the menu would have done:
// read the player's progress and bring the game manager (in `state`) and the ads. True when it made them.
bool EnsureGameManager(GameState state);

}  // namespace hud_parts
