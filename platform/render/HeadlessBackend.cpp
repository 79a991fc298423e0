// HeadlessBackend: a software renderer over an RGBA surface.
#include "platform/render/HeadlessBackend.h"

#include <SDL.h>

#include "platform/engine/Screen.h"
#include "platform/engine/base/Debug.h"
#include "platform/render/RenderAssets.h"

namespace wl {

HeadlessBackend::HeadlessBackend(int width, int height) : width_(width), height_(height) {
    RenderAssets::Install();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) AdoptRenderer(SDL_CreateSoftwareRenderer(surface_));
    if (!renderer_) Debug::LogError("The off-screen renderer could not be made: " + std::string(SDL_GetError()));
    Screen::SetSize(width, height);
}

HeadlessBackend::~HeadlessBackend() {
    DestroyRenderer();
    if (surface_) SDL_FreeSurface(surface_);
}

Color HeadlessBackend::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return Color::FromRGBA8(p[0], p[1], p[2], p[3]);
}

}  // namespace wl
