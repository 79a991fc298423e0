// The game's configuration asset: the store catalogue and the tuned numbers.
#pragma once

#include <memory>
#include <string>

#include "core/GameConfiguration.h"
#include "core/IAPData.h"

class GameData {
public:
    using IAPData = ::IAPData;
    using GameConfiguration = ::GameConfiguration;

    IAPData iapData;
    GameConfiguration configuration;

    void Init() {}

    // The asset at a resource path ("GameData/GameData"), or none when it is missing or not an object.
    static std::shared_ptr<GameData> Load(const std::string& path);
};
