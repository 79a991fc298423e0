// VideoPlayer over libavformat/libavcodec/libswscale: one frame decoded when the clock reaches it.
#include "platform/video/VideoPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/engine/base/Debug.h"
#include "platform/render/SdlTexture.h"

namespace wl {

namespace {

std::string AvError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {0};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

}  // namespace

// Everything FFmpeg hands out, freed together. The frame table (one entry per packet of the picture
// stream, in decode order) gives the frame count and the key frames a seek starts from; VP8/VP9 have no
// reordered frames, so decode order is picture order.
struct VideoPlayer::Decoder {
    AVFormatContext* fmt = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* sws = nullptr;
    AVFrame* picture = nullptr;
    AVPacket* packet = nullptr;
    int stream = -1;
    double fps = 0;
    std::vector<int64_t> pts;
    std::vector<long> keys;  // indexes of key frames, ascending
    long current = -1;       // frame in the texture
    long decoded = -1;       // last frame the decoder gave out
    std::shared_ptr<SdlTexture> texture;

    ~Decoder() {
        sws_freeContext(sws);
        av_frame_free(&picture);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&fmt);
    }

    long IndexOf(int64_t t) const {
        auto it = std::lower_bound(pts.begin(), pts.end(), t);
        if (it == pts.end()) return static_cast<long>(pts.size()) - 1;
        return static_cast<long>(it - pts.begin());
    }

    // Reads the picture stream once to list its frames, then goes back to the start.
    bool Scan(std::string& why) {
        while (av_read_frame(fmt, packet) >= 0) {
            if (packet->stream_index == stream) {
                int64_t t = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
                if (t == AV_NOPTS_VALUE) t = pts.empty() ? 0 : pts.back() + 1;
                if ((packet->flags & AV_PKT_FLAG_KEY) || pts.empty()) keys.push_back(static_cast<long>(pts.size()));
                pts.push_back(t);
            }
            av_packet_unref(packet);
        }
        if (pts.empty()) {
            why = "it has no picture frames";
            return false;
        }
        std::sort(pts.begin(), pts.end());
        return Rewind(0, why);
    }

    bool Rewind(long keyFrame, std::string& why) {
        int rc = av_seek_frame(fmt, stream, pts[keyFrame], AVSEEK_FLAG_BACKWARD);
        if (rc < 0) {
            why = "seeking failed (" + AvError(rc) + ")";
            return false;
        }
        avcodec_flush_buffers(codec);
        decoded = keyFrame - 1;
        return true;
    }

    void Convert() {
        SDL_Surface* s = texture->surface();
        if (!s) return;
        uint8_t* dst[4] = {static_cast<uint8_t*>(s->pixels), nullptr, nullptr, nullptr};
        int dstStride[4] = {s->pitch, 0, 0, 0};
        sws = sws_getCachedContext(sws, picture->width, picture->height, static_cast<AVPixelFormat>(picture->format),
                                   texture->width, texture->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                   nullptr);
        if (!sws) return;
        sws_scale(sws, picture->data, picture->linesize, 0, picture->height, dst, dstStride);
        texture->MarkDirty();
    }

