// WordDefinitions: what a word means, read from the definitions table of the packaged dictionary.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/definitions.h"
#include "platform/storage/SqlDatabase.h"

// Main thread. The meanings are content, not progress, so they are read from the packaged "Dictionary.db"
// (never written) rather than the player's copy, which an older version deployed without them. The file is
// opened on the first look-up and kept for the run.
class WordDefinitions {
public:
    static WordDefinitions& Instance();

    // The meanings of word (any case), most used part of speech first; empty when the dictionary has none
    // (or cannot be read, which is logged once).
    std::vector<definitions> Lookup(const std::string& word);

    // Reads from this file instead (tests); closes what was open.
    void UseFile(const std::string& path);

private:
    bool Ready();
    std::string path_;
    std::optional<wl::SqlDatabase> db_;
    bool failed_ = false;
};
