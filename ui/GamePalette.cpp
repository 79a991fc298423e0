// Named colours: each name is looked up and parsed once, as templates are built many times a second.
#include "ui/GamePalette.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

#include "platform/engine/Resources.h"
#include "platform/engine/base/Statics.h"
#include "platform/ui/RichText.h"

namespace {

std::unordered_map<std::string, std::optional<wl::Color>>& Cache() {
    static std::unordered_map<std::string, std::optional<wl::Color>> cache;
    return cache;
}
wl::StaticReset resetCache{[] { Cache().clear(); }};

std::optional<wl::Color> Lookup(const std::string& name) {
    auto palette = wl::Resources::LoadJson("palette");
    if (!palette || !palette->contains("colors")) return std::nullopt;
    const auto& colors = palette->at("colors");
    if (!colors.contains(name) || !colors.at(name).is_string()) return std::nullopt;
    return wl::RichText::ParseColor(colors.at(name).get<std::string>());
}

}  // namespace

wl::Color GamePalette::Get(const std::string& name, wl::Color fallback) {
    auto [it, added] = Cache().try_emplace(name);
    if (added) it->second = Lookup(name);
    return it->second.value_or(fallback);
}