    // Decodes forward until frame `target` is out (or the stream ends: the last frame decoded stands).
    bool DecodeTo(long target, std::string& why) {
        bool eof = false;
        bool haveFrame = false;
        for (;;) {
            int rc = avcodec_receive_frame(codec, picture);
            if (rc == 0) {
                int64_t t = picture->best_effort_timestamp != AV_NOPTS_VALUE ? picture->best_effort_timestamp
                                                                               : picture->pts;
                decoded = t == AV_NOPTS_VALUE ? decoded + 1 : IndexOf(t);
                haveFrame = true;
                if (decoded >= target) break;
                continue;
            }
            if (rc == AVERROR_EOF) break;
            if (rc != AVERROR(EAGAIN)) {
                why = "a frame cannot be decoded (" + AvError(rc) + ")";
                return false;
            }
            if (eof) break;
            rc = av_read_frame(fmt, packet);
            if (rc < 0) {
                eof = true;
                avcodec_send_packet(codec, nullptr);  // drain what the decoder holds
                continue;
            }
            if (packet->stream_index == stream) {
                rc = avcodec_send_packet(codec, packet);
                if (rc < 0 && rc != AVERROR(EAGAIN)) {
                    av_packet_unref(packet);
                    why = "a frame cannot be decoded (" + AvError(rc) + ")";
                    return false;
                }
            }
            av_packet_unref(packet);
        }
        if (haveFrame) {
            Convert();
            current = std::min(decoded, target);
        }
        return true;
    }
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Awake() {
    if (playOnAwake) Play();
}

void VideoPlayer::OnDestroy() { dec_.reset(); }

bool VideoPlayer::isPrepared() const { return dec_ != nullptr; }
long VideoPlayer::frameCount() const { return dec_ ? static_cast<long>(dec_->pts.size()) : 0; }
double VideoPlayer::frameRate() const { return dec_ ? dec_->fps : 0; }
long VideoPlayer::frame() const { return dec_ ? dec_->current : -1; }
int VideoPlayer::width() const { return dec_ ? dec_->texture->width : 0; }
int VideoPlayer::height() const { return dec_ ? dec_->texture->height : 0; }
TextureRef VideoPlayer::texture() const { return dec_ ? dec_->texture : nullptr; }

void VideoPlayer::Fail(const std::string& why) {
    Debug::LogError("Video clip \"" + url + "\" cannot be played: " + why);
    dec_.reset();
    playing_ = false;
    errorReceived.Invoke(this, why);
}

void VideoPlayer::Prepare() {
    if (dec_) return;
    av_log_set_level(AV_LOG_QUIET);  // our own line says what went wrong
    if (url.empty()) return Fail("no clip is set");
    std::filesystem::path path(url);
    if (path.is_relative()) path = std::filesystem::path(Application::dataPath()) / path;
    auto d = std::make_unique<Decoder>();
    int rc = avformat_open_input(&d->fmt, path.string().c_str(), nullptr, nullptr);
    if (rc < 0) return Fail("the file cannot be opened (" + AvError(rc) + ")");
    if ((rc = avformat_find_stream_info(d->fmt, nullptr)) < 0) return Fail("the file is not a video (" + AvError(rc) + ")");
    const AVCodec* codec = nullptr;
    d->stream = av_find_best_stream(d->fmt, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (d->stream < 0 || !codec) return Fail("it holds no picture stream this game can decode");
    AVStream* st = d->fmt->streams[d->stream];
    d->codec = avcodec_alloc_context3(codec);
    if (!d->codec || avcodec_parameters_to_context(d->codec, st->codecpar) < 0) return Fail("its decoder cannot be set up");
    d->codec->thread_count = 1;  // small clips; the same frames on every machine
    if ((rc = avcodec_open2(d->codec, codec, nullptr)) < 0) return Fail("its decoder cannot be opened (" + AvError(rc) + ")");
    AVRational rate = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : st->r_frame_rate;
    d->fps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
    if (d->codec->width <= 0 || d->codec->height <= 0) return Fail("its picture has no size");
    d->picture = av_frame_alloc();
    d->packet = av_packet_alloc();
    std::string why;
    if (!d->Scan(why)) return Fail(why);
    d->texture = SdlTexture::CreateBlank(d->codec->width, d->codec->height, "video:" + url);
    if (!d->texture) return Fail("no texture of its size can be made");
    dec_ = std::move(d);
    clock_ = 0;
    ShowFrame(0);
}

bool VideoPlayer::ShowFrame(long f) {
    if (!dec_) return false;
    f = std::clamp(f, 0L, frameCount() - 1);
    if (f == dec_->current) return true;
    std::string why;
    // Seek only when going back or when a key frame lies between here and there; else decode on.
    auto key = std::upper_bound(dec_->keys.begin(), dec_->keys.end(), f);
    long keyFrame = *(key - 1);
    if (f < dec_->decoded + 1 || keyFrame > dec_->decoded + 1) {
        if (!dec_->Rewind(keyFrame, why)) {
            Fail(why);
            return false;
        }
    }
    if (!dec_->DecodeTo(f, why)) {
        Fail(why);
        return false;
    }
    return true;
}

void VideoPlayer::Play() {
    if (!dec_) Prepare();
    if (!dec_) return;
    if (dec_->current >= frameCount() - 1 && !playing_) clock_ = 0;  // played to the end before: from the start
    playing_ = true;
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
    playing_ = false;
    clock_ = 0;
    if (dec_) ShowFrame(0);
}

void VideoPlayer::SetFrame(long f) {
    if (!dec_) return;
    f = std::clamp(f, 0L, frameCount() - 1);
    clock_ = f / dec_->fps;
    ShowFrame(f);
}

void VideoPlayer::Update() {
    if (!playing_ || !dec_) return;
    clock_ += Time::deltaTime();
    long count = frameCount();
    long target = static_cast<long>(std::floor(clock_ * dec_->fps + 1e-6));
    if (target >= count) {
        if (isLooping) {
            clock_ = std::fmod(clock_, count / dec_->fps);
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
