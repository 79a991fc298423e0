// Reads a data folder's analytics files back: how often each design event was sent, and resource totals.
#pragma once

#include <compare>
#include <filesystem>
#include <map>
#include <string>

namespace wl {

// Lines that do not parse as an event (a line torn by a crash, a hand-edited one) are counted and skipped.
struct AnalyticsReport {
    struct ResourceKey {
        std::string currency;
        std::string flow;    // "source" or "sink"
        std::string itemId;  // where the resource came from or went
        auto operator<=>(const ResourceKey&) const = default;
    };

    std::map<std::string, long long> designCounts;
    std::map<ResourceKey, double> resourceTotals;
    long long events = 0;   // lines read as events, of every kind
    long long skipped = 0;  // lines that were not
    int files = 0;

    // Every events-YYYY-MM-DD.jsonl in dataDir/"analytics", oldest first; none (or no such folder) is empty.
    static AnalyticsReport Read(const std::filesystem::path& dataDir);
    // Reads one line into the report; false (and counted as skipped) when it is not an event.
    bool AddLine(const std::string& line);
    // The printed report: design events by name with their counts, then resource totals by currency and flow.
    std::string Text() const;
};

}  // namespace wl
