// PortableSave: the player's whole game in one versioned JSON file, to take to another machine and back.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class DataService;

// The file holds the settings store and the engine's preference store entry by entry (progress, settings, the
// challenge's state and its timers), the found words and bought letters of every career task that has any, and
// the history of found words. An import reads and checks the whole file first (its format and version, every
// value's type and range, every word against the databases); only when nothing is wrong does it keep the current
// state as a backup in the "Saves" folder and put the file's state in place. Main thread, with both databases
// open.
class PortableSave {
public:
    static constexpr const char* kFormat = "wordloom-save";
    static constexpr int kVersion = 1;

    struct Result {
        bool ok = false;
        std::string message;                // one line for the player
        std::vector<std::string> problems;  // every fault of a refused file, each naming its place
        std::string backup;                 // the state kept before an import
    };

    // The data folder's "Saves" folder (made when missing), where the settings panel exports and imports.
    static std::filesystem::path SavesFolder();
    // The file the settings panel writes and reads there.
    static std::filesystem::path PanelFile();

    static Result Export(const std::filesystem::path& file, DataService& words, DataService& dictionary);
    static Result Import(const std::filesystem::path& file, DataService& words, DataService& dictionary);
};
