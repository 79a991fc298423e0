// SdlTexture: pixels kept in an SDL surface and uploaded to each renderer on first use (again after a change).
// A picture read from a file drops its pixels once a renderer holds them, and reads the file again if they
// are wanted later (the software renderer, a new renderer); a texture drawn into keeps them. A PNG picture can
// be decoded on a worker thread: its size is known at once (from the file's header), the decode starts when
// the pixels are first asked for ahead (`Prefetch`, when what shows it is enabled), and the first use of the
// pixels waits for it (or reads the file then, when nobody asked ahead).
#pragma once

#include <future>
#include <memory>
#include <mutex>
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
    // A PNG file decoded by the picture workers once it is wanted (other files: as LoadFile); null with a
    // logged error when it cannot be read. A picture that fails to decode after its header was read is logged
    // and draws nothing.
    static std::shared_ptr<SdlTexture> LoadFileInBackground(const std::string& file, const std::string& name);
    // Starts decoding the picture's file on the picture workers, unless the pixels are in memory, on their
    // way, or held by the renderer.
    void Prefetch() override;
    // A blank, transparent texture of that size (glyph atlases).
    static std::shared_ptr<SdlTexture> CreateBlank(int width, int height, std::string name);

    // The pixels; read from the file again when they were dropped (null if that fails).
    SDL_Surface* surface() const;
    // Whether the pixels are in memory now (false after a renderer took a file's picture).
    bool hasPixels() const { return surface_ != nullptr; }
    // For a texture drawn into (a glyph page) that a window renderer may hold alone: its pixels go once a
    // renderer holds them, and later changes (Update) go straight to the renderer's copy. The software
    // renderer, which never takes them, keeps drawing from the pixels.
    void KeepOnRenderer() { keepOnRenderer_ = true; }
    // Copies `bitmap` (RGBA32) in at (x, y): into the pixels while they are here (uploaded again on next
    // use), else into the renderer's copy.
    void Update(int x, int y, SDL_Surface* bitmap);
    // Its pixels went with the renderer that held them alone: nothing can draw it any more.
    bool lost() const { return keepOnRenderer_ && !surface_ && !native_; }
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
    // A frame was shown. Every so often, a picture read from a file that nothing has drawn for
    // `kIdleFrames` frames (a closed panel, a slide already passed, a face not worn) lets go of its pixels
    // and of the renderer's copy; it is read from the file again when next wanted, like any dropped picture.
    static void FrameShown();
    static constexpr uint64_t kIdleFrames = 300;

private:
    SdlTexture(int width, int height, std::string name);
    void AwaitPixels() const;  // takes the worker's pixels, if a decode is on its way (call with mutex_ held)
    void ReleaseIfIdle();

    mutable std::mutex mutex_;  // the decode's hand-over
    mutable std::future<SDL_Surface*> decoding_;  // valid while the worker has the picture
    mutable SDL_Surface* surface_ = nullptr;
    mutable std::string file_;  // the picture's file; empty for a texture made in memory
    mutable bool readBefore_ = false;  // its pixels were in memory once
    mutable uint64_t lastUse_ = 0;     // the frame that last asked for its pixels or drew it
    SDL_Texture* native_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    bool dirty_ = true;
    bool keepOnRenderer_ = false;
    uint64_t id_ = 0, version_ = 0, runsVersion_ = ~uint64_t(0);
    AlphaRuns runs_;
};

}  // namespace wl
