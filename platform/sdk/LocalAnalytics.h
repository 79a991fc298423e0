// The desktop analytics service: every event becomes one JSON line in the data folder's "analytics" folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/base/DateTime.h"
#include "platform/sdk/Analytics.h"

namespace wl {

// Lines go to analytics/events-YYYY-MM-DD.jsonl, named by the date of each event's local time; the format is
// in docs/analytics-format.md. The main thread only stamps an event (time, session, sequence number) and queues
// it; a writer thread of the service's own formats and appends the queue in batches, so no event call waits for
// the disk. Disk trouble is logged once and the events it hits are dropped; nothing is thrown into the game.
// Before writing to a new day's file, files older than maxAgeDays are removed, and whenever the files together
// would pass maxTotalBytes the oldest go first (today's file is kept; once it alone fills the budget, the day's
// further events are dropped).
class LocalAnalytics final : public Analytics {
public:
    struct Limits {
        int maxAgeDays = 30;
        std::uintmax_t maxTotalBytes = 20u * 1024 * 1024;
    };
    static constexpr const char* FolderName = "analytics";

    explicit LocalAnalytics(const std::filesystem::path& dataDir);
    LocalAnalytics(const std::filesystem::path& dataDir, Limits limits);
    // Writes what is queued, syncs it and ends the writer.
    ~LocalAnalytics() override;
    LocalAnalytics(const LocalAnalytics&) = delete;
    LocalAnalytics& operator=(const LocalAnalytics&) = delete;

    void SetBuild(const std::string& build) override;
    void Initialise() override;
    void DesignEvent(const std::string& name) override;
    void ResourceEvent(AnalyticsFlow flow, const std::string& currency, float amount, const std::string& itemType,
                       const std::string& itemId) override;
    void BusinessEvent(const std::string& currency, int amount, const std::string& itemType, const std::string& itemId,
                       const std::string& cartType, const std::string& receipt, const std::string& signature) override;
    void ProgressionEvent(AnalyticsProgression status, const std::string& progression01,
                          const std::string& progression02, const std::string& progression03, int score) override;
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool enabled() const override { return enabled_; }
    // Returns once every event recorded before the call is written and synced (or dropped by a disk error).
    void Flush() override;

    // 16 hex digits, new for every run of the game.
    const std::string& sessionId() const { return sessionId_; }
    const std::filesystem::path& folder() const { return folder_; }
    // "events-2026-12-30.jsonl" for any time on that (wall-clock) day.
    static std::string FileName(const DateTime& time);

private:
    struct Event;
    class Writer;
    void Record(Event&& event);

    std::filesystem::path folder_;
    std::string sessionId_;
    std::int64_t nextSeq_ = 1;
    bool enabled_ = true;
    std::unique_ptr<Writer> writer_;
};

}  // namespace wl
