// The loudness envelope: decode from memory (libvorbisfile for OGG, SDL's WAV reader), mix to mono, RMS per window.
#include "platform/audio/Loudness.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/audio/AudioClip.h"

namespace wl {

namespace {

// A read cursor over bytes it does not own; they must outlive the decoding. ReadBytes and
// SeekBytes keep pos between 0 and the size, so the subtraction in ReadBytes cannot wrap.
struct Reader {
    const std::vector<unsigned char>* bytes;
    size_t pos = 0;
};

// Works like fread: only whole items are copied and counted. With 10 bytes left, size 4 and count
// 5, it copies 8 bytes and returns 2.
size_t ReadBytes(void* ptr, size_t size, size_t count, void* source) {
    auto* r = static_cast<Reader*>(source);
    const size_t n = size == 0 ? 0 : std::min(count, (r->bytes->size() - r->pos) / size);
    std::memcpy(ptr, r->bytes->data() + r->pos, n * size);
    r->pos += n * size;
    return n;
}

int SeekBytes(void* source, ogg_int64_t offset, int whence) {
    auto* r = static_cast<Reader*>(source);
    const auto size = static_cast<ogg_int64_t>(r->bytes->size());
    const ogg_int64_t base = whence == SEEK_CUR ? static_cast<ogg_int64_t>(r->pos) : whence == SEEK_END ? size : 0;
    const ogg_int64_t to = base + offset;
    // A target equal to the size is valid, as libvorbisfile seeks to the end to measure the
    // stream. A refused seek leaves pos where it was.
    if (to < 0 || to > size) return -1;
    r->pos = static_cast<size_t>(to);
    return 0;
}

long TellBytes(void* source) { return static_cast<long>(static_cast<Reader*>(source)->pos); }

bool DecodeOgg(const std::vector<unsigned char>& bytes, std::vector<float>& samples, int& sampleRate) {
    Reader reader{&bytes};
    OggVorbis_File file;
    // There is no close callback because the bytes belong to the caller; ov_clear then frees only
    // the decoder's own state.
    const ov_callbacks io{ReadBytes, SeekBytes, nullptr, TellBytes};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, io) != 0) return false;
    sampleRate = static_cast<int>(ov_info(&file, -1)->rate);
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // n counts samples per channel, at most 4096 per call. Zero is the end of the stream; a
        // negative value other than OV_HOLE also ends the loop, keeping what was decoded so far.
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n == OV_HOLE) continue;  // a damaged page: read on from the next good one
        if (n <= 0) break;
        // A chained OGG file may change its channel count between sections, so it is asked for
        // with each block.
        const int channels = std::max(1, ov_info(&file, section)->channels);
        for (long i = 0; i < n; ++i) {
            float sum = 0;
            for (int c = 0; c < channels; ++c) sum += pcm[c][i];
            // Averaging keeps the mono value within the range of its channels: 0.5 and -0.1 give
            // 0.2.
            samples.push_back(sum / static_cast<float>(channels));
        }
    }
    ov_clear(&file);
    return sampleRate > 0 && !samples.empty();
}

bool DecodeWav(const std::vector<unsigned char>& bytes, std::vector<float>& samples, int& sampleRate) {
    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the RWops itself, also on failure.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &wav, &data, &length))
        return false;
    // To floats at the clip's own rate and channels: no resampling, so the windows cover the same samples.
    SDL_AudioCVT cvt;
    bool ok = SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, wav.channels, wav.freq) >= 0;
    std::vector<Uint8> buf;
    if (ok) {
        // SDL converts in place, so the buffer must hold the largest intermediate size: 1000 bytes
        // of 16-bit sound need 2000 as floats.
        buf.assign(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, cvt.len_mult)), 0);
        std::memcpy(buf.data(), data, length);
        cvt.buf = buf.data();
        cvt.len = static_cast<int>(length);
        if (cvt.needed)
            ok = SDL_ConvertAudio(&cvt) == 0;
        else
            cvt.len_cvt = cvt.len;
    }
    // The sound has been copied into buf by now; freeing it before the check covers the failure
    // path too.
    SDL_FreeWAV(data);
    if (!ok) return false;
    const int channels = std::max<int>(1, wav.channels);
    const auto* f = reinterpret_cast<const float*>(buf.data());
    // len_cvt is in bytes: 8000 bytes of stereo floats are 2000 values, or 1000 frames.
    const size_t frames = static_cast<size_t>(cvt.len_cvt) / sizeof(float) / static_cast<size_t>(channels);
    for (size_t i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) sum += f[i * static_cast<size_t>(channels) + static_cast<size_t>(c)];
        samples.push_back(sum / static_cast<float>(channels));
    }
    sampleRate = wav.freq;
    return sampleRate > 0 && !samples.empty();
}

}  // namespace

