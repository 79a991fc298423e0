// Named colours: each name is looked up and parsed once, as templates are built many times a second.
#include "ui/GamePalette.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

#include "core/UserPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/base/Statics.h"
#include "platform/ui/RichText.h"

namespace {

// One cache per palette: the normal one and the high-contrast one.
std::unordered_map<std::string, std::optional<wl::Color>>& Cache(bool highContrast) {
    static std::unordered_map<std::string, std::optional<wl::Color>> cache[2];
    return cache[highContrast ? 1 : 0];
}
wl::StaticReset resetCache{[] {
    Cache(false).clear();
    Cache(true).clear();
}};

std::optional<wl::Color> Lookup(const std::string& name, bool highContrast) {
    auto palette = wl::Resources::LoadJson("palette");
    if (!palette) return std::nullopt;
    for (const char* set : {highContrast ? "high_contrast" : "", "colors"}) {
        if (!*set || !palette->contains(set)) continue;
        const auto& colors = palette->at(set);
        if (colors.contains(name) && colors.at(name).is_string())
            return wl::RichText::ParseColor(colors.at(name).get<std::string>());
    }
    return std::nullopt;
}

}  // namespace

wl::Color GamePalette::Get(const std::string& name, wl::Color fallback) {
    const bool highContrast = UserPrefs::isHighContrast;
    auto [it, added] = Cache(highContrast).try_emplace(name);
    if (added) it->second = Lookup(name, highContrast);
    return it->second.value_or(fallback);
}
