// Loading, typed access and the atomic flush of a SettingsStore file.
#include "platform/storage/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <type_traits>
#include <utility>

#include "platform/engine/base/Debug.h"
#include "platform/storage/BackgroundQueue.h"
#include "platform/storage/SaveHealth.h"
#include "platform/storage/SetAside.h"
#include "platform/storage/StorageFaults.h"

namespace wl {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// On disk each key maps to a one-member object naming its type: {"TotalCoins": {"int": 50}}.
constexpr const char* kBool = "bool";
constexpr const char* kInt = "int";
constexpr const char* kString = "string";
constexpr const char* kDateTime = "datetime";

std::string ErrnoText(int error) { return std::strerror(error); }

// Reads the whole file; nullopt with the errno when it cannot be read.
std::optional<std::string> ReadFile(const fs::path& path, int& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Temporary file, fsync, rename over the target, fsync of the folder. Returns the failed step, or "" on success.
std::string WriteAtomically(const fs::path& target, const fs::path& temp, const std::string& text, int& error) {
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
        error = ec.value();
        return "create folder";
    }
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno;
        return "create temporary file";
    }
    const char* step = nullptr;
    if (!WriteAll(fd, text)) {
        step = "write temporary file";
    } else if (::fsync(fd) != 0) {
        step = "sync temporary file";
    }
    if (step) error = errno;
    if (::close(fd) != 0 && !step) {
        error = errno;
        step = "close temporary file";
    }
    if (!step && ::rename(temp.c_str(), target.c_str()) != 0) {
        error = errno;
        step = "rename temporary file";
    }
    if (step) {
        ::unlink(temp.c_str());
        return step;
    }
    // The rename is only durable once the folder entry is on disk too.
    int dirFd = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        error = errno;
        return "open folder";
    }
    int rc = ::fsync(dirFd);
    int syncError = errno;
    ::close(dirFd);
    // Some file systems cannot sync a folder at all; the data itself is already synced.
    if (rc != 0 && syncError != EINVAL && syncError != ENOTSUP) {
        error = syncError;
        return "sync folder";
    }
    return "";
}

// Where a save must land: through a symbolic link (or a chain of them) to the file it names, so the link stays.
fs::path ThroughLinks(const fs::path& file) {
    fs::path target = file;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(target, ec))) break;
        fs::path next = fs::read_symlink(target, ec);
        if (ec) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

std::optional<int> AsInt(const json& value) {
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(v);
    }
    return std::nullopt;
}

}  // namespace

// Writes the newest snapshot handed to it on a background queue; only one snapshot waits at a time.
class SettingsStore::Writer {
public:
    Writer(fs::path file, fs::path temp) : file_(std::move(file)), temp_(std::move(temp)) {}

    void Post(Values values) {
        bool queued;
        {
            std::lock_guard lock(mutex_);
            queued = pending_.has_value();  // the job already queued takes the newer snapshot
            pending_ = std::move(values);
        }
        if (!queued) queue_.Post([this] { WriteNewest(); });
    }
    // Whether a write failed since the last call; with wait, once nothing is waiting or being written.
    bool TakeFailure(bool wait) {
        if (wait) queue_.Drain();
        std::lock_guard lock(mutex_);
        return std::exchange(failed_, false);
    }
    bool Unfinished() {
        if (!queue_.Idle()) return true;
        std::lock_guard lock(mutex_);
        return pending_ || failed_;
    }

private:
    void WriteNewest() {
        Values values;
        {
            std::lock_guard lock(mutex_);
            values = std::move(*pending_);
            pending_.reset();
        }
        bool ok = Save(file_, temp_, values);
        std::lock_guard lock(mutex_);
        failed_ = failed_ || !ok;
    }

    const fs::path file_, temp_;
    std::mutex mutex_;
    std::optional<Values> pending_;
    bool failed_ = false;
    BackgroundQueue queue_;  // last: its thread ends before the fields it uses
};

SettingsStore::SettingsStore(const std::filesystem::path& folder, std::string fileName)
    : filePath_(folder / fileName) {
    Load();
}

SettingsStore::SettingsStore() = default;
SettingsStore::~SettingsStore() = default;
SettingsStore::SettingsStore(SettingsStore&&) noexcept = default;
SettingsStore& SettingsStore::operator=(SettingsStore&&) noexcept = default;

fs::path SettingsStore::TempPath() const {
    if (IsInMemory()) return {};
    return fs::path(filePath_).concat(".tmp");
}

void SettingsStore::Load() {
    std::error_code ec;
    // A flush cut short leaves its temporary file behind; it is never read, only cleared.
    if (fs::remove(TempPath(), ec)) Debug::Log("Settings store: removed an unfinished save " + TempPath().string());

    if (!fs::exists(fs::symlink_status(filePath_, ec))) return;
    int error = 0;
    auto text = ReadFile(filePath_, error);
    if (!text && error == ENOENT) return;  // a link to a file not made yet
    if (!text) {
        // Not damage: the file stays as it is and nothing is saved over it until it can be read again.
        StorageFaults::Report(StorageFaults::FromErrno(error).value_or(StorageFaults::Kind::IoError),
                              filePath_.string(), "cannot be read: " + ErrnoText(error));
        return;
    }

    json root = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return MoveAside("not valid JSON");
    if (!root.is_object()) return MoveAside("not a JSON object");

    Values values;
    // One bad entry costs only itself: it takes its default, every other entry is kept.
    auto skip = [this](const std::string& key, const char* what) {
        Debug::LogWarning("Settings store: entry \"" + key + "\" in " + filePath_.string() + " " + what +
                          "; it takes its default");
    };
    for (auto& [key, entry] : root.items()) {
        if (!entry.is_object() || entry.size() != 1) {
            skip(key, "has no single typed value");
        } else if (auto value = ParseEntry(entry)) {
            values.emplace(key, std::move(*value));
        } else {
            skip(key, "has a bad value");
        }
    }
    values_ = std::move(values);
}

