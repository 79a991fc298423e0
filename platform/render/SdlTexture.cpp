// SdlTexture: surface-backed pixels with a lazily made renderer texture.
#include "platform/render/SdlTexture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <fstream>
#include <functional>
#include <thread>
#include <unordered_set>

#include "platform/engine/base/Debug.h"

namespace wl {
namespace {
// Never destroyed: textures held by other statics may outlive any static set.
std::unordered_set<SdlTexture*>& Live() {
    static auto* live = new std::unordered_set<SdlTexture*>();
    return *live;
}
uint64_t shownFrames = 0;  // frames shown so far, for the textures' idle times
uint64_t NextId() {
    static uint64_t next = 0;
    return ++next;
}

// A few threads that decode pictures in the order asked. Never torn down: a decode still queued at exit
// ends with the process.
class PictureWorkers {
public:
    static PictureWorkers& Get() {
        static auto* workers = new PictureWorkers();
        return *workers;
    }
    void Post(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

private:
    PictureWorkers() {
        IMG_Init(IMG_INIT_PNG);  // the decoder's one-time set-up, before any worker uses it
        const unsigned n = std::clamp(std::thread::hardware_concurrency(), 2u, 5u) - 1;
        for (unsigned i = 0; i < n; ++i) std::thread([this] { Run(); }).detach();
    }
    void Run() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return !jobs_.empty(); });
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
};

// The size a PNG file's header gives; false when the file is no PNG (or too short to say).
bool PngSize(const std::string& file, int& width, int& height) {
    unsigned char h[24];
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(kSignature, kSignature + 8, h) || !std::equal(h + 12, h + 16, "IHDR")) return false;
    auto be32 = [](const unsigned char* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; };
    const uint32_t w = be32(h + 16), hh = be32(h + 20);
    if (w == 0 || hh == 0 || w > 16384 || hh > 16384) return false;
    width = int(w);
    height = int(hh);
    return true;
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

SdlTexture::SdlTexture(int w, int h, std::string n) : id_(NextId()) {
    width = w;
    height = h;
    name = std::move(n);
    Live().insert(this);
}

std::shared_ptr<SdlTexture> SdlTexture::LoadFileInBackground(const std::string& file, const std::string& name) {
    int w = 0, h = 0;
    if (!PngSize(file, w, h)) return LoadFile(file, name);  // not a PNG, or unreadable: say so now
    std::shared_ptr<SdlTexture> t(new SdlTexture(w, h, name));
    t->file_ = file;
    return t;
}

void SdlTexture::Prefetch() {
    std::lock_guard lock(mutex_);
    if (surface_ || decoding_.valid() || file_.empty() || (native_ && !dirty_)) return;
    auto decoded = std::make_shared<std::promise<SDL_Surface*>>();
    decoding_ = decoded->get_future();
    PictureWorkers::Get().Post([decoded, file = file_, name = name, w = width, h = height] {
        SDL_Surface* s = ToRgba(IMG_Load(file.c_str()));
        if (!s) {
            Debug::LogError("Texture \"" + name + "\" could not be read: " + IMG_GetError());
        } else if (s->w != w || s->h != h) {
            Debug::LogError("Texture \"" + name + "\" could not be read: its size is not the one its header gives");
            SDL_FreeSurface(s);
            s = nullptr;
        }
        decoded->set_value(s);
    });
}

void SdlTexture::AwaitPixels() const {
    if (!decoding_.valid()) return;
    surface_ = decoding_.get();
    if (!surface_) file_.clear();  // logged by the worker; it draws as a texture without pixels
}

void SdlTexture::ForgetRenderer(SDL_Renderer* renderer) {
    for (SdlTexture* t : Live())
        if (t->owner_ == renderer) {
            if (t->native_) SDL_DestroyTexture(t->native_);
            t->native_ = nullptr;
            t->owner_ = nullptr;
        }
}

SdlTexture::~SdlTexture() {
    {
        std::lock_guard lock(mutex_);
        AwaitPixels();  // the worker is done with it before it goes
    }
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
    return t;
}

std::shared_ptr<SdlTexture> SdlTexture::CreateBlank(int w, int h, std::string name) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, 0);
    return std::make_shared<SdlTexture>(s, std::move(name));
}

SDL_Surface* SdlTexture::surface() const {
    std::lock_guard lock(mutex_);
    lastUse_ = shownFrames;
    AwaitPixels();
    if (!surface_ && !file_.empty()) {  // nobody asked ahead, or the renderer took them: read the file now
        SDL_Surface* s = ToRgba(IMG_Load(file_.c_str()));
        if (s && (s->w != width || s->h != height)) {  // the file changed under us: keep the size we laid out with
            SDL_FreeSurface(s);
            s = nullptr;
        }
        if (!s) {
            Debug::LogError("Texture \"" + name + "\" could not be read " + (readBefore_ ? "again " : "") + "from " + file_);
            file_.clear();  // once: from now on it draws as a texture without pixels (skipped)
        }
        surface_ = s;
    }
    readBefore_ = readBefore_ || surface_;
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
    lastUse_ = shownFrames;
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
    // The renderer holds the pixels now; a picture's file has them if they are wanted again.
    if (!file_.empty() || keepOnRenderer_) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    return native_;
}

void SdlTexture::FrameShown() {
    constexpr uint64_t kSweepEvery = 30;
    if (++shownFrames % kSweepEvery != 0) return;
    for (SdlTexture* t : Live()) t->ReleaseIfIdle();
}

void SdlTexture::ReleaseIfIdle() {
    if (file_.empty() || keepOnRenderer_ || shownFrames - lastUse_ < kIdleFrames) return;
    std::lock_guard lock(mutex_);
    if (decoding_.valid()) return;  // asked for ahead: wanted again soon
    if (native_) SDL_DestroyTexture(native_);
    native_ = nullptr;
    owner_ = nullptr;
    dirty_ = true;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

void SdlTexture::Update(int x, int y, SDL_Surface* bitmap) {
    SDL_Rect at{x, y, bitmap->w, bitmap->h};
    if (SDL_Surface* pixels = surface()) {
        SDL_SetSurfaceBlendMode(bitmap, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(bitmap, nullptr, pixels, &at);
        MarkDirty();
    } else if (native_ && SDL_LockSurface(bitmap) == 0) {
        SDL_UpdateTexture(native_, &at, bitmap->pixels, bitmap->pitch);
        SDL_UnlockSurface(bitmap);
    }
}

}  // namespace wl
