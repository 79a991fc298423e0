// Horizontal stretch by the screen's shape.
#include "board/ScaleWithScreenRatio.h"

#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

// Sets the horizontal scale once at start: 1080 by 1920 gives 0.5625 * 1.7777778 = 1; a zero
// height counts as 9:16.
void ScaleWithScreenRatio::Start() {
    float ratio = wl::Screen::height() > 0
                      ? static_cast<float>(wl::Screen::width()) / static_cast<float>(wl::Screen::height())
                      : 0.5625f;
    transform()->SetLocalScale({ratio * 1.7777778f, 1, 1});
}
