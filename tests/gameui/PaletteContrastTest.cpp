// The letters the player reads on their tiles stand out by at least WCAG AA's 4.5:1, in both palettes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/UserPrefs.h"
#include "support/DataFolderTest.h"
#include "ui/GamePalette.h"

namespace {

using PaletteContrastTest = wltest::DataFolderTest;

double Luminance(wl::Color c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double Contrast(wl::Color a, wl::Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

wl::Color Times(wl::Color a, wl::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, 1}; }

TEST_F(PaletteContrastTest, LettersOnTilesMeetAAInTheNormalAndTheHighContrastPalette) {
    const wl::Color missing{1, 0, 1, 1};
    for (bool highContrast : {false, true}) {
        SCOPED_TRACE(highContrast ? "high contrast" : "normal");
        UserPrefs::isHighContrast = highContrast;
        auto get = [&](const char* name) {
            wl::Color c = GamePalette::Get(name, missing);
            EXPECT_FALSE(c == missing) << name;
            return c;
        };
        // The revealed tiles and the current word's tiles are the tile sprite tinted.
        const wl::Color tile = Times(get("slot_filled"), get("tile_tint"));
        const std::vector<std::pair<const char*, double>> pairs = {
            {"found letter on its tile", Contrast(get("slot_letter"), tile)},
            {"bought letter on its tile", Contrast(get("paid_letter"), tile)},
            {"wheel letter on the wheel", Contrast(get("wheel_letter"), get("wheel_disc"))},
            {"chosen letter on its bubble", Contrast(get("selected_letter"), get("selected_bubble"))},
        };
        for (const auto& [what, ratio] : pairs) EXPECT_GE(ratio, 4.5) << what;
        if (highContrast) {
            // And high contrast is more than a little more.
            EXPECT_GE(Contrast(get("slot_letter"), tile), 12) << "found letter on its tile";
            EXPECT_GE(Contrast(get("line"), get("wheel_disc")), 7) << "the drawn line on the wheel";
        }
    }
}

}  // namespace
