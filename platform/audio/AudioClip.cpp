// AudioClip: header reading for OGG and WAV lengths, and the Resources loader for packaged clips.
#include "platform/audio/AudioClip.h"

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioBackend.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"

namespace wl {
namespace {

std::atomic<uint64_t> nextClipId{1};

// These readers assemble little-endian values byte by byte, whatever the host's byte order or the
// pointer's alignment: 44 AC 00 00 reads as 44100. They check no bounds; callers must.
uint32_t U16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint64_t U64(const uint8_t* p) { return U32(p) | (static_cast<uint64_t>(U32(p + 4)) << 32); }

// Walks the chunks and divides the bytes of the data chunk by the byte rate, so 88200 bytes at
// 44100 bytes per second last 2 seconds. The format chunk has to come before the data chunk,
// otherwise the rate is still 0 and no length is given.
std::optional<float> WavLength(const std::vector<uint8_t>& d) {
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    uint32_t byteRate = 0;
    size_t pos = 12;
    while (pos + 8 <= d.size()) {
        const uint8_t* chunk = d.data() + pos;
        uint64_t size = U32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && pos + 8 + 16 <= d.size()) {
            byteRate = U32(chunk + 8 + 8);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (byteRate == 0) return std::nullopt;
            // A streamed file may claim more data than it holds: count what is there.
            uint64_t present = std::min<uint64_t>(size, d.size() - (pos + 8));
            return static_cast<float>(static_cast<double>(present) / byteRate);
        }
        // The 8 is the chunk's own header: a chunk of size 5 moves the position by 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

// Takes the sample rate from the first packet, then searches backwards for the last usable page
// and divides its sample count by that rate. An Opus stream with a pre-skip of 312 and a final
// granule of 96312 lasts 96000 / 48000 = 2 seconds.
std::optional<float> OggLength(const std::vector<uint8_t>& d) {
    if (d.size() < 28 || std::memcmp(d.data(), "OggS", 4) != 0) return std::nullopt;
    size_t segments = d[26];
    // The page header is 27 bytes plus one byte per segment, so a single segment puts the packet
    // at byte 28. The 19 bytes required next cover every packet field read below.
    size_t packet = 27 + segments;
    if (packet + 19 > d.size()) return std::nullopt;
    const uint8_t* p = d.data() + packet;
    double rate = 0;
    uint64_t preSkip = 0;
    if (p[0] == 1 && std::memcmp(p + 1, "vorbis", 6) == 0 && packet + 16 <= d.size()) {
        rate = U32(p + 12);
    } else if (std::memcmp(p, "OpusHead", 8) == 0) {
        rate = 48000;  // Opus granule positions always count 48 kHz samples
        preSkip = U16(p + 10);
    }
    if (rate <= 0) return std::nullopt;
    // The last page's granule position is the number of samples in the stream.
    for (size_t i = d.size() - 27 + 1; i-- > 0;) {
        // The scan starts where a full 27-byte page header still fits, which keeps the granule
        // read inside the buffer.
        if (d[i] != 'O' || std::memcmp(d.data() + i, "OggS", 4) != 0 || d[i + 4] != 0) continue;
        uint64_t granule = U64(d.data() + i + 6);
        if (granule == ~uint64_t{0}) continue;  // a page on which no packet ends
        // The subtraction is unsigned and would wrap to a huge length.
        if (granule < preSkip) return 0.0f;
        return static_cast<float>(static_cast<double>(granule - preSkip) / rate);
    }
    return std::nullopt;
}

bool ReadFile(const std::filesystem::path& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Registers the loader again at each static reset; the constant below does it at program start.
StaticReset reRegister{[] { AudioClip::RegisterLoader(); }};
const bool registered = (AudioClip::RegisterLoader(), true);

}  // namespace

// A negative length becomes 0. Each clip takes a fresh id, so two clips of the same name can still
// be told apart.
AudioClip::AudioClip(std::string name, float lengthSeconds, std::vector<uint8_t> data)
    : name_(std::move(name)), length_(lengthSeconds < 0 ? 0 : lengthSeconds), data_(std::move(data)), id_(nextClipId++) {}

AudioClip::~AudioClip() = default;

// Skips both header reading and Prepare, so the length is simply what the caller gives.
std::shared_ptr<AudioClip> AudioClip::FromLength(std::string name, float lengthSeconds) {
    return std::make_shared<AudioClip>(std::move(name), lengthSeconds);
}

// The order does not affect the result, since each reader insists on its own signature.
std::optional<float> AudioClip::ReadLength(const std::vector<uint8_t>& data) {
    if (auto wav = WavLength(data)) return wav;
    return OggLength(data);
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::vector<uint8_t> data) {
    auto length = ReadLength(data);
    if (!length) {
        Debug::LogError("Audio clip " + name + " is not a readable OGG or WAV file");
        return nullptr;
    }
    // The name and bytes are moved away here, so the length check and its error message have to
    // come first.
    auto clip = std::make_shared<AudioClip>(std::move(name), *length, std::move(data));
    // A real device decodes now, so a broken stream shows at load time and the first play does not stall.
    if (!Audio::Backend().Prepare(*clip)) return nullptr;
    return clip;
}

// The first candidate that exists decides the result: if it cannot be read or prepared, the load
// fails without trying the next.
std::shared_ptr<AudioClip> AudioClip::LoadFromData(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path base = fs::path(Application::dataPath()) / path;
    std::vector<fs::path> candidates;
    std::string ext = base.extension().string();
    if (ext == ".ogg" || ext == ".wav") candidates.push_back(base);
    // The ending is appended, not substituted, so "step.1" looks for "step.1.ogg" and then
    // "step.1.wav".
    candidates.push_back(fs::path(base.string() + ".ogg"));
    candidates.push_back(fs::path(base.string() + ".wav"));
    for (const auto& file : candidates) {
        // With an error code, a failed lookup counts as no file instead of throwing.
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        std::vector<uint8_t> bytes;
        if (!ReadFile(file, bytes)) {
            Debug::LogError("Audio clip " + file.string() + " could not be read");
            return nullptr;
        }
        return FromBytes(file.stem().string(), std::move(bytes));
    }
    return nullptr;
}

void AudioClip::RegisterLoader() {
    (void)registered;
    Resources::AddLoader<AudioClip>(&AudioClip::LoadFromData);
}

}  // namespace wl
