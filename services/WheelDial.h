// WheelDial: what the prize wheels share about their dial: where a slice lands under the pointer, the draw of a
// slice from its cumulative bounds, and the needle's windows.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace wheel_dial {

// A slice type S has `angle` (its width in degrees) and `probability` (its cumulative upper bound on the draw
// scale).

// Where the dial is turned to put slice i under the pointer (before the sign is flipped): the widths before it,
// half its own, a quarter turn and 80 full turns.
template <class S>
float TargetAngle(const std::vector<S>& slices, int i) {
    float before = 0;
    for (int k = 0; k < i && k < static_cast<int>(slices.size()); ++k) before += slices[static_cast<size_t>(k)].angle;
    return before + slices[static_cast<size_t>(i)].angle / 2 + 90 + 28800;
}

// The draw range for v: the bound of slice y (1-based) of the first table entry whose x exceeds v, else the
// last slice's bound (truncated).
template <class S>
int DrawRange(const std::vector<S>& slices, const std::vector<wl::Vector2>& table, float v) {
    for (const wl::Vector2& entry : table) {
        const int slice = static_cast<int>(entry.y) - 1;
        if (entry.x > v && slice >= 0 && slice < static_cast<int>(slices.size()))
            return static_cast<int>(slices[static_cast<size_t>(slice)].probability);
    }
    return slices.empty() ? 0 : static_cast<int>(slices.back().probability);
}

// The slice a draw r lands in: the first whose bound exceeds r, else slice 0.
template <class S>
int SliceFor(const std::vector<S>& slices, int r) {
    for (size_t i = 0; i < slices.size(); ++i)
        if (slices[i].probability > static_cast<float>(r)) return static_cast<int>(i);
    return 0;
}

// The needle's windows, one per slice: where a peg pushes the needle as the dial turns.
template <class S>
std::vector<wl::Vector2> NeedleWindows(const std::vector<S>& slices) {
    std::vector<wl::Vector2> windows;
    float before = 0;
    for (const S& slice : slices) {
        float a = before + 85, b = before + 100;
        if (a > 360) a -= 360;
        if (b > 360) b -= 360;
        if (a > b) a -= 360;
        windows.push_back({a, b});
        before += slice.angle;
    }
    return windows;
}

// The window that applies at dial angle z (0 <= z < 360): the first from zero up holding z, else the last one
// below zero; -1 when neither.
int NeedleWindow(const std::vector<wl::Vector2>& windows, float z);
// Where in the needle's clip it stands at z: the share of the window passed; 0 (at rest) without a window.
float NeedleTime(const std::vector<wl::Vector2>& windows, float z);

}  // namespace wheel_dial

namespace wl {
class GameObject;
class Text;
}  // namespace wl

namespace wheel_dial {

// The wheel's face between spins: the countdown box only while no spin is free, the start button's first child
// (the free mark) only when it is, the button's sprite and label by the same, and the coin counter. While
// spinning only the countdown box hides. The start button is shown in every case.
struct Face {
    wl::Text* countdown = nullptr;  // its parent is the countdown box
    wl::GameObject* startButton = nullptr;
    wl::Text* startLabel = nullptr;
    wl::Text* coins = nullptr;
    std::string freeSprite, videoSprite;
};
void ShowFace(const Face& face, bool spinning, bool canSpin);

}  // namespace wheel_dial
