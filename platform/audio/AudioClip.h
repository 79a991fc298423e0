// AudioClip: one sound asset (its name, its length and the encoded OGG or WAV bytes the backend decodes).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wl {

// Made shared (the factories below): a backend watches through a weak handle when its clip goes.
class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    AudioClip(std::string name, float lengthSeconds, std::vector<uint8_t> data = {});
    // Out of line on purpose: it anchors the type's identity in this file, so any use of
    // Resources::Load<AudioClip> links the loader registration below.
    virtual ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // A clip with a length and no sound (tests, the silent backend).
    static std::shared_ptr<AudioClip> FromLength(std::string name, float lengthSeconds);
    // A clip from OGG Vorbis/Opus or WAV bytes; null, with a logged error, when they are not readable.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::vector<uint8_t> data);
    // The length in seconds read from the file header alone (no device, no decode); nothing when unreadable.
    static std::optional<float> ReadLength(const std::vector<uint8_t>& data);

    // The Resources loader: "audio/buttonclick" reads <data>/audio/buttonclick.ogg, then .wav.
    // A missing file gives null; an unreadable one a logged error and null. Registered on start
    // and after every static reset; calling it again is harmless.
    static void RegisterLoader();
    static std::shared_ptr<AudioClip> LoadFromData(const std::string& path);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    const std::vector<uint8_t>& data() const { return data_; }
    // Unique per clip made in this run: the backends key their decoded sound by it.
    uint64_t id() const { return id_; }

private:
    std::string name_;
    float length_ = 0;
    std::vector<uint8_t> data_;
    uint64_t id_ = 0;
};

}  // namespace wl
