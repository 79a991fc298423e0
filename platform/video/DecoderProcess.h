// DecoderProcess: one clip's decoder program (wordloom-video), started beside the game and spoken to over its
// stdin and stdout (ClipProtocol.h). The codec libraries live in that process alone, and only while a clip is
// open. Every wait for it is bounded: a decoder that dies, crashes or stops answering is reported with the
// reason, and it is always reaped.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/video/ClipProtocol.h"

namespace wl {

class DecoderProcess {
public:
    // How long an answer may take before the decoder counts as hung.
    static constexpr int kAnswerTimeoutMs = 2000;
    // How long a decoder whose input closed may take to end before it is killed.
    static constexpr int kExitGraceMs = 200;

    // Starts the decoder on `clipPath` (an argument, never through a shell). Null, with the reason, when the
    // program is not found or cannot be started.
    static std::unique_ptr<DecoderProcess> Start(const std::string& clipPath, std::string& why);
    // Closes its input, which ends it; it is reaped once it has (killed if it has not ended shortly after),
    // without the game waiting for it.
    ~DecoderProcess();
    DecoderProcess(const DecoderProcess&) = delete;
    DecoderProcess& operator=(const DecoderProcess&) = delete;

    // The clip's header, waited for the first time; false with the reason (the decoder's own, or why it gave
    // none).
    bool ReadHeader(clip::ClipHeader& header, std::string& why);
    // Asks for frame `f` and reads its pixels (width * height RGBA) straight into `pixels`, rows `pitch` bytes
    // apart. Returns the frame the pixels are of, or -1 with the reason.
    long ReadFrame(long f, uint8_t* pixels, int pitch, std::string& why);

    // Starts a decoder for a clip about to be wanted (the story panel behind a loading screen), so that the next
    // Start for that clip finds it up and its header read, rather than waiting for the decoder to load. One is
    // kept: warming another clip, or DropWarm, ends it.
    static void Warm(const std::string& clipPath);
    static void DropWarm();
    // Whether a decoder started ahead waits for this clip.
    static bool Warmed(const std::string& clipPath);

    // The places the program is looked for, in order: beside the executable, <prefix>/lib/wordloom from an
    // installed bin/, and the folder above (the test and benchmark programs of a build tree).
    static std::vector<std::string> Candidates();
    // Tests: run this program instead (empty: look it up). Reset with the statics.
    static void UseProgram(std::string path);

private:
    DecoderProcess(pid_t pid, int input, int output) : pid_(pid), input_(input), output_(output) {}
    bool Read(void* data, size_t size, std::string& why);
    std::string ReadReason(uint32_t length);  // the decoder's reason, `length` bytes long (or why it cannot be read)
    std::string Ended();  // why the output ended: reaps the decoder and reads its exit status

    pid_t pid_;
    int input_;   // its stdin
    int output_;  // its stdout
    bool reaped_ = false;
    bool hung_ = false;
    bool haveHeader_ = false;
    clip::ClipHeader header_;
};

}  // namespace wl
