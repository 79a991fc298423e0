// HeadlessBackend: an RGBA surface drawn by SoftwareRasterizer.
#include "platform/render/HeadlessBackend.h"

#include <SDL.h>

#include "platform/engine/Screen.h"
#include "platform/engine/base/Debug.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/SdlTexture.h"

namespace wl {

// Draws frames into an RGBA surface in memory, which the rasteriser writes to directly. A frame
// runs through BeginFrame, Render and Present, and the rasteriser may hold work back until Finish.
// Everything here that reads pixels therefore calls Finish first.
HeadlessBackend::HeadlessBackend(int width, int height) : width_(width), height_(height) {
    RenderAssets::Install();
    surface_ = width > 0 && height > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
    // The rasteriser counts its stride in pixels and SDL its pitch in bytes: 400 bytes are 100
    // pixels.
    if (surface_)
        raster_.SetTarget(static_cast<uint32_t*>(surface_->pixels), width, height, surface_->pitch / 4);
    else
        Debug::LogError("The off-screen renderer could not be made: " + std::string(SDL_GetError()));
    Screen::SetSize(width, height);
}

HeadlessBackend::~HeadlessBackend() {
    if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessBackend::BeginFrame(Color clear) {
    raster_.BeginFrame(clear);
}

void HeadlessBackend::Render(const DrawList& list) {
    NoteFrame(list.TriangleCount(), list.commands.size());
    raster_.Draw(list);
}

void HeadlessBackend::Present() {
    raster_.Finish();
    SdlTexture::FrameShown();
}

SDL_Surface* HeadlessBackend::ReadPixels() {
    if (!surface_) return nullptr;
    raster_.Finish();
    // A duplicate, so the caller can alter or free it without touching the live frame.
    return SDL_DuplicateSurface(surface_);
}

Color HeadlessBackend::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    raster_.Finish();
    // Byte offset: with a pitch of 400, pixel (3, 2) lies at 2 * 400 + 3 * 4 = 812.
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return Color::FromRGBA8(p[0], p[1], p[2], p[3]);
}

}  // namespace wl
