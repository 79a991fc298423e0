// SdlTexture: pixels kept in an SDL surface and uploaded to each renderer on first use (again after a change).
#pragma once

#include <memory>
#include <string>

#include "platform/render/AlphaRuns.h"
#include "platform/render/DrawList.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace wl {

class SdlTexture final : public Texture {
public:
    // Takes ownership of the surface (converted to RGBA32).
    SdlTexture(SDL_Surface* surface, std::string name);
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    // A PNG (or any SDL_image format) file; null with a logged error when it cannot be read.
    static std::shared_ptr<SdlTexture> LoadFile(const std::string& file, const std::string& name);
    // A blank, transparent texture of that size (glyph atlases).
    static std::shared_ptr<SdlTexture> CreateBlank(int width, int height, std::string name);

    SDL_Surface* surface() const { return surface_; }
    // The surface changed: re-upload on next use.
    void MarkDirty() {
        dirty_ = true;
        ++version_;
    }
    // Unique for the life of the process (unlike the address), and bumped by every change: together
    // they name this texture's pixels for the software renderer's caches.
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }
    // The opaque and transparent spans of the pixels, worked out again after a change.
    const AlphaRuns& Runs();
    // The texture for this renderer (made or refreshed as needed); null when it cannot be made.
    SDL_Texture* Native(SDL_Renderer* renderer);
    // A renderer is about to be destroyed (it frees its textures): drop every handle made for it.
    static void ForgetRenderer(SDL_Renderer* renderer);

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Texture* native_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    bool dirty_ = true;
    uint64_t id_ = 0, version_ = 0, runsVersion_ = ~uint64_t(0);
    AlphaRuns runs_;
};

}  // namespace wl
