// Loudness: a clip's envelope (RMS of its samples per short window), decoded from the clip's own bytes
// without a sound device, so a headless run moves a mouth exactly as a window would.
#pragma once

#include <memory>
#include <vector>

namespace wl {

class AudioClip;

struct LoudnessEnvelope {
    float window = 0.02f;      // seconds per value
    std::vector<float> rms;    // 0..1 (full scale), one per window
    float peak = 0;            // the largest value

    // The value at `seconds` from the clip's start; 0 outside it.
    float At(float seconds) const;
    // An envelope from mono samples in -1..1 (what the clip decodes to; also tests).
    static LoudnessEnvelope FromSamples(const std::vector<float>& samples, int sampleRate, float window = 0.02f);
    // The envelope of a clip, worked out once per clip and kept while the clip lives; empty when the
    // clip holds no readable sound (a clip made from a length alone).
    static std::shared_ptr<const LoudnessEnvelope> Of(const std::shared_ptr<AudioClip>& clip);
};

// Decodes OGG or WAV bytes to mono samples; false when they cannot be read.
bool DecodeMono(const std::vector<unsigned char>& bytes, std::vector<float>& samples, int& sampleRate);

}  // namespace wl