std::optional<SettingsStore::Value> SettingsStore::ParseEntry(const json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    auto member = entry.begin();
    const std::string& type = member.key();
    const json& value = member.value();
    if (type == kBool && value.is_boolean()) return Value{value.get<bool>()};
    if (auto number = AsInt(value); type == kInt && number) return Value{*number};
    if (type == kString && value.is_string()) return Value{value.get<std::string>()};
    if (type == kDateTime && value.is_string())
        if (auto time = DateTime::ParseRoundTrip(value.get_ref<const std::string&>())) return Value{*time};
    return std::nullopt;
}

std::string SettingsStore::EntriesJson() const { return Serialize(values_); }

bool SettingsStore::ReplaceEntries(std::string_view entriesJson, std::vector<std::string>* problems) {
    json root = json::parse(entriesJson, nullptr, /*allow_exceptions=*/false);
    std::vector<std::string> found;
    Values values;
    if (!root.is_object()) {
        found.push_back("the entries are not a JSON object");
    } else {
        for (auto& [key, entry] : root.items()) {
            if (auto value = ParseEntry(entry)) values.emplace(key, std::move(*value));
            else found.push_back("\"" + key + "\" is not one bool, int, text or date-time value");
        }
    }
    if (problems) problems->insert(problems->end(), found.begin(), found.end());
    if (!found.empty()) return false;
    values_ = std::move(values);
    dirty_ = true;
    return true;
}

void SettingsStore::MoveAside(const std::string& reason) {
    values_.clear();
    std::string error;
    fs::path aside = SetAside(filePath_, error);
    if (aside.empty()) {
        Debug::LogError("Settings store: " + filePath_.string() + " " + reason + ", and it could not be set aside: " +
                        error + "; using defaults");
        return;
    }
    Debug::LogWarning("Settings store: " + filePath_.string() + " " + reason + "; moved it to " + aside.string() +
                      " and using defaults");
}

template <typename T>
const T* SettingsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

template <typename T>
void SettingsStore::Set(std::string_view key, T value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), Value(std::move(value)));
    } else {
        // Writing back what is there leaves nothing to save.
        if (const T* old = std::get_if<T>(&it->second)) {
            if constexpr (std::is_same_v<T, DateTime>) {
                if (old->ToRoundTrip() == value.ToRoundTrip()) return;  // the same instant in another kind differs
            } else if (*old == value) {
                return;
            }
        }
        it->second = Value(std::move(value));
    }
    dirty_ = true;
}

bool SettingsStore::GetBool(std::string_view key, bool defaultValue) const {
    auto* value = Find<bool>(key);
    return value ? *value : defaultValue;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    auto* value = Find<int>(key);
    return value ? *value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

DateTime SettingsStore::GetDateTime(std::string_view key, DateTime defaultValue) const {
    auto* value = Find<DateTime>(key);
    return value ? *value : defaultValue;
}

void SettingsStore::SetBool(std::string_view key, bool value) { Set(key, value); }
void SettingsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void SettingsStore::SetDateTime(std::string_view key, const DateTime& value) { Set(key, value); }

bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void SettingsStore::DeleteAll() {
    values_.clear();
    dirty_ = true;
}

std::string SettingsStore::Serialize(const Values& values) {
    json root = json::object();
    for (const auto& [key, value] : values) {
        json entry = json::object();
        if (auto* b = std::get_if<bool>(&value)) entry[kBool] = *b;
        if (auto* i = std::get_if<int>(&value)) entry[kInt] = *i;
        if (auto* s = std::get_if<std::string>(&value)) entry[kString] = *s;
        if (auto* t = std::get_if<DateTime>(&value)) entry[kDateTime] = t->ToRoundTrip();
        root[key] = std::move(entry);
    }
    // Invalid UTF-8 in a text is replaced rather than failing the whole save.
    return root.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
}

bool SettingsStore::Save(const fs::path& file, const fs::path& temp, const Values& values) {
    if (auto fault = StorageFaults::First()) {
        // Not written, so not saved: the player hears of it like of any failed save.
        SaveHealth::Failed(file.string(), StorageFaults::Reason(fault->kind));
        return false;
    }
    int error = 0;
    const fs::path target = ThroughLinks(file);
    const fs::path tempPath = target == file ? temp : fs::path(target).concat(".tmp");
    std::string failedStep = WriteAtomically(target, tempPath, Serialize(values), error);
    if (failedStep.empty()) {
        SaveHealth::Succeeded(file.string());
        return true;
    }
    SaveHealth::Failed(file.string(), SaveHealth::ReasonForErrno(error));
    Debug::LogError("Settings store: could not save " + file.string() + " (" + failedStep + "): " + ErrnoText(error));
    return false;
}

bool SettingsStore::TakeBackgroundFailure(bool wait) { return writer_ && writer_->TakeFailure(wait); }

bool SettingsStore::HasUnsavedChanges() const { return dirty_ || (writer_ && writer_->Unfinished()); }

bool SettingsStore::Flush() {
    if (TakeBackgroundFailure(/*wait=*/true)) dirty_ = true;
    if (IsInMemory() || !dirty_) return true;
    if (!Save(filePath_, TempPath(), values_)) return false;
    dirty_ = false;
    return true;
}

void SettingsStore::FlushInBackground() {
    if (TakeBackgroundFailure(/*wait=*/false)) dirty_ = true;
    if (IsInMemory() || !dirty_) return;
    if (!writer_) writer_ = std::make_unique<Writer>(filePath_, TempPath());
    writer_->Post(values_);
    dirty_ = false;
}

}  // namespace wl
