// A typed key-value store kept in memory and saved to one JSON file by an explicit, atomic Flush.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "platform/engine/base/DateTime.h"

namespace wl {

// Values are bool, int, text or date-time. A get of a missing key, or of a key stored with another type,
// returns the given default. Nothing reaches the disk until Flush() or FlushInBackground(). Used from the main
// thread only; a background save runs on a writer thread of the store's own.
class SettingsStore {
public:
    // An in-memory store that never writes and never logs (used before the data folder is known).
    SettingsStore();
    // Loads folder/fileName. A missing file gives an empty store. A damaged one (not a JSON object) is set
    // aside under a time-stamped name with a warning and the store starts empty; an entry of the wrong type
    // is left out with a warning naming its key, and the others are kept. A file that cannot be read (no
    // access, an I/O error) is left as it is and reported to StorageFaults, which stops every save. Saves
    // go through a symbolic link to the file it names. The folder is created on Flush.
    SettingsStore(const std::filesystem::path& folder, std::string fileName);

    // Finishes a background save still running.
    ~SettingsStore();
    SettingsStore(SettingsStore&&) noexcept;
    SettingsStore& operator=(SettingsStore&&) noexcept;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool GetBool(std::string_view key, bool defaultValue = false) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    DateTime GetDateTime(std::string_view key, DateTime defaultValue = DateTime::MinValue()) const;

    void SetBool(std::string_view key, bool value);
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void SetDateTime(std::string_view key, const DateTime& value);

    bool HasKey(std::string_view key) const;
    // Every entry in the file's own form, {"key": {"int": 50}, ...}, as JSON text.
    std::string EntriesJson() const;
    // Puts the entries of `entriesJson` (that form) in place of all the store holds. Nothing changes when the
    // text is not a JSON object or any entry is not a single value of a known type; *problems then names each.
    bool ReplaceEntries(std::string_view entriesJson, std::vector<std::string>* problems = nullptr);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed since the last successful flush: a temporary file in the same
    // folder, synced, renamed over the old one, then the folder synced, so a crash leaves the old or the new
    // file. On failure logs an error and returns false; the values stay in memory and the next Flush retries.
    // Waits for a background save first, so what it reports covers every change made before it.
    bool Flush();
    // The same save on the writer thread: the values are copied and the call returns at once, so a save never
    // holds up a frame. Saves asked for while one runs are merged into the newest. A failed one is logged
    // from the writer thread and retried by the next flush of either kind.
    void FlushInBackground();

    bool IsInMemory() const { return filePath_.empty(); }
    // Changes not yet on disk: never flushed, still being written in the background, or whose write failed.
    bool HasUnsavedChanges() const;
    const std::filesystem::path& FilePath() const { return filePath_; }
    // The temporary file a flush writes before the rename; a leftover one is removed on open.
    std::filesystem::path TempPath() const;

private:
    using Value = std::variant<bool, int, std::string, DateTime>;
    using Values = std::map<std::string, Value, std::less<>>;
    class Writer;

    // Writes values to file atomically; logs and returns false on failure.
    static bool Save(const std::filesystem::path& file, const std::filesystem::path& temp, const Values& values);
    static std::string Serialize(const Values& values);
    // One entry of the file's form ({"int": 5}); none when it is not a single value of a known type.
    static std::optional<Value> ParseEntry(const nlohmann::json& entry);
    // True when a background save failed since the last call (its changes count as unsaved again).
    bool TakeBackgroundFailure(bool wait);

    void Load();
    void MoveAside(const std::string& reason);
    template <typename T>
    void Set(std::string_view key, T value);
    template <typename T>
    const T* Find(std::string_view key) const;

    std::filesystem::path filePath_;
    Values values_;
    bool dirty_ = false;
    std::unique_ptr<Writer> writer_;  // started by the first background save
};

}  // namespace wl
