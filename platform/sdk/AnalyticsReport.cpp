// The analytics report: a tolerant reader of the event files and its plain-text summary.
#include "platform/sdk/AnalyticsReport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/sdk/LocalAnalytics.h"

namespace fs = std::filesystem;

namespace wl {
namespace {

// Turns a folder of JSON-lines event files into counts and totals, then into text. Read picks the
// files by name, sorts them and feeds each non-empty line to AddLine, which either updates the
// maps and the event count or counts the line as skipped. Text only reads those results and relies
// on the order of the maps for its grouping.
bool IsEventFile(const fs::path& path) {
    const std::string name = path.filename().string();
    return name.size() == std::string("events-YYYY-MM-DD.jsonl").size() && name.rfind("events-", 0) == 0 &&
           path.extension() == ".jsonl";
}

std::string Amount(double value) {
    // Ten significant digits hide the rounding noise of summed doubles: 0.1 + 0.2 prints as "0.3".
    // Even the longest exponent form fits the buffer.
    char text[64];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

}  // namespace

AnalyticsReport AnalyticsReport::Read(const fs::path& dataDir) {
    AnalyticsReport report;
    std::vector<fs::path> paths;
    std::error_code ec;
    // The error_code overloads do not throw on a file system error: a missing folder sets ec and
    // ends the loop at once, and a failed step ends it with the paths found so far.
    for (fs::directory_iterator it(dataDir / LocalAnalytics::FolderName, ec), end; !ec && it != end; it.increment(ec))
        if (IsEventFile(it->path())) paths.push_back(it->path());
    std::sort(paths.begin(), paths.end());  // the dates in the names sort as text
    for (const fs::path& path : paths) {
        std::ifstream in(path, std::ios::binary);
        if (!in) continue;
        ++report.files;
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) report.AddLine(line);
    }
    return report;
}

bool AnalyticsReport::AddLine(const std::string& line) {
    // With exceptions off, bad JSON gives a discarded value, which is not an object and so falls
    // into the skip below.
    const auto j = nlohmann::json::parse(line, nullptr, false);
    // Returns null for a key that is absent or not a string; the pointer looks into j, so it lives
    // only as long as this call.
    auto text = [&](const char* key) -> const std::string* {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
    };
    const std::string* kind = j.is_object() ? text("kind") : nullptr;
    if (!kind) {
        ++skipped;
        return false;
    }
    if (*kind == "design") {
        const std::string* name = text("name");
        if (!name) {
            ++skipped;
            return false;
        }
        ++designCounts[*name];
    } else if (*kind == "resource") {
        const std::string *currency = text("currency"), *flow = text("flow"), *itemId = text("itemId");
        auto amount = j.find("amount");
        if (!currency || !flow || !itemId || amount == j.end() || !amount->is_number()) {
            ++skipped;
            return false;
        }
        // A new key starts at zero. Source and sink are separate keys, so amounts are added up per
        // flow and never netted.
        resourceTotals[{*currency, *flow, *itemId}] += amount->get<double>();
    }
    // Other kinds, such as business, get here too: they count as events but add to no map.
    ++events;
    return true;
}

std::string AnalyticsReport::Text() const {
    std::string out = std::to_string(events) + " events in " + std::to_string(files) + " files";
    if (skipped > 0) out += " (" + std::to_string(skipped) + " unreadable lines skipped)";
    out += "\n\nDesign events:\n";
    if (designCounts.empty()) out += "  none\n";
    for (const auto& [name, count] : designCounts) {
        char row[32];
        // Only the number goes through the fixed buffer; the name is appended after it, so its
        // length does not matter.
        std::snprintf(row, sizeof row, "%10lld  ", count);
        out += row + name + "\n";
    }
    out += "\nResources:\n";
    if (resourceTotals.empty()) out += "  none\n";
    // By currency, then flow; each flow's total follows its sources.
    for (auto it = resourceTotals.begin(); it != resourceTotals.end();) {
        // These references stay valid while the iterator moves on, since map nodes stay in place.
        const std::string& currency = it->first.currency;
        const std::string& flow = it->first.flow;
        double total = 0;
        out += "  " + currency + " " + flow + ":\n";
        // Advances the outer loop's iterator, which is why that loop has no step of its own. Keys
        // sort by currency, flow, then item, so each group is contiguous.
        for (; it != resourceTotals.end() && it->first.currency == currency && it->first.flow == flow; ++it) {
            char row[48];
            std::snprintf(row, sizeof row, "%12s  ", Amount(it->second).c_str());
            out += "  " + std::string(row) + it->first.itemId + "\n";
            total += it->second;
        }
        char row[48];
        std::snprintf(row, sizeof row, "%12s  ", Amount(total).c_str());
        out += "  " + std::string(row) + "(total)\n";
    }
    return out;
}

}  // namespace wl
