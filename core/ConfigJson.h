// Reads one field of a configuration asset into a typed value, keeping the default on a missing or mistyped entry.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/engine/base/Debug.h"

// Read checks in a fixed order: present, right type, in range, then assign. The field is written
// in the last step alone, so whatever it held before the call is its default.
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
        // bool counts as an integral type in C++, so it is excluded by hand.
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            // Without this check get would narrow silently: 3000000000 does not fit a 32-bit int.
            if (!InRange<T>(*it)) {
                wl::Debug::LogError(std::string("GameData: \"") + key + "\" is " + it->dump() +
                                    ", too big for a whole number here; keeping its default " + std::to_string(field));
                return;
            }
        }
        field = it->template get<T>();
    }

private:
    template <class T>
    static bool InRange(const nlohmann::json& v) {
        // Unsigned values are compared as unsigned, because a huge one read as int64 could turn
        // negative and pass.
        if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        const auto n = v.get<std::int64_t>();
        return n >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
               n <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
    }
    template <class T>
    static bool Fits(const nlohmann::json& v) {
        // A floating-point field accepts 2 as well as 2.5; an integer field refuses 2.5. Other
        // types are expected to be strings.
        if constexpr (std::is_same_v<T, bool>) return v.is_boolean();
        else if constexpr (std::is_integral_v<T>) return v.is_number_integer();
        else if constexpr (std::is_floating_point_v<T>) return v.is_number();
        else return v.is_string();
    }
};
