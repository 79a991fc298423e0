// HeadlessBackend: renders into an off-screen RGBA surface with the engine's own software rasteriser;
// needs no display.
#pragma once

#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SoftwareRasterizer.h"

namespace wl {

class HeadlessBackend final : public SdlRenderBackend {
public:
    // Sets Screen to the surface size.
    HeadlessBackend(int width, int height);
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    Vector2 size() const override { return {float(width_), float(height_)}; }
    void BeginFrame(Color clear) override;
    void Render(const DrawList& list) override;
    void Present() override;
    // A copy of the surface (caller frees it).
    SDL_Surface* ReadPixels() override;
    bool ok() const { return surface_ != nullptr; }
    // The drawn pixels (RGBA32); valid until the backend goes.
    SDL_Surface* surface() const { return surface_; }  // complete after Present or ReadPixels
    // One pixel of the frame, for tests.
    Color PixelAt(int x, int y) const;
    // How the last frame was drawn (copies, resampled quads, fills, triangles).
    const SoftwareRasterizer::Stats& rasterStats() const { return raster_.stats(); }
    size_t cachedImageCount() const { return raster_.cachedImageCount(); }

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    mutable SoftwareRasterizer raster_;  // mutable: reading a pixel may first apply a pending clear
};

}  // namespace wl
