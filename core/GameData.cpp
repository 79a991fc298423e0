// Loading the configuration asset from its JSON resource.
#include "core/GameData.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Resources.h"

// Turns a JSON resource into the shared configuration object. No object at the path gives null,
// while an absent section only leaves its part at the defaults; Init runs after both sections.
std::shared_ptr<GameData> GameData::Load(const std::string& path) {
    auto json = wl::Resources::LoadJson(path);
    if (!json || !json->is_object()) return nullptr;
    auto data = std::make_shared<GameData>();
    if (auto it = json->find("iapData"); it != json->end()) data->iapData = IAPData::FromJson(*it);
    if (auto it = json->find("configuration"); it != json->end())
        data->configuration = GameConfiguration::FromJson(*it);
    data->Init();
    return data;
}
