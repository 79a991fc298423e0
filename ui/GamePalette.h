// The game's named colours, read from data/palette.json once and kept.
#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace GamePalette {

// The colour named `name` under "colors"; fallback when the palette or the name is missing or unreadable.
wl::Color Get(const std::string& name, wl::Color fallback = wl::Color::White());

}  // namespace GamePalette
