// VideoPlayer: the clip's decoder process hands over one frame when the clock reaches it, straight into the
// texture's pixels.
#include "platform/video/VideoPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/engine/base/Debug.h"
#include "platform/render/SdlTexture.h"
#include "platform/video/DecoderProcess.h"

namespace wl {

// What the header told of the prepared clip, and its picture.
struct VideoPlayer::Clip {
    clip::ClipHeader header;
    long current = -1;  // frame in the texture
    std::shared_ptr<SdlTexture> texture;
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Awake() {
    if (playOnAwake) Play();
}

// Started ahead, so that Prepare finds the decoder up and the clip read; a failure is reported by Prepare.
void VideoPlayer::OnEnable() {
    std::string why;
    if (!url.empty()) StartDecoder(why);
}

// A player out of sight holds no decoder; the last frame stays in the texture.
void VideoPlayer::OnDisable() { decoder_.reset(); }

void VideoPlayer::OnDestroy() {
    decoder_.reset();
    clip_.reset();
}

bool VideoPlayer::isPrepared() const { return clip_ != nullptr; }
long VideoPlayer::frameCount() const { return clip_ ? static_cast<long>(clip_->header.frameCount) : 0; }
double VideoPlayer::frameRate() const { return clip_ ? clip_->header.frameRate : 0; }
long VideoPlayer::frame() const { return clip_ ? clip_->current : -1; }
int VideoPlayer::width() const { return clip_ ? clip_->texture->width : 0; }
int VideoPlayer::height() const { return clip_ ? clip_->texture->height : 0; }
TextureRef VideoPlayer::texture() const { return clip_ ? clip_->texture : nullptr; }

void VideoPlayer::Fail(const std::string& why) {
    Debug::LogError("Video clip \"" + url + "\" cannot be played: " + why);
    decoder_.reset();
    clip_.reset();
    playing_ = false;
    errorReceived.Invoke(this, why);
}

namespace {
std::string ClipPath(const std::string& url) {
    std::filesystem::path path(url);
    if (path.is_relative()) path = std::filesystem::path(Application::dataPath()) / path;
    return path.string();
}
}  // namespace

void VideoPlayer::Warm(const std::string& url) {
    if (!url.empty()) DecoderProcess::Warm(ClipPath(url));
}

void VideoPlayer::DropWarm() { DecoderProcess::DropWarm(); }

bool VideoPlayer::StartDecoder(std::string& why) {
    if (decoder_ && decoderUrl_ == url) return true;
    decoder_.reset();
    decoder_ = DecoderProcess::Start(ClipPath(url), why);
    decoderUrl_ = url;
    return decoder_ != nullptr;
}

void VideoPlayer::Prepare() {
    if (clip_) return;
    if (url.empty()) return Fail("no clip is set");
    std::string why;
    auto c = std::make_unique<Clip>();
    if (!StartDecoder(why) || !decoder_->ReadHeader(c->header, why)) return Fail(why);
    const auto w = static_cast<int>(c->header.width), h = static_cast<int>(c->header.height);
    c->texture = SdlTexture::CreateBlank(w, h, "video:" + url);
    if (!c->texture) return Fail("no texture of its size can be made");
    clip_ = std::move(c);
    clock_ = 0;
    ShowFrame(0);
}

bool VideoPlayer::ShowFrame(long f) {
    if (!clip_) return false;
    f = std::clamp(f, 0L, frameCount() - 1);
    if (f == clip_->current) return true;
    std::string why;
    // The decoder goes while the player is out of sight; one started afresh must find the same clip.
    clip::ClipHeader again;
    if (!StartDecoder(why) || !decoder_->ReadHeader(again, why)) {
        Fail(why);
        return false;
    }
    if (again.width != clip_->header.width || again.height != clip_->header.height ||
        again.frameCount != clip_->header.frameCount) {
        Fail("the file changed while it played");
        return false;
    }
    SDL_Surface* s = clip_->texture->surface();
    if (!s) {
        Fail("its texture has no pixels");
        return false;
    }
    const long shown = decoder_->ReadFrame(f, static_cast<uint8_t*>(s->pixels), s->pitch, why);
    if (shown < 0) {
        Fail(why);
        return false;
    }
    clip_->current = shown;
    clip_->texture->MarkDirty();
    return true;
}

void VideoPlayer::Play() {
    if (!clip_) Prepare();
    if (!clip_) return;
    if (clip_->current >= frameCount() - 1 && !playing_) clock_ = 0;  // played to the end before: from the start
    playing_ = true;
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
    playing_ = false;
    clock_ = 0;
    if (clip_) ShowFrame(0);
}

void VideoPlayer::SetFrame(long f) {
    if (!clip_) return;
    f = std::clamp(f, 0L, frameCount() - 1);
    clock_ = f / frameRate();
    ShowFrame(f);
}

void VideoPlayer::Update() {
    if (!playing_ || !clip_) return;
    clock_ += Time::deltaTime();
    const long count = frameCount();
    const double fps = frameRate();
    long target = static_cast<long>(std::floor(clock_ * fps + 1e-6));
    if (target >= count) {
        if (isLooping) {
            clock_ = std::fmod(clock_, count / fps);
            target %= count;
        } else {
            if (!ShowFrame(count - 1)) return;
            playing_ = false;
            loopPointReached.Invoke(this);
            return;
        }
    }
    ShowFrame(target);
}

}  // namespace wl
