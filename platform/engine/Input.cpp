// Applies queued input events to the frame's input state.
#include "platform/engine/Input.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/base/Statics.h"

namespace wl {
namespace {
// Turns queued input events into state that game code can poll and into callbacks. The Enqueue
// methods only append to queue_; readers see nothing until ProcessFrame wipes the previous frame's
// one-frame state and applies the queue in order, updating the state before it raises the matching
// event. Presses, releases, text and scroll last one frame, while held keys and active pointers
// carry over. Keyboard capture diverts key and text events inside that same pass.
StaticReset resetInput{[] { Input::Reset(); }};
}

// Relies on KeyCode listing A to Z in order without gaps: 'c' becomes 'C', two past 'A', hence
// KeyCode::C.
KeyCode KeyForLetter(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') return KeyCode::None;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
}

char LetterForKey(KeyCode key) {
    int k = static_cast<int>(key);
    if (k < static_cast<int>(KeyCode::A) || k > static_cast<int>(KeyCode::Z)) return 0;
    return static_cast<char>('A' + (k - static_cast<int>(KeyCode::A)));
}

void Input::Enqueue(InputEvent e) { queue_.push_back(std::move(e)); }

void Input::EnqueuePointer(PointerPhase phase, Vector2 screenPosition, int pointerId) {
    InputEvent e;
    e.kind = InputEvent::Kind::Pointer;
    e.pointer = {pointerId, phase, screenPosition};
    Enqueue(std::move(e));
}

void Input::EnqueueKey(KeyCode key, bool down) {
    InputEvent e;
    e.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    e.key = key;
    Enqueue(std::move(e));
}

void Input::EnqueueText(const std::string& text) {
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = text;
    Enqueue(std::move(e));
}

void Input::EnqueueScroll(Vector2 steps) {
    InputEvent e;
    e.kind = InputEvent::Kind::Scroll;
    e.scroll = steps;
    Enqueue(std::move(e));
}

void Input::ProcessFrame() {
    // These flags mark changes, not the current state. A press and release queued for the same
    // frame leave both set while pointerDown_ ends false, so a quick click is not lost.
    pressedThisFrame_ = releasedThisFrame_ = false;
    scroll_ = {};
    std::fill(std::begin(down_), std::end(down_), false);
    std::fill(std::begin(up_), std::end(up_), false);
    text_.clear();
    // The queue is moved out so that a listener may enqueue while the loop runs: its event waits
    // for the next frame and cannot invalidate the iteration.
    auto events = std::move(queue_);
    queue_.clear();
    for (auto& e : events) {
        switch (e.kind) {
            case InputEvent::Kind::Pointer: {
                const PointerEvent& p = e.pointer;
                // Only pointer 0 acts as the mouse; other fingers change touchCount and reach
                // onPointer.
                if (p.pointerId == 0) mousePosition_ = p.screenPosition;
                auto it = std::find(activePointers_.begin(), activePointers_.end(), p.pointerId);
                if (p.phase == PointerPhase::Down) {
                    // A repeated Down for the same pointer must not count as a second touch.
                    if (it == activePointers_.end()) activePointers_.push_back(p.pointerId);
                    if (p.pointerId == 0) {
                        pointerDown_ = true;
                        pressedThisFrame_ = true;
                    }
                } else if (p.phase == PointerPhase::Up || p.phase == PointerPhase::Cancel) {
                    if (it != activePointers_.end()) activePointers_.erase(it);
                    // A cancelled pointer reads as released too, so the button cannot stay down.
                    if (p.pointerId == 0) {
                        pointerDown_ = false;
                        releasedThisFrame_ = true;
                    }
                }
                onPointer.Invoke(p);
                break;
            }
            case InputEvent::Kind::KeyDown:
                // Ctrl+Q quits from anywhere, an ad on the screen included, as closing the window does.
                if (e.key == KeyCode::Q && (quitChord_[0] || quitChord_[1])) Application::Quit();
                // Tracked ahead of the capture check, because held_ does not record presses during
                // a capture and the quit keys must still work. The comparison picks the slot:
                // false is 0 for Left, true is 1 for Right.
                if (e.key == KeyCode::LeftControl || e.key == KeyCode::RightControl)
                    quitChord_[e.key == KeyCode::RightControl] = true;
                if (keyboardCaptured_) break;
                // A KeyDown for a key already held, such as a keyboard's auto-repeat, does not
                // count as a new press for GetKeyDown, yet onKeyDown is raised for it.
                if (!held_[Index(e.key)]) down_[Index(e.key)] = true;
                held_[Index(e.key)] = true;
                onKeyDown.Invoke(e.key);
                break;
            case InputEvent::Kind::KeyUp:
                // Cleared even during a capture, so a key let go then does not read as held
                // afterwards.
                held_[Index(e.key)] = false;
                if (e.key == KeyCode::LeftControl || e.key == KeyCode::RightControl)
                    quitChord_[e.key == KeyCode::RightControl] = false;
                if (keyboardCaptured_) {
                    onCapturedKeyUp.Invoke(e.key);
                    break;
                }
                up_[Index(e.key)] = true;
                onKeyUp.Invoke(e.key);
                break;
            case InputEvent::Kind::Text:
                if (!keyboardCaptured_) text_ += e.text;
                break;
            case InputEvent::Kind::Scroll:
                // Wheel steps add up over the frame: two events of (0, 1) poll as (0, 2), while
                // onScroll gets each one separately.
                scroll_ = scroll_ + e.scroll;
                onScroll.Invoke(e.scroll);
                break;
        }
    }
}

void Input::SetKeyboardCaptured(bool captured) {
    // Releases held keys only when a capture begins. No up_ flag is set and no onKeyUp is raised
    // for them.
    if (captured && !keyboardCaptured_) std::fill(std::begin(held_), std::end(held_), false);
    keyboardCaptured_ = captured;
}

// Also drops events still queued, so input from before the reset cannot show up in the next frame.
// The listeners are not touched here.
void Input::Reset() {
    keyboardCaptured_ = false;
    quitChord_[0] = quitChord_[1] = false;
    mousePosition_ = {};
    pointerDown_ = pressedThisFrame_ = releasedThisFrame_ = false;
    activePointers_.clear();
    std::fill(std::begin(held_), std::end(held_), false);
    std::fill(std::begin(down_), std::end(down_), false);
    std::fill(std::begin(up_), std::end(up_), false);
    text_.clear();
    scroll_ = {};
    queue_.clear();
}

}  // namespace wl
