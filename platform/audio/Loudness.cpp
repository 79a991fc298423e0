// The loudness envelope: decode with libavcodec from memory, mix to mono, RMS per window.
#include "platform/audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libavutil/samplefmt.h>
}

#include "platform/audio/AudioClip.h"

namespace wl {

namespace {

struct Reader {
    const std::vector<unsigned char>* bytes;
    size_t pos = 0;
};

int ReadPacket(void* opaque, uint8_t* buf, int size) {
    auto* r = static_cast<Reader*>(opaque);
    size_t left = r->bytes->size() - r->pos;
    if (left == 0) return AVERROR_EOF;
    size_t n = std::min(left, static_cast<size_t>(size));
    std::memcpy(buf, r->bytes->data() + r->pos, n);
    r->pos += n;
    return static_cast<int>(n);
}

int64_t Seek(void* opaque, int64_t offset, int whence) {
    auto* r = static_cast<Reader*>(opaque);
    int64_t size = static_cast<int64_t>(r->bytes->size());
    if (whence == AVSEEK_SIZE) return size;
    int64_t base = (whence & 3) == SEEK_CUR ? static_cast<int64_t>(r->pos) : (whence & 3) == SEEK_END ? size : 0;
    int64_t to = base + offset;
    if (to < 0 || to > size) return -1;
    r->pos = static_cast<size_t>(to);
    return to;
}

float SampleAt(const AVFrame* f, int channel, int i) {
    const auto fmt = static_cast<AVSampleFormat>(f->format);
    const bool planar = av_sample_fmt_is_planar(fmt);
    const int channels = f->ch_layout.nb_channels;
    const uint8_t* data = planar ? f->extended_data[channel] : f->extended_data[0];
    const int idx = planar ? i : i * channels + channel;
    switch (av_get_packed_sample_fmt(fmt)) {
        case AV_SAMPLE_FMT_FLT: return reinterpret_cast<const float*>(data)[idx];
        case AV_SAMPLE_FMT_DBL: return static_cast<float>(reinterpret_cast<const double*>(data)[idx]);
        case AV_SAMPLE_FMT_S16: return reinterpret_cast<const int16_t*>(data)[idx] / 32768.0f;
        case AV_SAMPLE_FMT_S32: return static_cast<float>(reinterpret_cast<const int32_t*>(data)[idx] / 2147483648.0);
        case AV_SAMPLE_FMT_U8: return (data[idx] - 128) / 128.0f;
        default: return 0;
    }
}

}  // namespace

bool DecodeMono(const std::vector<unsigned char>& bytes, std::vector<float>& samples, int& sampleRate) {
    samples.clear();
    if (bytes.empty()) return false;
    av_log_set_level(AV_LOG_QUIET);  // a clip that cannot be read is simply silent for the mouth
    Reader reader{&bytes};
    constexpr int kBuf = 4096;
    auto* buf = static_cast<unsigned char*>(av_malloc(kBuf));
    AVIOContext* io = avio_alloc_context(buf, kBuf, 0, &reader, ReadPacket, nullptr, Seek);
    AVFormatContext* fmt = avformat_alloc_context();
    fmt->pb = io;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    bool ok = false;
    const AVCodec* decoder = nullptr;
    int stream = -1;
    if (avformat_open_input(&fmt, nullptr, nullptr, nullptr) < 0) {
        fmt = nullptr;  // freed by the failed open
        goto done;
    }
    if (avformat_find_stream_info(fmt, nullptr) < 0) goto done;
    stream = av_find_best_stream(fmt, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder) goto done;
    codec = avcodec_alloc_context3(decoder);
    if (!codec || avcodec_parameters_to_context(codec, fmt->streams[stream]->codecpar) < 0) goto done;
    if (avcodec_open2(codec, decoder, nullptr) < 0) goto done;
    sampleRate = codec->sample_rate;
    for (bool draining = false;;) {
        int rc = avcodec_receive_frame(codec, frame);
        if (rc == 0) {
            const int channels = std::max(1, frame->ch_layout.nb_channels);
            for (int i = 0; i < frame->nb_samples; ++i) {
                float sum = 0;
                for (int c = 0; c < channels; ++c) sum += SampleAt(frame, c, i);
                samples.push_back(sum / static_cast<float>(channels));
            }
            continue;
        }
        if (rc == AVERROR_EOF || (rc != AVERROR(EAGAIN))) break;
        if (draining) break;
        if (av_read_frame(fmt, packet) < 0) {
            draining = true;
            avcodec_send_packet(codec, nullptr);
            continue;
        }
        if (packet->stream_index == stream) avcodec_send_packet(codec, packet);
        av_packet_unref(packet);
    }
    ok = sampleRate > 0 && !samples.empty();
done:
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&fmt);
    if (io) av_freep(&io->buffer);
    avio_context_free(&io);
    return ok;
}

float LoudnessEnvelope::At(float seconds) const {
    if (seconds < 0 || rms.empty()) return 0;
    size_t i = static_cast<size_t>(seconds / window);
    return i < rms.size() ? rms[i] : 0;
}

LoudnessEnvelope LoudnessEnvelope::FromSamples(const std::vector<float>& samples, int sampleRate, float window) {
    LoudnessEnvelope e;
    e.window = window;
    const size_t per = std::max<size_t>(1, static_cast<size_t>(std::lround(window * sampleRate)));
    for (size_t start = 0; start < samples.size(); start += per) {
        size_t end = std::min(samples.size(), start + per);
        double sum = 0;
        for (size_t i = start; i < end; ++i) sum += static_cast<double>(samples[i]) * samples[i];
        float v = static_cast<float>(std::sqrt(sum / static_cast<double>(end - start)));
        e.rms.push_back(v);
        e.peak = std::max(e.peak, v);
    }
    return e;
}

std::shared_ptr<const LoudnessEnvelope> LoudnessEnvelope::Of(const std::shared_ptr<AudioClip>& clip) {
    static std::mutex lock;
    static std::map<uint64_t, std::pair<std::weak_ptr<AudioClip>, std::shared_ptr<const LoudnessEnvelope>>> cache;
    if (!clip) return std::make_shared<LoudnessEnvelope>();
    std::lock_guard<std::mutex> guard(lock);
    for (auto it = cache.begin(); it != cache.end();) it = it->second.first.expired() ? cache.erase(it) : std::next(it);
    auto found = cache.find(clip->id());
    if (found != cache.end()) return found->second.second;
    std::vector<float> samples;
    int rate = 0;
    auto env = std::make_shared<LoudnessEnvelope>();
    if (DecodeMono(clip->data(), samples, rate)) *env = FromSamples(samples, rate);
    cache[clip->id()] = {clip, env};
    return env;
}

}  // namespace wl
