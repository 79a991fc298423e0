// Input state of the frame: pointer position and buttons, touches and keys. Backends and tests
// queue raw events; the engine applies them at the start of each frame, in order, and raises
// onPointer for the UI's event system, so injected input takes the same path as real input.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace wl {

enum class KeyCode {
    None,
    Escape,  // also the phone's back key
    Return,
    Backspace,
    Space,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // Modifiers: held alongside another key (Left Control + X); they type nothing.
    LeftControl, RightControl, LeftShift, RightShift, LeftAlt, RightAlt,
    Count
};

// The letter key for 'a'..'z' (either case); None for anything else.
KeyCode KeyForLetter(char c);
// 'A'..'Z' for a letter key, 0 otherwise.
char LetterForKey(KeyCode key);

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
    int pointerId = 0;       // 0: mouse or first finger
    PointerPhase phase = PointerPhase::Move;
    Vector2 screenPosition;  // pixels, origin at the lower-left corner
};

struct InputEvent {
    enum class Kind { Pointer, KeyDown, KeyUp, Text, Scroll };
    Kind kind = Kind::Pointer;
    PointerEvent pointer;
    KeyCode key = KeyCode::None;
    std::string text;
    Vector2 scroll;  // Scroll: wheel steps, y > 0 away from the player (the content moves down)
};

class Input {
public:
    static Vector2 mousePosition() { return mousePosition_; }
    static bool GetMouseButton(int button) { return button == 0 && pointerDown_; }
    static bool GetMouseButtonDown(int button) { return button == 0 && pressedThisFrame_; }
    static bool GetMouseButtonUp(int button) { return button == 0 && releasedThisFrame_; }
    static int touchCount() { return static_cast<int>(activePointers_.size()); }

    static bool GetKey(KeyCode key) { return held_[Index(key)]; }
    static bool GetKeyDown(KeyCode key) { return down_[Index(key)]; }
    static bool GetKeyUp(KeyCode key) { return up_[Index(key)]; }
    // Whether either Control (Shift, Alt) key is held.
    static bool controlHeld() { return GetKey(KeyCode::LeftControl) || GetKey(KeyCode::RightControl); }
    static bool shiftHeld() { return GetKey(KeyCode::LeftShift) || GetKey(KeyCode::RightShift); }
    static bool altHeld() { return GetKey(KeyCode::LeftAlt) || GetKey(KeyCode::RightAlt); }
    // Takes this frame's press and release of key for the caller: GetKeyDown and GetKeyUp read false for
    // everyone after it (a card on top answers the back key, the screen under it does not).
    static void Use(KeyCode key) { down_[Index(key)] = up_[Index(key)] = false; }
    // Text typed this frame (letters the keyboard produced).
    static const std::string& inputString() { return text_; }
    // Mouse-wheel steps of this frame (at the mouse position).
    static Vector2 mouseScrollDelta() { return scroll_; }

    // Backends and tests.
    static void Enqueue(InputEvent e);
    static void EnqueuePointer(PointerPhase phase, Vector2 screenPosition, int pointerId = 0);
    static void EnqueueKey(KeyCode key, bool down);
    static void EnqueueText(const std::string& text);
    static void EnqueueScroll(Vector2 steps);
    // Applies the queue: called by the engine at the start of a frame.
    static void ProcessFrame();
    static void Reset();

    // Each pointer event, as it is applied (the UI event system listens).
    static inline Event<const PointerEvent&> onPointer;
    // Each wheel movement, as it is applied (the UI event system listens).
    static inline Event<Vector2> onScroll;
    // Each key press, as it is applied.
    static inline Event<KeyCode> onKeyDown;
    // Each key release, as it is applied (before any Update of the frame reads GetKeyUp).
    static inline Event<KeyCode> onKeyUp;

    // A full-screen layer that owns the keyboard while it shows (an ad): key and text events then reach only
    // onCapturedKeyUp, and GetKey*, inputString and onKeyDown see nothing, as a phone's back key goes to the
    // screen on top and not to the game under it. Keys held when the capture starts read as released.
    static void SetKeyboardCaptured(bool captured);
    static bool keyboardCaptured() { return keyboardCaptured_; }
    static inline Event<KeyCode> onCapturedKeyUp;

private:
    static size_t Index(KeyCode k) { return static_cast<size_t>(k); }
    static inline Vector2 mousePosition_{};
    static inline bool pointerDown_ = false;
    static inline bool pressedThisFrame_ = false;
    static inline bool releasedThisFrame_ = false;
    static inline std::vector<int> activePointers_;
    static inline bool held_[static_cast<size_t>(KeyCode::Count)] = {};
    static inline bool down_[static_cast<size_t>(KeyCode::Count)] = {};
    static inline bool up_[static_cast<size_t>(KeyCode::Count)] = {};
    static inline std::string text_;
    static inline Vector2 scroll_{};
    static inline std::vector<InputEvent> queue_;
    static inline bool keyboardCaptured_ = false;
    static inline bool quitChord_[2] = {};  // Left and Right Control held, whoever owns the keyboard
};

}  // namespace wl
