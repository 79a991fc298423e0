// RenderBackend: where a frame's draw list goes (a window, an off-screen surface), plus screenshots
// and the platform's events.
#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/render/DrawList.h"

namespace wl {

class RenderBackend {
public:
    virtual ~RenderBackend();

    // Output size in pixels.
    virtual Vector2 size() const = 0;
    // Clears the frame to `clear`.
    virtual void BeginFrame(Color clear) = 0;
    // Draws the list over what the frame already holds.
    virtual void Render(const DrawList& list) = 0;
    // Shows the frame (a window) or keeps it (off-screen).
    virtual void Present() = 0;
    // Writes the last presented frame to a PNG file; false (with a logged error) on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // Moves the platform's events into Input, Screen and Application (nothing off-screen).
    virtual void PumpEvents() {}

    // The backend the app made (null in tests that draw nothing).
    static RenderBackend* current() { return current_; }
    static void SetCurrent(RenderBackend* backend) { current_ = backend; }

private:
    static inline RenderBackend* current_ = nullptr;
};

}  // namespace wl