// The container is picked by its first four bytes. Old samples are dropped first, so bytes of
// neither kind leave the list empty and sampleRate unchanged.
bool DecodeMono(const std::vector<unsigned char>& bytes, std::vector<float>& samples, int& sampleRate) {
    samples.clear();
    // A clip that cannot be read is simply silent for the mouth.
    auto starts = [&](const char* magic) { return bytes.size() >= 4 && std::memcmp(bytes.data(), magic, 4) == 0; };
    if (starts("OggS")) return DecodeOgg(bytes, samples, sampleRate);
    if (starts("RIFF")) return DecodeWav(bytes, samples, sampleRate);
    return false;
}

float LoudnessEnvelope::At(float seconds) const {
    if (seconds < 0 || rms.empty()) return 0;
    // Truncation picks the window that contains the moment: 0.05 s with 0.02 s windows gives index
    // 2.
    size_t i = static_cast<size_t>(seconds / window);
    return i < rms.size() ? rms[i] : 0;
}

LoudnessEnvelope LoudnessEnvelope::FromSamples(const std::vector<float>& samples, int sampleRate, float window) {
    LoudnessEnvelope e;
    e.window = window;
    // Samples per window, for example 441 at 22050 Hz and 0.02 s. The minimum of 1 keeps the loop
    // below advancing.
    const size_t per = std::max<size_t>(1, static_cast<size_t>(std::lround(window * sampleRate)));
    for (size_t start = 0; start < samples.size(); start += per) {
        size_t end = std::min(samples.size(), start + per);
        double sum = 0;
        for (size_t i = start; i < end; ++i) sum += static_cast<double>(samples[i]) * samples[i];
        // The last window may be shorter and is divided by its own length, so a partial window is
        // not made quieter: 1000 samples at 441 per window end with one of 118.
        float v = static_cast<float>(std::sqrt(sum / static_cast<double>(end - start)));
        e.rms.push_back(v);
        e.peak = std::max(e.peak, v);
    }
    return e;
}

// The lock is held while decoding, so threads asking for the same clip decode it once, and the
// others wait.
std::shared_ptr<const LoudnessEnvelope> LoudnessEnvelope::Of(const std::shared_ptr<AudioClip>& clip) {
    static std::mutex lock;
    static std::map<uint64_t, std::pair<std::weak_ptr<AudioClip>, std::shared_ptr<const LoudnessEnvelope>>> cache;
    if (!clip) return std::make_shared<LoudnessEnvelope>();
    std::lock_guard<std::mutex> guard(lock);
    // The cache holds clips weakly and so does not keep them alive; entries of freed clips are
    // swept on each call with a clip. A caller still holding an envelope keeps it after its entry
    // is erased.
    for (auto it = cache.begin(); it != cache.end();) it = it->second.first.expired() ? cache.erase(it) : std::next(it);
    auto found = cache.find(clip->id());
    if (found != cache.end()) return found->second.second;
    std::vector<float> samples;
    int rate = 0;
    auto env = std::make_shared<LoudnessEnvelope>();
    if (DecodeMono(clip->data(), samples, rate)) *env = FromSamples(samples, rate);
    // A failed decode is stored too, as an empty envelope, so unreadable bytes are not decoded
    // again on each call.
    cache[clip->id()] = {clip, env};
    return env;
}

}  // namespace wl
