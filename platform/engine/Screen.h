// The screen (window or off-screen surface) size in pixels.
#pragma once

namespace wl {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Height divided by width: 1.777 on a 9:16 portrait phone.
    static float heightOverWidth() { return width_ > 0 ? static_cast<float>(height_) / static_cast<float>(width_) : 0.0f; }
    static float dpi() { return dpi_; }
    // Set by the render backend when the window is made or resized.
    static void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    static void SetDpi(float dpi) { dpi_ = dpi; }
    // Keep the screen from dimming while the game runs (the backend applies it).
    static inline bool neverSleep = false;

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
    static inline float dpi_ = 160;
};

}  // namespace wl
