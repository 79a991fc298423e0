// A letter's fill preset: the face colour at the top and bottom of each glyph.
#pragma once

#include "platform/engine/Math.h"

struct ColorGradient {
    wl::Color top = wl::Color::White();
    wl::Color bottom = wl::Color::White();
};
