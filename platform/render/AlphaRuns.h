// AlphaRuns: per row of an RGBA image, the spans worth drawing (fully opaque, or partly
// transparent), so a blit can copy the opaque spans and skip the empty ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wl {

class AlphaRuns {
public:
    struct Run {
        int x0, x1;   // pixels [x0, x1) of the row
        bool opaque;  // every pixel has alpha 255; otherwise any alpha (zeros included)
        bool solid;   // opaque, and every pixel is `color` (a fill instead of a copy)
        uint32_t color;
    };
    // Opaque spans shorter than this are folded into a neighbouring partial one: a copy only pays
    // off over a stretch of pixels.
    static constexpr int kMinOpaqueRun = 16;

    // `pixels` holds `height` rows of `width` RGBA32 pixels, `stride` pixels apart.
    void Build(const uint32_t* pixels, int width, int height, int stride);
    void Clear();
    int height() const { return static_cast<int>(rowStart_.empty() ? 0 : rowStart_.size() - 1); }
    const Run* begin(int row) const { return runs_.data() + rowStart_[size_t(row)]; }
    const Run* end(int row) const { return runs_.data() + rowStart_[size_t(row) + 1]; }
    // Every pixel of the image has alpha 255.
    bool opaque() const { return opaque_; }

private:
    std::vector<uint32_t> rowStart_;
    std::vector<Run> runs_;
    bool opaque_ = false;
};

}  // namespace wl
