// Resources by path: object templates, JSON data assets and typed assets (sprites, clips, fonts);
// a missing path gives nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace wl {

class GameObject;
class Transform;

// A template builds one object tree: it receives the new root and fills in components and children.
struct Template {
    std::string name;
    bool rect = true;  // root gets a RectTransform (UI); false: a plain Transform
    std::function<void(GameObject& root)> build;
};
using TemplateRef = std::shared_ptr<const Template>;

TemplateRef MakeTemplate(std::string name, std::function<void(GameObject&)> build, bool rect = true);

class Resources {
public:
    static void RegisterTemplate(const std::string& path, TemplateRef tmpl);
    static TemplateRef LoadTemplate(const std::string& path);
    static std::vector<std::string> TemplatePaths();

    // A JSON data asset: <packaged data folder>/<path>.json, parsed once and cached.
    static std::shared_ptr<const nlohmann::json> LoadJson(const std::string& path);

    // Typed assets: registered directly, or made on first use by the loader of that type.
    template <class T>
    static void Register(const std::string& path, std::shared_ptr<T> asset) {
        Assets()[{std::type_index(typeid(T)), path}] = Entry{std::move(asset), false};
    }
    template <class T>
    static void AddLoader(std::function<std::shared_ptr<T>(const std::string& path)> loader) {
        Loaders()[std::type_index(typeid(T))] = [loader](const std::string& p) -> std::shared_ptr<void> {
            return loader(p);
        };
    }
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        auto key = std::make_pair(std::type_index(typeid(T)), path);
        auto& assets = Assets();
        if (auto it = assets.find(key); it != assets.end()) return std::static_pointer_cast<T>(it->second.asset);
        auto& loaders = Loaders();
        auto lit = loaders.find(std::type_index(typeid(T)));
        if (lit == loaders.end()) return nullptr;
        auto made = lit->second(path);
        if (made) assets[key] = Entry{made, true};  // misses are not cached: a later registration may add it
        return std::static_pointer_cast<T>(made);
    }

    // Forgets the loaded assets nothing else holds any more (a sprite first, then its texture); the next
    // Load reads them again. Registered assets stay. A scene load calls it once the new scene is built.
    // Returns how many were let go.
    static size_t UnloadUnusedAssets();
    // Forgets cached assets (the loaders stay).
    static void UnloadAll();
    static void Reset();

private:
    using Key = std::pair<std::type_index, std::string>;
    struct Entry {
        std::shared_ptr<void> asset;
        bool loaded = false;  // made by a loader, so it can be made again
    };
    static std::map<Key, Entry>& Assets();
    static std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>>& Loaders();
};

}  // namespace wl
