// RichText: a small tag parser with a style stack, and UTF-8 decoding.
#include "platform/ui/RichText.h"

#include <cctype>
#include <cstdlib>

namespace wl {
namespace {
// Turns label markup into runs of text that share one colour, alpha and size, and turns UTF-8
// bytes into code points. Parse walks the text once: it emits the plain text before a tag in the
// style in force there, then lets the tag change the current style. Colour and size keep separate
// stacks, so their tags may overlap without nesting. A tag that is not understood stays in the
// output as text.
std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values, so bytes above 127 must pass through unsigned char
    // first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
        return v.substr(1, v.size() - 2);
    return v;
}
bool ParseNumber(std::string_view s, float& out) {
    if (s.empty()) return false;
    // strtof needs a terminated string, which a view does not promise, hence the copy.
    std::string tmp(s);
    char* end = nullptr;
    out = std::strtof(tmp.c_str(), &end);
    // strtof stops at the first character it cannot use, so "12" passes and "12px" fails.
    return end == tmp.c_str() + tmp.size();
}

struct Style {
    std::optional<Color> color;
    float alpha = 1;
    float size = 0;
};
}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view v) {
    v = Unquote(v);
    if (!v.empty() && v.front() == '#') {
        std::string_view h = v.substr(1);
        // Checking each digit first means the two lambdas below never compute with Hex's -1.
        for (char c : h)
            if (Hex(c) < 0) return std::nullopt;
        auto byte = [&](size_t i) { return static_cast<uint8_t>(Hex(h[i]) * 16 + Hex(h[i + 1])); };
        // Multiplying by 17 repeats the digit: 8 becomes 136, which is 0x88, and f becomes 255.
        auto nib = [&](size_t i) { return static_cast<uint8_t>(Hex(h[i]) * 17); };
        if (h.size() == 3) return Color::FromRGBA8(nib(0), nib(1), nib(2));
        if (h.size() == 4) return Color::FromRGBA8(nib(0), nib(1), nib(2), nib(3));
        if (h.size() == 6) return Color::FromRGBA8(byte(0), byte(2), byte(4));
        if (h.size() == 8) return Color::FromRGBA8(byte(0), byte(2), byte(4), byte(6));
        return std::nullopt;
    }
    const std::string n = Lower(v);
    if (n == "white") return Color::White();
    if (n == "black") return Color::Black();
    if (n == "red") return Color(1, 0, 0);
    if (n == "green") return Color(0, 1, 0);
    if (n == "blue") return Color(0, 0, 1);
    if (n == "yellow") return Color(1, 1, 0);
    if (n == "orange") return Color::FromRGBA8(255, 128, 0);
    if (n == "purple") return Color::FromRGBA8(160, 32, 240);
    if (n == "grey" || n == "gray") return Color(0.5f, 0.5f, 0.5f);
    if (n == "clear") return Color::Clear();
    return std::nullopt;
}

