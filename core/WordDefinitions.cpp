// WordDefinitions: one bound, prepared query per look-up on a read-only connection to the packaged dictionary.
#include "core/WordDefinitions.h"

#include <cctype>
#include <memory>

#include "platform/engine/Application.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"

namespace {
std::unique_ptr<WordDefinitions> instance;
// Destroys the instance with its connection, so a reference from Instance() must not be kept
// across a reset.
wl::StaticReset resetDefinitions{[] { instance.reset(); }};
}  // namespace

WordDefinitions& WordDefinitions::Instance() {
    if (!instance) instance = std::make_unique<WordDefinitions>();
    return *instance;
}

void WordDefinitions::UseFile(const std::string& path) {
    // Nothing is opened here; the next Lookup() does that. Clearing failed_ gives the new file its
    // own attempt.
    db_.reset();
    failed_ = false;
    path_ = path;
}

bool WordDefinitions::Ready() {
    if (db_) return true;
    // A failed open is remembered, so later look-ups return empty at once without trying or
    // warning again.
    if (failed_) return false;
    if (path_.empty()) path_ = wl::Application::dataPath() + "/Dictionary.db";
    db_ = wl::SqlDatabase::OpenReadOnly(path_);
    if (!db_) {
        failed_ = true;
        wl::Debug::LogWarning("WordDefinitions: no meanings can be read from " + path_);
    }
    return db_.has_value();
}

std::vector<definitions> WordDefinitions::Lookup(const std::string& word) {
    std::vector<definitions> out;
    if (word.empty() || !Ready()) return out;
    std::string lower = word;
    // The table spells its words in lower case. The cast is needed because std::tolower is
    // undefined for negative char values.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The word is bound, not pasted into the text, so a quote in it cannot break the query. The
    // rowid order is what puts the most used part of speech first.
    db_->ForEach("SELECT pos, baseform, sense1, sense2 FROM definitions WHERE word = ? ORDER BY rowid", {lower},
                 [&](const wl::SqlRow& row) {
                     definitions d;
                     d.word = lower;
                     d.pos = row.GetText("pos");
                     d.baseform = row.GetText("baseform");
                     d.sense1 = row.GetText("sense1");
                     d.sense2 = row.GetText("sense2");
                     out.push_back(std::move(d));
                     return true;
                 });
    return out;
}
