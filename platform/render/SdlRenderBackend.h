// SdlRenderBackend: drawing a DrawList with an SDL renderer (SDL_RenderGeometry, clip rectangles)
// and reading the frame back into a PNG. The window backend draws through it; the off-screen one keeps
// only the screenshot and the counters and draws with its own rasteriser.
#pragma once

#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Surface;
struct SDL_Texture;

namespace wl {

class SdlRenderBackend : public RenderBackend {
public:
    ~SdlRenderBackend() override;
    void BeginFrame(Color clear) override;
    void Render(const DrawList& list) override;
    // Reads the frame drawn so far (call before Present with a window) and writes it as PNG.
    bool SaveScreenshot(const std::string& path) override;
    // The frame drawn so far as an RGBA32 surface (caller frees it); null on failure.
    virtual SDL_Surface* ReadPixels();

    SDL_Renderer* renderer() const { return renderer_; }
    // Triangles and draw calls of the last Render (for the benches and the debug overlay).
    size_t lastTriangleCount() const { return lastTriangles_; }
    size_t lastCommandCount() const { return lastCommands_; }

protected:
    SdlRenderBackend() = default;
    // Sets the renderer: blending on, textures forgotten when it goes.
    void AdoptRenderer(SDL_Renderer* renderer);
    void DestroyRenderer();
    void NoteFrame(size_t triangles, size_t commands) {
        lastTriangles_ = triangles;
        lastCommands_ = commands;
    }
    SDL_Renderer* renderer_ = nullptr;

private:
    void DrawCommandRange(const DrawList& list, const DrawCommand& c, SDL_Texture* tex);
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    size_t lastTriangles_ = 0, lastCommands_ = 0;
};

}  // namespace wl