std::vector<RichRun> RichText::Parse(std::string_view text, float baseSize) {
    std::vector<RichRun> runs;
    std::vector<Style> colorStack, sizeStack;
    Style cur;
    cur.size = baseSize;
    auto emit = [&](std::string_view s) {
        if (s.empty()) return;
        // Joins neighbours of equal style, so a line break or a rejected tag does not split a run
        // in two.
        if (!runs.empty() && runs.back().color == cur.color && runs.back().alpha == cur.alpha &&
            runs.back().size == cur.size) {
            runs.back().text.append(s);
            return;
        }
        runs.push_back(RichRun{std::string(s), cur.color, cur.alpha, cur.size});
    };
    // Applies the tag body (between < and >); false when it is not one we know.
    auto apply = [&](std::string_view body) -> bool {
        const auto eq = body.find('=');
        const std::string name = Lower(body.substr(0, eq));
        const std::string_view value = eq == std::string_view::npos ? std::string_view() : body.substr(eq + 1);
        const bool hasValue = eq != std::string_view::npos;
        if (name == "br" && !hasValue) {
            emit("\n");
            return true;
        }
        if (name == "color" && hasValue) {
            auto c = ParseColor(value);
            // Refusing before the push leaves style and stack untouched, so the tag can be shown
            // as text.
            if (!c) return false;
            colorStack.push_back(cur);
            cur.color = c;
            // A new colour starts opaque; the alpha in force before it comes back with </color>.
            cur.alpha = 1;
            return true;
        }
        if (name == "/color" && !hasValue) {
            if (!colorStack.empty()) {
                // Only colour and alpha are restored from the saved style, so a <size> opened
                // inside the colour stays in force.
                cur.color = colorStack.back().color;
                cur.alpha = colorStack.back().alpha;
                colorStack.pop_back();
            } else {
                cur.color.reset();
                cur.alpha = 1;
            }
            return true;
        }
        if (name == "alpha" && hasValue) {
            std::string_view v = Unquote(value);
            if (v.size() != 3 || v[0] != '#' || Hex(v[1]) < 0 || Hex(v[2]) < 0) return false;
            // #80 gives 128 / 255, about 0.5. Alpha has no closing tag: it lasts until another
            // <alpha>, a <color> or a </color> changes it.
            cur.alpha = float(Hex(v[1]) * 16 + Hex(v[2])) / 255.0f;
            return true;
        }
        if (name == "size" && hasValue) {
            std::string_view v = Unquote(value);
            float n = 0;
            float size;
            if (!v.empty() && v.back() == '%') {
                if (!ParseNumber(v.substr(0, v.size() - 1), n)) return false;
                // A percentage is of the base size while a signed value is relative to the current
                // one: with base 40 and current size 60, 150% gives 60 and +10 gives 70.
                size = baseSize * n / 100.0f;
            } else if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
                if (!ParseNumber(v, n)) return false;
                size = cur.size + n;
            } else {
                if (!ParseNumber(v, n)) return false;
                size = n;
            }
            // A size no screen could show ("<size=+1e37>", or past what a float holds) is no size: the tag stays
            // text, and the layout never meets sums that overflow.
            constexpr float kLargestSize = 4096;
            // Both tests are written as negations so that NaN, which strtof can return, is refused
            // too.
            if (!(size > 0) || !(size <= kLargestSize)) return false;
            sizeStack.push_back(cur);
            cur.size = size;
            return true;
        }
        if (name == "/size" && !hasValue) {
            cur.size = sizeStack.empty() ? baseSize : sizeStack.back().size;
            if (!sizeStack.empty()) sizeStack.pop_back();
            return true;
        }
        return false;
    };

    size_t plainStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            emit(text.substr(plainStart, i - plainStart));
            emit("\n");
            i += 2;
            plainStart = i;
            continue;
        }
        if (c == '<') {
            const size_t close = text.find('>', i + 1);
            const size_t nextOpen = text.find('<', i + 1);
            // A tag must close before the next '<' and within 128 characters, so in "a < b <br>"
            // the first '<' is plain text and the <br> still works.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close) &&
                close - i <= 128) {
                std::string_view body = text.substr(i + 1, close - i - 1);
                // The text before the tag has to go out first, because apply may change the style
                // it belongs to.
                emit(text.substr(plainStart, i - plainStart));
                if (apply(body)) {
                    i = close + 1;
                    plainStart = i;
                    continue;
                }
                plainStart = i;  // not a tag of ours: its characters are shown as they are
            }
        }
        ++i;
    }
    emit(text.substr(plainStart));
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const RichRun& r : Parse(text, 1)) out += r.text;
    return out;
}

std::vector<uint32_t> RichText::DecodeUtf8(std::string_view s) {
    std::vector<uint32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length: 110 means two bytes, 1110 three and 11110
        // four. A stray continuation byte gives 0.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + size_t(len) > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto cb = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((cb >> 6) != 2) ok = false;
            // Each continuation byte adds six bits: C3 A9 gives 3 * 64 + 41 = 233, which is
            // U+00E9.
            cp = (cp << 6) | (cb & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the lead byte is given up, so a good character right after it survives: C3 41
            // decodes to U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(len);
    }
    return out;
}

}  // namespace wl
