// Reads one field of a configuration asset into a typed value, keeping the default on a missing or mistyped entry.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/base/Debug.h"

class ConfigJson {
public:
    template <class T>
    static void Read(const nlohmann::json& json, const char* key, T& field) {
        auto it = json.find(key);
        if (it == json.end()) return;
        if (!Fits<T>(*it)) {
            wl::Debug::LogWarning(std::string("GameData: \"") + key + "\" has the wrong type; keeping its default");
            return;
        }
        field = it->template get<T>();
    }

private:
    template <class T>
    static bool Fits(const nlohmann::json& v) {
        if constexpr (std::is_same_v<T, bool>) return v.is_boolean();
        else if constexpr (std::is_integral_v<T>) return v.is_number_integer();
        else if constexpr (std::is_floating_point_v<T>) return v.is_number();
        else return v.is_string();
    }
};
