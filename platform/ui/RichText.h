// RichText: the markup subset labels use (<color>, <alpha>, <size>, <br>), parsed into styled runs.
// Pure text work: no font or display needed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace wl {

// A stretch of text in one style. Line breaks stay in the text as '\n'.
struct RichRun {
    std::string text;
    std::optional<Color> color;  // set by <color>; none: the label's own colour
    float alpha = 1;             // set by <alpha=#xx>
    float size = 0;              // absolute size; the label's size when no <size> applies
    bool operator==(const RichRun&) const = default;
};

class RichText {
public:
    // Splits `text` into runs. Recognised: <color=name>, <color="name">, <color=#rgb>, #rrggbb,
    // #rrggbbaa, </color>, <alpha=#aa>, <size=N>, <size=+N>, <size=-N>, <size=N%>, </size>, <br>,
    // and the two characters \n as a line break. Anything else in angle brackets is plain text.
    static std::vector<RichRun> Parse(std::string_view text, float baseSize);
    // The text with every recognised tag removed (what is shown, line breaks as '\n').
    static std::string StripTags(std::string_view text);
    // A colour by name (white, black, red, green, blue, yellow, orange, purple, grey/gray, clear)
    // or by hex (#rgb, #rgba, #rrggbb, #rrggbbaa).
    static std::optional<Color> ParseColor(std::string_view value);
    // UTF-8 -> code points (a malformed byte becomes U+FFFD).
    static std::vector<uint32_t> DecodeUtf8(std::string_view text);
};

}  // namespace wl
