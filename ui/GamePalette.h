// The game's named colours, read from data/palette.json once and kept.
#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace GamePalette {

// The colour named `name` under "colors" (under "high_contrast" first while the player's high-contrast
// setting is on); fallback when the palette or the name is missing or unreadable. Screens take their colours
// as they are built, so a change shows on the next screen.
wl::Color Get(const std::string& name, wl::Color fallback = wl::Color::White());

}  // namespace GamePalette
