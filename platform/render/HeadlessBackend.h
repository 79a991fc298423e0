// HeadlessBackend: renders into an off-screen surface with SDL's software renderer; needs no display.
#pragma once

#include "platform/render/SdlRenderBackend.h"

namespace wl {

class HeadlessBackend final : public SdlRenderBackend {
public:
    // Sets Screen to the surface size.
    HeadlessBackend(int width, int height);
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    Vector2 size() const override { return {float(width_), float(height_)}; }
    void Present() override {}
    bool ok() const { return renderer_ != nullptr; }
    // The drawn pixels (RGBA32); valid until the backend goes.
    SDL_Surface* surface() const { return surface_; }
    // One pixel of the frame, for tests.
    Color PixelAt(int x, int y) const;

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
};

}  // namespace wl
