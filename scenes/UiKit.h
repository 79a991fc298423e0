// UiKit: the small builders every scene and template uses to lay out UI objects in the game's look.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ui_kit {

// A colour of data/palette.json by name (white when it is missing).
wl::Color Palette(const std::string& name);

// A UI object of `size` at `at` (anchored position from the parent's centre).
wl::GameObject* Node(const std::string& name, wl::Transform* parent, wl::Vector2 at, wl::Vector2 size);
// A UI object filling its parent, inset by `inset` on every side.
wl::GameObject* Fill(const std::string& name, wl::Transform* parent, float inset = 0);
// A root canvas (sorted by `order`), the parent of a screen's objects.
wl::GameObject* CanvasRoot(const std::string& name, int order = 0);

// An image of "sprites/<sprite>" (a flat rectangle when empty); 9-slice sprites draw sliced.
wl::Image* AddImage(wl::GameObject* go, const std::string& sprite, wl::Color tint = wl::Color::White(),
                    bool raycastTarget = false);
wl::Text* AddText(wl::GameObject* go, const std::string& text, float size, wl::Color color,
                  wl::Text::HorizontalAlignment align = wl::Text::HorizontalAlignment::Center);
// A pill button with a label; `onClick` runs on every click.
wl::Button* AddButton(wl::Transform* parent, const std::string& name, const std::string& label, wl::Vector2 at,
                      wl::Vector2 size, const std::string& sprite, std::function<void()> onClick);

}  // namespace ui_kit
