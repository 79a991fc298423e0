// SdlTexture: surface-backed pixels with a lazily made renderer texture.
#include "platform/render/SdlTexture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unordered_set>

#include "platform/engine/base/Debug.h"

namespace wl {
namespace {
// Never destroyed: textures held by other statics may outlive any static set.
std::unordered_set<SdlTexture*>& Live() {
    static auto* live = new std::unordered_set<SdlTexture*>();
    return *live;
}
struct UploadTarget {
    SDL_Renderer* renderer = nullptr;
    SDL_threadID thread = 0;  // a renderer is used only on the thread that made it
};
UploadTarget& Upload() {
    static UploadTarget target;
    return target;
}
uint64_t NextId() {
    static uint64_t next = 0;
    return ++next;
}
// Takes the surface; gives it back in RGBA32 (null when it cannot be converted).
SDL_Surface* ToRgba(SDL_Surface* surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    if (surface) SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    return surface;
}
}  // namespace

SdlTexture::SdlTexture(SDL_Surface* surface, std::string n) : id_(NextId()) {
    surface_ = ToRgba(surface);
    if (surface_) {
        width = surface_->w;
        height = surface_->h;
    }
    name = std::move(n);
    Live().insert(this);
}

void SdlTexture::SetUploadRenderer(SDL_Renderer* renderer) { Upload() = {renderer, SDL_ThreadID()}; }

void SdlTexture::ForgetRenderer(SDL_Renderer* renderer) {
    if (Upload().renderer == renderer) Upload() = {};
    for (SdlTexture* t : Live())
        if (t->owner_ == renderer) {
            if (t->native_) SDL_DestroyTexture(t->native_);
            t->native_ = nullptr;
            t->owner_ = nullptr;
        }
}

SdlTexture::~SdlTexture() {
    Live().erase(this);
    if (native_) SDL_DestroyTexture(native_);
    if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<SdlTexture> SdlTexture::LoadFile(const std::string& file, const std::string& name) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) {
        Debug::LogError("Texture \"" + name + "\" could not be read: " + IMG_GetError());
        return nullptr;
    }
    auto t = std::make_shared<SdlTexture>(s, name);
    if (!t->surface_) return nullptr;
    t->file_ = file;
    if (const auto& up = Upload(); up.renderer && up.thread == SDL_ThreadID()) t->Native(up.renderer);
    return t;
}

std::shared_ptr<SdlTexture> SdlTexture::CreateBlank(int w, int h, std::string name) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, 0);
    return std::make_shared<SdlTexture>(s, std::move(name));
}

SDL_Surface* SdlTexture::surface() const {
    if (!surface_ && !file_.empty()) {
        SDL_Surface* s = ToRgba(IMG_Load(file_.c_str()));
        if (s && (s->w != width || s->h != height)) {  // the file changed under us: keep the size we laid out with
            SDL_FreeSurface(s);
            s = nullptr;
        }
        if (!s) {
            Debug::LogError("Texture \"" + name + "\" could not be read again from " + file_);
            file_.clear();  // once: from now on it draws as a texture without pixels (skipped)
        }
        surface_ = s;
    }
    return surface_;
}

const AlphaRuns& SdlTexture::Runs() {
    if (runsVersion_ != version_) {
        if (SDL_Surface* s = surface())
            runs_.Build(static_cast<const uint32_t*>(s->pixels), width, height, s->pitch / 4);
        else
            runs_.Clear();
        runsVersion_ = version_;
    }
    return runs_;
}

SDL_Texture* SdlTexture::Native(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;
    if (native_ && owner_ != renderer) {
        SDL_DestroyTexture(native_);
        native_ = nullptr;
    }
    if (native_ && !dirty_) return native_;
    SDL_Surface* pixels = surface();
    if (!pixels) return nullptr;
    if (!native_) {
        native_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!native_) return nullptr;
        SDL_SetTextureBlendMode(native_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(native_, SDL_ScaleModeLinear);
        owner_ = renderer;
        dirty_ = true;
    }
    SDL_UpdateTexture(native_, nullptr, pixels->pixels, pixels->pitch);
    dirty_ = false;
    if (!file_.empty()) {  // the renderer holds the picture now; the file has it if it is wanted again
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    return native_;
}

}  // namespace wl
