// AlphaRuns: one pass over the alpha bytes, row by row.
#include "platform/render/AlphaRuns.h"

#include <algorithm>

namespace wl {

void AlphaRuns::Clear() {
    rowStart_.clear();
    runs_.clear();
    opaque_ = false;
}

void AlphaRuns::Build(const uint32_t* pixels, int width, int height, int stride) {
    Clear();
    rowStart_.reserve(size_t(height) + 1);
    bool allOpaque = width > 0 && height > 0;
    for (int y = 0; y < height; ++y) {
        rowStart_.push_back(static_cast<uint32_t>(runs_.size()));
        const uint32_t* row = pixels + size_t(y) * size_t(stride);
        int x = 0;
        while (x < width) {
            // Skip the transparent stretch.
            while (x < width && (row[x] >> 24) == 0) ++x;
            if (x >= width) break;
            const int start = x;
            // Everything visible up to a long transparent gap is one span; inside it the long
            // opaque stretches become runs of their own.
            int gap = 0, partialFrom = start;
            while (x < width) {
                const uint32_t a = row[x] >> 24;
                if (a == 255) {
                    int o = x;
                    while (o < width && (row[o] >> 24) == 255) ++o;
                    if (o - x >= kMinOpaqueRun || (x == 0 && o == width)) {
                        if (x > partialFrom) runs_.push_back({partialFrom, x, false, false, 0});
                        const uint32_t first = row[x];
                        const bool solid = std::all_of(row + x, row + o, [first](uint32_t p) { return p == first; });
                        runs_.push_back({x, o, true, solid, first});
                        partialFrom = o;
                    }
                    x = o;
                    gap = 0;
                    continue;
                }
                if (a == 0) {
                    if (++gap >= kMinOpaqueRun) {
                        ++x;
                        break;
                    }
                } else {
                    gap = 0;
                }
                ++x;
            }
            const int stop = x - gap;  // trailing transparent pixels are not part of the span
            if (stop > partialFrom) runs_.push_back({partialFrom, stop, false, false, 0});
        }
        if (allOpaque) {
            const uint32_t first = rowStart_.back();
            allOpaque = runs_.size() == first + 1 && runs_[first].opaque && runs_[first].x0 == 0 && runs_[first].x1 == width;
        }
    }
    rowStart_.push_back(static_cast<uint32_t>(runs_.size()));
    opaque_ = allOpaque;
}

}  // namespace wl
