// A look test's screen: a headless backend of one size and, with WL_BOARD_SHOTS=<folder>, its frames written
// there as pictures; and the boxes such tests compare.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/RectTransform.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/ui/Canvas.h"

namespace wltest {

// A rectangle in world units.
struct Box {
    float x0, y0, x1, y1;
    bool Inside(const Box& o) const {
        return x0 >= o.x0 - 0.5f && x1 <= o.x1 + 0.5f && y0 >= o.y0 - 0.5f && y1 <= o.y1 + 0.5f;
    }
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

inline Box WorldBox(wl::RectTransform* rect) {
    auto c = rect->GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}

struct LookScreen {
    // A screen of `width` x `height` pixels; the pictures' names begin with `prefix`.
    void Open(int width, int height, const std::string& prefix = "") {
        if (const char* dirName = std::getenv("WL_BOARD_SHOTS")) shots = dirName;
        backend = std::make_unique<wl::HeadlessBackend>(width, height);
        name = prefix + std::to_string(width) + "x" + std::to_string(height);
    }
    // Draws the frame and, when pictures are asked for, writes it as "<folder>/<prefix><size>-<what>.png".
    void Shot(const std::string& what) {
        if (shots.empty() || !backend->ok()) return;
        backend->BeginFrame(wl::Color::Black());
        wl::Canvas::RenderAll(*backend);
        backend->Present();
        EXPECT_TRUE(backend->SaveScreenshot(shots + "/" + name + "-" + what + ".png"));
    }

    std::string shots, name;
    std::unique_ptr<wl::HeadlessBackend> backend;
};

}  // namespace wltest
