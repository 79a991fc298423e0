// What the game and its clip decoder (wordloom-video, started per clip) say to each other over the decoder's
// stdin and stdout. Both ends run on the same machine, so the numbers travel in its own byte order.
//
//   decoder -> game, once:  ClipHeader, then `textLength` bytes of text (why the clip cannot be played, when
//                           `ok` is 0; the decoder then exits)
//   game -> decoder:        FrameRequest, any number of times; the end of its input ends the decoder
//   decoder -> game:        FrameAnswer per request, then either width * height * 4 bytes of RGBA pixels
//                           (rows top to bottom, no padding) when `frame` >= 0, or `textLength` bytes of
//                           text saying why the frame cannot be decoded
#pragma once

#include <cstdint>

namespace wl::clip {

// The decoder program's file name: beside the game in a build tree, under lib/wordloom once installed.
inline constexpr const char* kDecoderName = "wordloom-video";
// Marks the start of a header, so a program that is not our decoder is told apart from one that failed.
inline constexpr uint32_t kMagic = 0x31564c57;  // "WLV1"
// Error texts are short; anything longer is a broken stream.
inline constexpr uint32_t kMaxText = 4096;
// No clip of ours comes near this; a larger size is a broken stream, not a picture to allocate.
inline constexpr uint32_t kMaxSide = 8192;

struct ClipHeader {
    uint32_t magic = kMagic;
    uint32_t ok = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t frameCount = 0;
    uint32_t textLength = 0;
    double frameRate = 0;
};

struct FrameRequest {
    int32_t frame = 0;  // clamped to the clip by the decoder
};

struct FrameAnswer {
    int32_t frame = -1;  // the frame whose pixels follow (the last one the file holds when it ends early); -1: error
    uint32_t textLength = 0;
};

}  // namespace wl::clip
