// The settings file as it may be found on disk: torn, edited by hand, written by another version. Whatever the
// store keeps of it must survive its own save and read back the same.
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/StorageFaults.h"

using wl::SettingsStore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& dir = wlfuzz::Fresh();
    wl::StorageFaults::Clear();
    const std::string text(wlfuzz::Text(data, size));
    wlfuzz::WriteFile(dir / "settings.json", text);

    // The keys the file names, whatever their entries hold.
    std::vector<std::string> keys{"TotalCoins", "Music", "CurrentOfferTime", "FBUserName"};
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_object())
        for (auto& [key, value] : json.items()) keys.push_back(key);

    SettingsStore first(dir, "settings.json");
    first.SetInt("fuzz-dirty", 1);  // something to save, so the file is written anew
    WL_FUZZ_CHECK(first.Flush(), "a store read from a file saves over it");
    SettingsStore second(dir, "settings.json");
    const wl::DateTime none = wl::DateTime(1999, 1, 2, 3, 4, 5, 0);
    for (const std::string& key : keys) {
        WL_FUZZ_CHECK(first.HasKey(key) == second.HasKey(key), "the same keys after a save");
        WL_FUZZ_CHECK(first.GetBool(key, true) == second.GetBool(key, true), "bools survive a save");
        WL_FUZZ_CHECK(first.GetInt(key, -7) == second.GetInt(key, -7), "ints survive a save");
        WL_FUZZ_CHECK(first.GetString(key, "\x01") == second.GetString(key, "\x01"), "texts survive a save");
        WL_FUZZ_CHECK(first.GetDateTime(key, none).ToRoundTrip() == second.GetDateTime(key, none).ToRoundTrip(),
                      "date-times survive a save");
    }
    WL_FUZZ_CHECK(!second.HasUnsavedChanges(), "a store just read has nothing to save");
    return 0;
}
