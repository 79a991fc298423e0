// wordloom-video <clip>: decodes one video clip for the game, in a process of its own, so the game never loads
// the codec libraries. It answers on stdout with the clip's header, then with the RGBA pixels of each frame
// the game asks for on stdin (platform/video/ClipProtocol.h), and ends when its input ends.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libswscale/swscale.h>
}

#include "platform/video/ClipProtocol.h"

namespace {

std::string AvError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {0};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

bool WriteAll(const void* data, size_t size) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(STDOUT_FILENO, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// False at the end of the input (the game closed the clip) or on a broken one.
bool ReadAll(void* data, size_t size) {
    auto* p = static_cast<char*>(data);
    while (size > 0) {
        ssize_t n = ::read(STDIN_FILENO, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

uint32_t TextLength(const std::string& text) {
    return static_cast<uint32_t>(std::min<size_t>(text.size(), wl::clip::kMaxText));
}

// Everything FFmpeg hands out, freed together. The frame table (one entry per packet of the picture stream, in
// decode order) gives the frame count and the key frames a seek starts from; VP8/VP9 have no reordered frames,
// so decode order is picture order.
struct Clip {
    AVFormatContext* fmt = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* sws = nullptr;
    AVFrame* picture = nullptr;
    AVPacket* packet = nullptr;
    int stream = -1;
    double fps = 0;
    std::vector<int64_t> pts;
    std::vector<long> keys;     // indexes of key frames, ascending
    long current = -1;          // frame now in `rgba`
    long decoded = -1;          // last frame the decoder gave out
    std::vector<uint8_t> rgba;  // width * height * 4

    ~Clip() {
        sws_freeContext(sws);
        av_frame_free(&picture);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&fmt);
    }

    int width() const { return codec->width; }
    int height() const { return codec->height; }
    long count() const { return static_cast<long>(pts.size()); }

    bool Open(const char* path, std::string& why) {
        int rc = avformat_open_input(&fmt, path, nullptr, nullptr);
        if (rc < 0) return why = "the file cannot be opened (" + AvError(rc) + ")", false;
        if ((rc = avformat_find_stream_info(fmt, nullptr)) < 0) return why = "the file is not a video (" + AvError(rc) + ")", false;
        const AVCodec* decoder = nullptr;
        stream = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream < 0 || !decoder) return why = "it holds no picture stream this game can decode", false;
        AVStream* st = fmt->streams[stream];
        codec = avcodec_alloc_context3(decoder);
        if (!codec || avcodec_parameters_to_context(codec, st->codecpar) < 0) return why = "its decoder cannot be set up", false;
        codec->thread_count = 1;  // small clips; the same frames on every machine
        if ((rc = avcodec_open2(codec, decoder, nullptr)) < 0)
            return why = "its decoder cannot be opened (" + AvError(rc) + ")", false;
        AVRational rate = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : st->r_frame_rate;
        fps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
        if (codec->width <= 0 || codec->height <= 0) return why = "its picture has no size", false;
        if (codec->width > static_cast<int>(wl::clip::kMaxSide) || codec->height > static_cast<int>(wl::clip::kMaxSide))
            return why = "its picture is too large", false;
        picture = av_frame_alloc();
        packet = av_packet_alloc();
        rgba.assign(static_cast<size_t>(width()) * height() * 4, 0);
        return Scan(why);
    }

    long IndexOf(int64_t t) const {
        auto it = std::lower_bound(pts.begin(), pts.end(), t);
        if (it == pts.end()) return count() - 1;
        return static_cast<long>(it - pts.begin());
    }

    // Reads the picture stream once to list its frames, then goes back to the start.
    bool Scan(std::string& why) {
        while (av_read_frame(fmt, packet) >= 0) {
            if (packet->stream_index == stream) {
                int64_t t = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
                if (t == AV_NOPTS_VALUE) t = pts.empty() ? 0 : pts.back() + 1;
                if ((packet->flags & AV_PKT_FLAG_KEY) || pts.empty()) keys.push_back(count());
                pts.push_back(t);
            }
            av_packet_unref(packet);
        }
        if (pts.empty()) return why = "it has no picture frames", false;
        std::sort(pts.begin(), pts.end());
        return Rewind(0, why);
    }

    bool Rewind(long keyFrame, std::string& why) {
        int rc = av_seek_frame(fmt, stream, pts[static_cast<size_t>(keyFrame)], AVSEEK_FLAG_BACKWARD);
        if (rc < 0) return why = "seeking failed (" + AvError(rc) + ")", false;
        avcodec_flush_buffers(codec);
        decoded = keyFrame - 1;
        return true;
    }

    bool Convert(std::string& why) {
        uint8_t* dst[4] = {rgba.data(), nullptr, nullptr, nullptr};
        int dstStride[4] = {width() * 4, 0, 0, 0};
        sws = sws_getCachedContext(sws, picture->width, picture->height, static_cast<AVPixelFormat>(picture->format),
                                   width(), height(), AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!sws) return why = "its pictures cannot be converted to RGBA", false;
        sws_scale(sws, picture->data, picture->linesize, 0, picture->height, dst, dstStride);
        return true;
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
            if (rc != AVERROR(EAGAIN)) return why = "a frame cannot be decoded (" + AvError(rc) + ")", false;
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
                    return why = "a frame cannot be decoded (" + AvError(rc) + ")", false;
                }
            }
            av_packet_unref(packet);
        }
        if (haveFrame) {
            if (!Convert(why)) return false;
            current = std::min(decoded, target);
        }
        return true;
    }

    // Puts frame `f` (clamped to the clip) in `rgba`: decoding on from here, or from the key frame before it when
    // going back or when a key frame lies between here and there.
    bool Show(long f, std::string& why) {
        f = std::clamp(f, 0L, count() - 1);
        if (f == current) return true;
        long keyFrame = *(std::upper_bound(keys.begin(), keys.end(), f) - 1);
        if (f < decoded + 1 || keyFrame > decoded + 1) {
            if (!Rewind(keyFrame, why)) return false;
        }
        if (!DecodeTo(f, why)) return false;
        if (current < 0) return why = "no frame of it can be decoded", false;
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // A game that went away closes our output: end quietly rather than on a write error.
    std::signal(SIGPIPE, SIG_DFL);
    av_log_set_level(AV_LOG_QUIET);  // the game's log line says what went wrong
    wl::clip::ClipHeader header;
    Clip clip;
    std::string why = "the decoder takes one clip";
    if (argc != 2 || !clip.Open(argv[1], why)) {
        header.textLength = TextLength(why);
        if (WriteAll(&header, sizeof header)) WriteAll(why.data(), header.textLength);
        return 1;
    }
    header.ok = 1;
    header.width = static_cast<uint32_t>(clip.width());
    header.height = static_cast<uint32_t>(clip.height());
    header.frameCount = static_cast<uint32_t>(clip.count());
    header.frameRate = clip.fps;
    if (!WriteAll(&header, sizeof header)) return 0;

    wl::clip::FrameRequest request;
    while (ReadAll(&request, sizeof request)) {
        wl::clip::FrameAnswer answer;
        if (clip.Show(request.frame, why)) {
            answer.frame = static_cast<int32_t>(clip.current);
            if (!WriteAll(&answer, sizeof answer) || !WriteAll(clip.rgba.data(), clip.rgba.size())) return 0;
        } else {
            answer.textLength = TextLength(why);
            if (!WriteAll(&answer, sizeof answer) || !WriteAll(why.data(), answer.textLength)) return 0;
        }
    }
    return 0;
}
