// Access to one of the packaged puzzle databases: deploys it to the player's data folder and runs the game's queries.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/allwords.h"
#include "core/dailychallengeword.h"
#include "core/levelwords.h"
#include "core/searchedwords.h"
#include "platform/storage/BackgroundQueue.h"
#include "platform/storage/SqlDatabase.h"

// One open connection to "<persistent data path>/<file name>". The packaged copy is written there when
// the file is missing or forceOverwrite is set; that refresh carries the player's columns (found words, bought
// letters, completed flags of tasks whose words are unchanged) over from the old copy. On opening, the file is
// checked (a quick integrity check, the records' tables and columns, every task row of the package, a dictionary
// that is not empty); a damaged one is set aside and recovered from the package with what it still yields of
// the player's columns and found-word history. Any other error (a full disk, a file that may not be read)
// leaves the file as it is and is reported to wl::StorageFaults; the service then stays closed. Made on any
// thread, then used from one at a time. Several services may be open on one file in the same run (the
// challenge flow's beside the game manager's); each waits briefly for a write of another.
class DataService {
public:
    DataService(const std::string& fileName, bool forceOverwrite);
    ~DataService();
    DataService(const DataService&) = delete;
    DataService& operator=(const DataService&) = delete;

    // False when the file could neither be deployed nor opened; every query then gives none.
    bool isOpen() const { return db_.has_value(); }
    const std::string& path() const { return path_; }
    // Whether the packaged copy was written in this constructor (first start, refresh or recovery).
    bool deployed() const { return deployed_; }
    // Whether the last look-up failed with an error (a lock, I/O, a closed service) rather than finding no row:
    // a none from a failed look-up says nothing about the word.
    bool lastLookUpFailed() const { return lookUpFailed_; }

    std::optional<levelwords> GetLevelAt(int levelNo);
    // levelNo moved into the range of the tasks the file holds (none when it holds none or is not open).
    std::optional<int> NearestLevelNo(int levelNo);
    std::optional<dailychallengeword> GetDailyChallengeAt(int id);
    // Exact, case-sensitive matches: callers pass the spelled word in lower case.
    std::optional<allwords> SearchFormDictionary(const std::string& word);
    std::optional<searchedwords> SearchFromAlreadyCompleted(const std::string& word);
    // Every task row, in levelno order (the portable save); none on an error.
    std::optional<std::vector<levelwords>> AllLevels();
    // The history of found words, in the order they were found; none on an error.
    std::optional<std::vector<searchedwords>> AllSearchedWords();
    // Puts the player's columns of every task (found words, bought letters, completed) and, on the dictionary,
    // the found-word history in place of what the file holds, in one transaction: tasks not given start
    // afresh. False (nothing changed) on an error.
    bool ReplacePlayerProgress(const std::vector<levelwords>& tasks);
    bool ReplaceSearchedWords(const std::vector<searchedwords>& found);
    // Writes every column into the row with the same levelno; the rows changed (0 on an error).
    int UpdateLevelWord(const levelwords& record);
    // Written in the background, so the swipe that found the word never waits for the disk; every other
    // call waits until the writes asked for before it are done, so a look-up always sees them.
    void AddToSearchedWords(const searchedwords& record);
    // Writes again what failed to reach the disk (the newest state of each task row, every found word); each
    // failure is reported to wl::SaveHealth, and the file counts as saved again once nothing is left. True then.
    bool RetryFailedWrites();

    // The temporary file a deployment writes before renaming it over the target.
    static std::string TempPathFor(const std::string& target) { return target + ".deploying"; }

    // What a damaged or replaced copy still yields of the player's columns.
    struct Salvage;

private:
    // Copies the packaged file over the target through a temporary file, writes what was salvaged into the
    // copy first, and sets the old file aside when asked; false (logged) when it fails.
    bool Deploy(const std::string& fileName, const Salvage* salvage, bool setAsideOld);
    // Opens and checks the target; a damaged one is recovered from the package once.
    void OpenChecked(const std::string& fileName);
    bool Ready(const char* what);
    // Writes are refused while the data folder has a fault.
    bool Writable(const char* what);

    // Reports a failed write of the file, in the player's words.
    void WriteFailed(const wl::SqlDatabase::Error& error);

    std::string path_;
    // Writes that failed, kept to be written again: task rows by levelno (main thread) and found words (written
    // on the queue's thread, so behind the mutex).
    std::map<int, levelwords> failedRows_;
    std::mutex failedMutex_;
    std::vector<searchedwords> failedWords_;
    bool deployed_ = false;
    bool lookUpFailed_ = false;
    std::optional<wl::SqlDatabase> db_;
    // Each table lives in one of the two files; a word look-up on the level file finds nothing.
    bool hasWords_ = false;
    // Declared after the connection: its thread finishes the queued writes before the connection closes.
    std::unique_ptr<wl::BackgroundQueue> writes_;
};
