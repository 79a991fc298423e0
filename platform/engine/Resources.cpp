// Resource registry: templates, JSON data assets from the packaged data folder, typed assets.
#include "platform/engine/Resources.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/base/Debug.h"

namespace wl {
namespace {
// Holds process-wide maps for templates, parsed JSON, typed assets and the loaders that make them.
// LoadJson and the Load template look in their cache first and read or build only on a miss;
// failures are not stored, so a later call tries again. UnloadAll empties the JSON and asset
// caches, while Reset also forgets templates and loaders.
std::map<std::string, TemplateRef>& Templates() {
    static std::map<std::string, TemplateRef> templates;
    return templates;
}
std::map<std::string, std::shared_ptr<const nlohmann::json>>& JsonCache() {
    static std::map<std::string, std::shared_ptr<const nlohmann::json>> cache;
    return cache;
}
}  // namespace

TemplateRef MakeTemplate(std::string name, std::function<void(GameObject&)> build, bool rect) {
    auto t = std::make_shared<Template>();
    t->name = std::move(name);
    t->rect = rect;
    t->build = std::move(build);
    return t;
}

std::map<Resources::Key, Resources::Entry>& Resources::Assets() {
    static std::map<Key, Entry> assets;
    return assets;
}

std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>>& Resources::Loaders() {
    static std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>> loaders;
    return loaders;
}

// A second registration under the same path replaces the first; holders of the old template keep
// it alive through their own pointer.
void Resources::RegisterTemplate(const std::string& path, TemplateRef tmpl) { Templates()[path] = std::move(tmpl); }

TemplateRef Resources::LoadTemplate(const std::string& path) {
    auto& t = Templates();
    auto it = t.find(path);
    return it == t.end() ? nullptr : it->second;
}

std::vector<std::string> Resources::TemplatePaths() {
    std::vector<std::string> paths;
    for (auto& [path, _] : Templates()) paths.push_back(path);
    return paths;
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(const std::string& path) {
    auto& cache = JsonCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    // Paths are the game's own names; refuse anything that would leave the data folder.
    if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') return nullptr;
    std::ifstream in(Application::dataPath() + "/" + path + ".json", std::ios::binary);
    // A missing file gives null without a log entry, unlike a file that is present but malformed.
    if (!in) return nullptr;
    // The last argument turns parse exceptions off, so bad input comes back as a discarded value
    // instead.
    auto parsed = nlohmann::json::parse(in, nullptr, false);
    if (parsed.is_discarded()) {
        Debug::LogError("Resources: \"" + path + ".json\" is not valid JSON");
        return nullptr;
    }
    auto asset = std::make_shared<const nlohmann::json>(std::move(parsed));
    cache[path] = asset;
    return asset;
}

size_t Resources::UnloadUnusedAssets() {
    auto& assets = Assets();
    size_t released = 0;
    // Letting go of one asset may leave another unheld (a sprite holds its texture): repeat until none goes.
    for (bool again = true; again;) {
        again = false;
        for (auto it = assets.begin(); it != assets.end();) {
            // A count of 1 means the map holds the only reference. Registered entries have loaded
            // = false and are kept even then, since no loader made them.
            if (it->second.loaded && it->second.asset.use_count() == 1) {
                it = assets.erase(it);
                ++released;
                // If a texture precedes its sprite in the map, the first pass sees the texture
                // with a count of 2 and drops only the sprite; the next pass drops the texture.
                again = true;
            } else {
                ++it;
            }
        }
    }
    return released;
}

// Drops registered assets too, unlike UnloadUnusedAssets. Pointers already handed out stay valid,
// but a later Load may make a second copy.
void Resources::UnloadAll() {
    JsonCache().clear();
    Assets().clear();
}

void Resources::Reset() {
    UnloadAll();
    Templates().clear();
    Loaders().clear();
}

}  // namespace wl
