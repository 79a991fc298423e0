// The coin count a menu shows: the number a label shows now, and its count towards the player's coins.
#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace wl {
class Text;
}

namespace coin_count {

// The number the label shows, 0 when it shows none.
int ShownNumber(const wl::Text* text);

// Counts the label from the number it shows to the player's coins, `speed` coins a second, one step each
// fixed update; ends on the exact total, or when the label goes.
wl::Routine CountTo(wl::Ref<wl::Text> text, float speed);

}  // namespace coin_count
