/*
 * Turns a dial angle into the needle's place in its clip, and paints the wheel's buttons and texts
 * from two flags. NeedleTime builds on NeedleWindow, while ShowFace keeps no state of its own and
 * skips widgets that are null.
 */
#include "services/WheelDial.h"

namespace wheel_dial {

int NeedleWindow(const std::vector<wl::Vector2>& windows, float z) {
    // Both edges are exclusive: with a window from 85 to 100, an angle of exactly 85 is outside.
    for (size_t i = 0; i < windows.size(); ++i)
        if (windows[i].x >= 0 && windows[i].x < z && z < windows[i].y) return static_cast<int>(i);
    int below = -1;
    for (size_t i = 0; i < windows.size(); ++i)
        if (windows[i].x < 0) below = static_cast<int>(i);
    return below;
}

float NeedleTime(const std::vector<wl::Vector2>& windows, float z) {
    const int i = NeedleWindow(windows, z);
    if (i < 0) return 0;
    const wl::Vector2& w = windows[static_cast<size_t>(i)];
    // At z 92.5 a window from 85 to 100 gives 7.5 / 15 = 0.5; the width test keeps an empty window
    // from dividing by zero.
    return w.y > w.x ? (z - w.x) / (w.y - w.x) : 0;
}

}  // namespace wheel_dial

#include "core/UserPrefs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wheel_dial {

void ShowFace(const Face& face, bool spinning, bool canSpin) {
    wl::Transform* boxParent = face.countdown ? face.countdown->transform()->parent() : nullptr;
    wl::GameObject* box = boxParent ? boxParent->gameObject() : nullptr;
    wl::GameObject* start = face.startButton;
    if (spinning) {
        if (box) box->SetActive(false);
    } else {
        if (box) box->SetActive(!canSpin);
        if (start && !start->transform()->children().empty())
            start->transform()->children()[0]->gameObject()->SetActive(canSpin);
        if (start)
            if (auto* image = start->GetComponent<wl::Image>()) {
                const std::string& sprite = canSpin ? face.freeSprite : face.videoSprite;
                // An empty sprite name leaves the button's picture as it is.
                if (!sprite.empty()) image->SetSprite(sprite);
            }
        if (face.startLabel) face.startLabel->SetText(canSpin ? "Spin" : "Watch to Spin");
    }
    if (face.coins) face.coins->SetText(std::to_string(UserPrefs::TotalCoins));
    if (start) start->SetActive(true);
}

}  // namespace wheel_dial
