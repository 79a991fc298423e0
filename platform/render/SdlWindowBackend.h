// SdlWindowBackend: a resizable desktop window with an accelerated SDL renderer (software when no
// GPU renderer is available), and the window's events turned into Input, Screen and Application calls.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/Input.h"
#include "platform/render/SdlRenderBackend.h"

struct SDL_Window;
union SDL_Event;

namespace wl {

class SdlWindowBackend final : public SdlRenderBackend {
public:
    // Opens the window (width x height pixels, portrait 540 x 960 by default); null with the reason
    // in `error` when no display or renderer can be had.
    static std::unique_ptr<SdlWindowBackend> Create(int width, int height, const std::string& title, std::string& error);
    // No window at all: only the event translation, for a screen of that many pixels (tests).
    static std::unique_ptr<SdlWindowBackend> ForEvents(int pixelWidth, int pixelHeight);
    ~SdlWindowBackend() override;
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

    Vector2 size() const override;
    void Present() override;
    void PumpEvents() override;
    // One SDL event into the engine (public so tests can feed synthetic events).
    void HandleEvent(const SDL_Event& e);
    bool accelerated() const { return accelerated_; }
    // True when presenting waits for the display's refresh.
    bool vsync() const { return vsync_; }

    // The engine key for an SDL key (Escape and the phone's back key both give Escape).
    static KeyCode MapKey(int sdlKeycode);

private:
    SdlWindowBackend() = default;
    void RefreshSize();
    Vector2 ToScreen(float windowX, float windowY) const;  // window points -> pixels, origin lower-left
    int PointerFor(long long fingerId, bool allocate);

    SDL_Window* window_ = nullptr;
    bool accelerated_ = false;
    bool vsync_ = false;
    int pixelW_ = 0, pixelH_ = 0, pointW_ = 0, pointH_ = 0;
    std::map<long long, int> fingers_;
};

}  // namespace wl
