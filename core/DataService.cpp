// Deployment of the packaged databases and the game's bound queries on them.
#include "core/DataService.h"

#include <fcntl.h>
#include <unistd.h>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/base/Debug.h"
#include "platform/storage/SaveHealth.h"
#include "platform/storage/SetAside.h"
#include "platform/storage/StorageFaults.h"

namespace fs = std::filesystem;

namespace {

// Copies the package into a new file at `path` a piece at a time (never the whole file in memory) and
// syncs it, so the rename that follows never publishes a half-written file: 0, the errno of the failed
// write, or kUnreadable when the package stops reading part way.
constexpr int kUnreadable = -1;
int CopySynced(std::istream& in, const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    std::vector<char> piece(size_t(64) << 10);
    while (in) {
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        const std::size_t got = static_cast<std::size_t>(in.gcount());
        for (std::size_t done = 0; done < got;) {
            ssize_t n = ::write(fd, piece.data() + done, got - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                int error = errno;
                ::close(fd);
                return error;
            }
            done += static_cast<std::size_t>(n);
        }
    }
    if (in.bad()) {
        ::close(fd);
        return kUnreadable;
    }
    int error = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void ReportFault(const std::string& path, int systemError, int sqliteCode, const std::string& detail) {
    using Kind = wl::StorageFaults::Kind;
    Kind kind = sqliteCode == SQLITE_FULL ? Kind::DiskFull
                : sqliteCode == SQLITE_PERM || sqliteCode == SQLITE_READONLY || sqliteCode == SQLITE_AUTH
                    ? Kind::NoAccess
                    : Kind::IoError;
    if (auto fromErrno = wl::StorageFaults::FromErrno(systemError)) kind = *fromErrno;
    wl::StorageFaults::Report(kind, path, detail);
}

void ReportFault(const std::string& path, const wl::SqlDatabase::Error& error) {
    ReportFault(path, error.systemError, error.code, error.message);
}

// The tables and columns the game's records read and write, per file.
struct Table {
    const char* name;
    std::vector<const char*> columns;
};

const std::vector<Table>& RecordsOf(const std::string& fileName) {
    static const std::vector<Table> levels = {
        {"levelwords", {"levelno", "letters", "words", "answer", "wordcompleted", "isCompleted"}},
        {"dailychallengeword", {"id", "word", "arrangement", "answer", "hint", "wordcompleted", "Letters"}},
    };
    static const std::vector<Table> dictionary = {
        {"allwords", {"id", "word", "wlen", "isrewarded"}},
        {"searchedwords", {"id", "word"}},
    };
    static const std::vector<Table> none;
    if (fileName == "WordLevel.db") return levels;
    if (fileName == "Dictionary.db") return dictionary;
    return none;
}

// Rows of the puzzle content (never written by the game), to compare with the package's.
std::optional<std::int64_t> ContentRows(wl::SqlDatabase& db, const std::string& fileName, int table) {
    std::optional<wl::SqlRow> row;
    if (fileName == "WordLevel.db")
        row = table == 0 ? db.QueryFirst("SELECT count(*) AS n FROM levelwords")
                         : db.QueryFirst("SELECT count(*) AS n FROM dailychallengeword");
    else if (fileName == "Dictionary.db" && table == 0)
        row = db.QueryFirst("SELECT count(*) AS n FROM allwords");
    else
        return 0;
    if (!row) return std::nullopt;
    return row->GetInt64("n");
}

enum class Health { Sound, Damaged, Fault };

// Whether an error met while checking or salvaging is damage of the file or a fault around it.
Health HealthOf(const wl::SqlDatabase::Error& error) {
    using F = wl::SqlDatabase::Failure;
    return error.failure == F::Folder || error.failure == F::InUse ? Health::Fault : Health::Damaged;
}

// What the game relies on: a quick integrity check, the records' tables and columns, every task row of the
// package and a dictionary that is not empty.
Health Check(wl::SqlDatabase& db, const std::string& fileName, const std::string& packagePath,
             wl::SqlDatabase::Error& error, std::string& why) {
    auto check = db.Query("PRAGMA quick_check");
    if (!check) {
        error = db.LastFailure();
        why = "its integrity check failed: " + error.message;
        return HealthOf(error);
    }
    if (check->size() != 1 || (*check)[0].GetText("quick_check") != "ok") {
        why = "its integrity check found damage: " + (check->empty() ? std::string() : (*check)[0].GetText("quick_check"));
        return Health::Damaged;
    }
    for (const Table& table : RecordsOf(fileName)) {
        auto columns = db.Query("SELECT name FROM pragma_table_info(?)", {std::string(table.name)});
        if (!columns) {
            error = db.LastFailure();
            why = "its table " + std::string(table.name) + " cannot be read: " + error.message;
            return HealthOf(error);
        }
        for (const char* column : table.columns) {
            bool found = std::any_of(columns->begin(), columns->end(),
                                     [&](const wl::SqlRow& r) { return r.GetText("name") == column; });
            if (!found) {
                why = columns->empty() ? "it has no table " + std::string(table.name)
                                       : "its table " + std::string(table.name) + " has no column " + column;
                return Health::Damaged;
            }
        }
    }
    if (RecordsOf(fileName).empty()) return Health::Sound;
    std::optional<wl::SqlDatabase> package = wl::SqlDatabase::OpenReadOnly(packagePath);
    if (!package) return Health::Sound;  // nothing to compare with; the package's own trouble shows on a deploy
    for (int table = 0; table < 2; ++table) {
        auto want = ContentRows(*package, fileName, table);
        auto have = ContentRows(db, fileName, table);
        if (!have) {
            error = db.LastFailure();
            why = "its rows cannot be counted: " + error.message;
            return HealthOf(error);
        }
        // The dictionary is never refreshed, so a later package may hold more words: only an empty one is short.
        const bool shortOfRows = fileName == "Dictionary.db" ? *have == 0 && want && *want > 0 : want && *have < *want;
        if (shortOfRows) {
            why = "it has " + std::to_string(*have) + " rows of content where the package has " + std::to_string(*want);
            return Health::Damaged;
        }
    }
    return Health::Sound;
}

}  // namespace

// The player's columns of a copy about to be replaced: per task the words they belong to and what was
// read of each column, and the found-word history.
struct DataService::Salvage {
    struct Task {
        std::string words;
        std::optional<std::string> answer, wordcompleted;
        std::optional<bool> isCompleted;
    };
    std::map<std::int64_t, Task> tasks;
    std::vector<searchedwords> found;
    bool complete = true;  // every column was read in full
    std::optional<wl::SqlDatabase::Error> fault;  // the old copy could not be read for a reason other than damage

    static Salvage From(const std::string& path, const std::string& fileName) {
        Salvage s;
        wl::SqlDatabase::Error error;
        auto old = wl::SqlDatabase::OpenReadOnly(path, &error);
        if (!old) {
            s.complete = false;
            if (HealthOf(error) == Health::Fault) s.fault = error;
            return s;
        }
        auto note = [&](bool ok) {
            if (ok) return;
            s.complete = false;
            if (HealthOf(old->LastFailure()) == Health::Fault && !s.fault) s.fault = old->LastFailure();
        };
        if (fileName == "WordLevel.db") {
            note(old->ForEach("SELECT levelno, words, answer FROM levelwords", {}, [&](const wl::SqlRow& r) {
                Task& t = s.tasks[r.GetInt64("levelno")];
                t.words = r.GetText("words");
                t.answer = r.GetText("answer");
                return true;
            }));
            note(old->ForEach("SELECT levelno, words, wordcompleted FROM levelwords", {}, [&](const wl::SqlRow& r) {
                Task& t = s.tasks[r.GetInt64("levelno")];
                t.words = r.GetText("words");
                t.wordcompleted = r.GetText("wordcompleted");
                return true;
            }));
            note(old->ForEach("SELECT levelno, words, isCompleted FROM levelwords", {}, [&](const wl::SqlRow& r) {
                Task& t = s.tasks[r.GetInt64("levelno")];
                t.words = r.GetText("words");
                t.isCompleted = r.GetBool("isCompleted");
                return true;
            }));
        } else if (fileName == "Dictionary.db") {
            note(old->ForEach("SELECT id, word FROM searchedwords", {}, [&](const wl::SqlRow& r) {
                s.found.push_back(searchedwords{r.GetInt("id"), r.GetText("word")});
                return true;
            }));
        }
        return s;
    }

    // Into the fresh copy: a task's columns only where its words are still the same words.
    bool Into(wl::SqlDatabase& db) const {
        return db.Transaction([&] {
            for (const auto& [levelno, t] : tasks) {
                if (t.answer && !db.Execute("UPDATE levelwords SET answer = ? WHERE levelno = ? AND words = ?",
                                            {*t.answer, levelno, t.words}))
                    return false;
                if (t.wordcompleted &&
                    !db.Execute("UPDATE levelwords SET wordcompleted = ? WHERE levelno = ? AND words = ?",
                                {*t.wordcompleted, levelno, t.words}))
                    return false;
                if (t.isCompleted && !db.Execute("UPDATE levelwords SET isCompleted = ? WHERE levelno = ? AND words = ?",
                                                 {*t.isCompleted, levelno, t.words}))
                    return false;
            }
            if (!found.empty()) {
                // The history only grows: the old copy's rows include whatever the package shipped.
                if (!db.Execute("DELETE FROM searchedwords")) return false;
                for (const searchedwords& w : found)
                    if (!db.Execute("INSERT INTO searchedwords (id, word) VALUES (?, ?)", {w.id, w.word})) return false;
            }
            return true;
        });
    }
};

DataService::DataService(const std::string& fileName, bool forceOverwrite) {
    const std::string& folder = wl::Application::persistentDataPath();
    path_ = folder + "/" + fileName;

    std::error_code ec;
    // A copy cut short by a crash leaves only its temporary file behind; it is never opened.
    fs::remove(TempPathFor(path_), ec);

    bool exists = fs::exists(fs::symlink_status(path_, ec));
    if (!exists) {
        wl::Debug::Log("Database not in Persistent path");
        if (!Deploy(fileName, nullptr, false)) {
            wl::Debug::LogError("DataService: " + fileName + " is not available; the game cannot read its puzzles");
            return;
        }
        wl::Debug::Log("Database written");
    } else if (forceOverwrite && wl::StorageFaults::Any()) {
        // Nothing is written over the player's files while the data folder has a fault; a later start refreshes.
        wl::Debug::LogWarning("DataService: " + path_ + " is not refreshed while the data folder has a fault");
    } else if (forceOverwrite) {
        // A new version's puzzles, with the player's progress of the old copy carried over.
        wl::Debug::Log("Database not in Persistent path");
        Salvage salvage = Salvage::From(path_, fileName);
        if (salvage.fault) {
            ReportFault(path_, *salvage.fault);
            return;
        }
        if (!salvage.complete) {
            // Damaged: the check below recovers it from the package, which refreshes it as well.
            wl::Debug::LogWarning("DataService: " + path_ + " could not be read in full before its refresh");
        } else if (Deploy(fileName, &salvage, false)) {
            wl::Debug::Log("Database written");
        } else if (wl::StorageFaults::Any()) {
            return;  // the refresh met a full disk: the old copy stays as it is, unopened
        }
        // else: the copy already there is kept and opened as it is.
    }
    OpenChecked(fileName);
}

void DataService::OpenChecked(const std::string& fileName) {
    const std::string package = wl::Application::dataPath() + "/" + fileName;
    for (int attempt = 0; attempt < 2; ++attempt) {
        wl::SqlDatabase::Error error;
        std::string why;
        db_ = wl::SqlDatabase::Open(path_, &error);
        Health health = Health::Sound;
        if (!db_) {
            health = error.failure == wl::SqlDatabase::Failure::Damaged ? Health::Damaged : Health::Fault;
            why = error.message;
        } else {
            health = Check(*db_, fileName, package, error, why);
        }
        if (health == Health::Fault && error.failure == wl::SqlDatabase::Failure::InUse) {
            // Another connection holds the file for longer than a write takes: it is sound, and setting it
            // aside would lose what that connection writes.
            db_.reset();
            wl::Debug::LogError("DataService: " + path_ + " is held by another connection");
            return;
        }
        if (health == Health::Fault) {
            db_.reset();
            ReportFault(path_, error);
            return;
        }
        if (health == Health::Sound) break;
        db_.reset();
        if (attempt == 1) {
            wl::Debug::LogError("DataService: the packaged " + fileName + " fails its own check: " + why);
            return;
        }
        // A damaged copy would leave the game without puzzles for good: keep it aside and deploy again, with
        // whatever it still yields of the player's progress.
        wl::Debug::LogWarning("DataService: " + path_ + " is damaged (" + why +
                              "); setting it aside and deploying the packaged copy again");
        Salvage salvage = Salvage::From(path_, fileName);
        if (salvage.fault) {
            ReportFault(path_, *salvage.fault);
            return;
        }
        wl::Debug::Log("Database not in Persistent path");
        if (!Deploy(fileName, &salvage, true)) return;
        wl::Debug::Log("Database written");
    }
    // The challenge flow opens a second connection beside the game manager's, so the file keeps normal
    // locking (the data folder's lock keeps a second copy of the game out); a connection that meets the other
    // one writing waits for it rather than failing.
    db_->Query("PRAGMA busy_timeout=2000");
    // Every found word and bought letter is written at once; a write-ahead log with normal syncing
    // keeps those writes cheap and the file whole after a crash (the newest write may be lost).
    db_->Query("PRAGMA journal_mode=WAL");
    db_->Execute("PRAGMA synchronous=NORMAL");
    hasWords_ =
        db_->QueryFirst("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'allwords'").has_value();
}

DataService::~DataService() = default;

bool DataService::Deploy(const std::string& fileName, const Salvage* salvage, bool setAsideOld) {
    std::string source = wl::Application::dataPath() + "/" + fileName;
    std::ifstream in(source, std::ios::binary);
    // An empty or unreadable package would replace a good database with nothing.
    if (!in.is_open() || in.peek() == std::ifstream::traits_type::eof()) {
        wl::Debug::LogError("DataService: cannot read the packaged database " + source);
        return false;
    }

    std::string temp = TempPathFor(path_);
    std::error_code ec;
    if (int error = CopySynced(in, temp)) {
        fs::remove(temp, ec);
        if (error == kUnreadable) {
            wl::Debug::LogError("DataService: cannot read the packaged database " + source);
            return false;
        }
        wl::Debug::LogError("DataService: cannot write " + temp + ": " + std::strerror(error));
        if (auto kind = wl::StorageFaults::FromErrno(error)) wl::StorageFaults::Report(*kind, path_, std::strerror(error));
        return false;
    }
    if (salvage) {
        bool carried = false;
        {
            wl::SqlDatabase::Error error;
            if (auto copy = wl::SqlDatabase::Open(temp, &error)) {
                carried = salvage->Into(*copy);
                if (!carried) error = copy->LastFailure();
            }
            if (!carried && HealthOf(error) == Health::Fault) ReportFault(path_, error);
        }
        if (!carried) {
            fs::remove(temp, ec);
            fs::remove(temp + "-journal", ec);
            wl::Debug::LogError("DataService: cannot carry the player's progress into the new copy of " + path_);
            return false;
        }
    }
    if (setAsideOld) {
        std::string error;
        fs::path aside = wl::SetAside(path_, error);
        if (aside.empty()) {
            fs::remove(temp, ec);
            wl::Debug::LogError("DataService: cannot set " + path_ + " aside: " + error);
            return false;
        }
        wl::Debug::LogWarning("DataService: kept the damaged copy as " + aside.string());
    }
    // A journal left by the old file would be played back into the new one and corrupt it.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) fs::remove(path_ + suffix, ec);
    fs::rename(temp, path_, ec);
    if (ec) {
        wl::Debug::LogError("DataService: cannot replace " + path_ + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    SyncFolder(wl::Application::persistentDataPath());
    deployed_ = true;
    return true;
}

bool DataService::Ready(const char* what) {
    if (writes_) writes_->Drain();  // the connection is used by one thread at a time
    if (db_) return true;
    wl::Debug::LogError(std::string("DataService: ") + what + " on " + path_ + ", which is not open");
    return false;
}

std::optional<levelwords> DataService::GetLevelAt(int levelNo) {
    if (!Ready("GetLevelAt")) return std::nullopt;
    auto row = db_->QueryFirst(
        "SELECT levelno, letters, words, answer, wordcompleted, isCompleted FROM levelwords WHERE levelno = ? LIMIT 1",
        {levelNo});
    if (!row) return std::nullopt;
    levelwords r;
    r.levelno = row->GetInt("levelno");
    r.letters = row->GetText("letters");
    r.words = row->GetText("words");
    r.answer = row->GetText("answer");
    r.wordcompleted = row->GetText("wordcompleted");
    r.isCompleted = row->GetBool("isCompleted");
    return r;
}

std::optional<std::vector<levelwords>> DataService::AllLevels() {
    if (!Ready("AllLevels")) return std::nullopt;
    std::vector<levelwords> out;
    bool ok = db_->ForEach(
        "SELECT levelno, letters, words, answer, wordcompleted, isCompleted FROM levelwords ORDER BY levelno", {},
        [&](const wl::SqlRow& row) {
            levelwords r;
            r.levelno = row.GetInt("levelno");
            r.letters = row.GetText("letters");
            r.words = row.GetText("words");
            r.answer = row.GetText("answer");
            r.wordcompleted = row.GetText("wordcompleted");
            r.isCompleted = row.GetBool("isCompleted");
            out.push_back(std::move(r));
            return true;
        });
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::vector<searchedwords>> DataService::AllSearchedWords() {
    if (!Ready("AllSearchedWords")) return std::nullopt;
    if (!hasWords_) return std::vector<searchedwords>{};
    std::vector<searchedwords> out;
    bool ok = db_->ForEach("SELECT id, word FROM searchedwords ORDER BY rowid", {}, [&](const wl::SqlRow& row) {
        out.push_back(searchedwords{row.GetInt("id"), row.GetText("word")});
        return true;
    });
    if (!ok) return std::nullopt;
    return out;
}

bool DataService::ReplacePlayerProgress(const std::vector<levelwords>& tasks) {
    if (!Ready("ReplacePlayerProgress") || !Writable("ReplacePlayerProgress")) return false;
    const bool ok = db_->Transaction([&] {
        if (!db_->Execute("UPDATE levelwords SET answer = '', wordcompleted = '', isCompleted = 0")) return false;
        for (const levelwords& t : tasks)
            if (!db_->Execute("UPDATE levelwords SET answer = ?, wordcompleted = ?, isCompleted = ? WHERE levelno = ?",
                              {t.answer, t.wordcompleted, t.isCompleted, t.levelno}))
                return false;
        return true;
    });
    if (!ok) WriteFailed(db_->LastFailure());
    return ok;
}

bool DataService::ReplaceSearchedWords(const std::vector<searchedwords>& found) {
    if (!Ready("ReplaceSearchedWords") || !Writable("ReplaceSearchedWords")) return false;
    if (!hasWords_) return found.empty();
    const bool ok = db_->Transaction([&] {
        if (!db_->Execute("DELETE FROM searchedwords")) return false;
        for (const searchedwords& w : found)
            if (!db_->Execute("INSERT INTO searchedwords (id, word) VALUES (?, ?)", {w.id, w.word})) return false;
        return true;
    });
    if (!ok) WriteFailed(db_->LastFailure());
    return ok;
}

std::optional<int> DataService::NearestLevelNo(int levelNo) {
    if (!Ready("NearestLevelNo")) return std::nullopt;
    auto row = db_->QueryFirst("SELECT MIN(levelno) AS first, MAX(levelno) AS last FROM levelwords");
    if (!row || row->IsNull("first")) return std::nullopt;
    return std::clamp(levelNo, row->GetInt("first"), row->GetInt("last"));
}

std::optional<dailychallengeword> DataService::GetDailyChallengeAt(int id) {
    if (!Ready("GetDailyChallengeAt")) return std::nullopt;
    auto row = db_->QueryFirst(
        "SELECT id, word, arrangement, answer, hint, wordcompleted, Letters FROM dailychallengeword WHERE id = ? "
        "LIMIT 1",
        {id});
    if (!row) return std::nullopt;
    dailychallengeword r;
    r.id = row->GetInt("id");
    r.word = row->GetText("word");
    r.arrangement = row->GetText("arrangement");
    r.answer = row->GetText("answer");
    r.hint = row->GetText("hint");
    r.wordcompleted = row->GetText("wordcompleted");
    r.Letters = row->GetText("Letters");
    return r;
}

std::optional<allwords> DataService::SearchFormDictionary(const std::string& word) {
    lookUpFailed_ = true;
    if (!Ready("SearchFormDictionary")) return std::nullopt;
    lookUpFailed_ = false;
    if (!hasWords_) return std::nullopt;
    auto row = db_->QueryFirst("SELECT id, word, wlen, isrewarded FROM allwords WHERE word = ? LIMIT 1", {word});
    lookUpFailed_ = !row && !db_->LastError().empty();
    if (!row) return std::nullopt;
    allwords r;
    r.id = row->GetInt("id");
    r.word = row->GetText("word");
    r.wlen = row->GetInt("wlen");
    r.isrewarded = row->GetBool("isrewarded");
    return r;
}

std::optional<searchedwords> DataService::SearchFromAlreadyCompleted(const std::string& word) {
    lookUpFailed_ = true;
    if (!Ready("SearchFromAlreadyCompleted")) return std::nullopt;
    lookUpFailed_ = false;
    if (!hasWords_) return std::nullopt;
    auto row = db_->QueryFirst("SELECT id, word FROM searchedwords WHERE word = ? LIMIT 1", {word});
    lookUpFailed_ = !row && !db_->LastError().empty();
    if (!row) return std::nullopt;
    searchedwords r;
    r.id = row->GetInt("id");
    r.word = row->GetText("word");
    return r;
}

bool DataService::Writable(const char* what) {
    if (!wl::StorageFaults::Any()) return true;
    wl::Debug::LogWarning(std::string("DataService: ") + what + " on " + path_ +
                          " not written: the data folder has a fault in this run");
    return false;
}

void DataService::WriteFailed(const wl::SqlDatabase::Error& error) {
    std::string reason;
    if (error.code == SQLITE_FULL) reason = "the disk is full";
    else if (error.systemError != 0) reason = wl::SaveHealth::ReasonForErrno(error.systemError);
    else if (error.code == SQLITE_READONLY || error.code == SQLITE_PERM) reason = "its files are read-only";
    else reason = "the disk reports \"" + error.message + "\"";
    wl::SaveHealth::Failed(path_, reason);
}

int DataService::UpdateLevelWord(const levelwords& record) {
    if (!Ready("UpdateLevelWord") || !Writable("UpdateLevelWord")) return 0;
    auto changed = db_->Execute(
        "UPDATE levelwords SET letters = ?, words = ?, answer = ?, wordcompleted = ?, isCompleted = ? WHERE levelno = ?",
        {record.letters, record.words, record.answer, record.wordcompleted, record.isCompleted, record.levelno});
    if (!changed) {
        // Kept, so the row is written again by the next try.
        failedRows_[record.levelno] = record;
        WriteFailed(db_->LastFailure());
        return 0;
    }
    failedRows_.erase(record.levelno);  // this write holds the row's newest state
    return *changed;
}

bool DataService::RetryFailedWrites() {
    if (!db_) return true;
    if (writes_) writes_->Drain();
    std::vector<searchedwords> words;
    {
        std::lock_guard lock(failedMutex_);
        words.swap(failedWords_);
    }
    if (failedRows_.empty() && words.empty()) return true;
    if (!Writable("RetryFailedWrites")) {
        std::lock_guard lock(failedMutex_);
        failedWords_.insert(failedWords_.begin(), words.begin(), words.end());
        return false;
    }
    std::map<int, levelwords> rows;
    rows.swap(failedRows_);
    for (const auto& [levelno, record] : rows) UpdateLevelWord(record);
    for (const searchedwords& w : words) {
        if (!db_->Execute("INSERT OR IGNORE INTO searchedwords (id, word) VALUES (?, ?)", {w.id, w.word})) {
            std::lock_guard lock(failedMutex_);
            failedWords_.push_back(w);
            WriteFailed(db_->LastFailure());
        }
    }
    std::lock_guard lock(failedMutex_);
    if (!failedRows_.empty() || !failedWords_.empty()) return false;
    wl::SaveHealth::Succeeded(path_);
    return true;
}

void DataService::AddToSearchedWords(const searchedwords& record) {
    if (!db_) {
        Ready("AddToSearchedWords");
        return;
    }
    if (!Writable("AddToSearchedWords")) return;
    if (!writes_) writes_ = std::make_unique<wl::BackgroundQueue>();
    // A failed insert is logged by the connection, from the queue's thread, and kept to be written again.
    writes_->Post([this, record] {
        if (db_->Execute("INSERT INTO searchedwords (id, word) VALUES (?, ?)", {record.id, record.word})) return;
        std::lock_guard lock(failedMutex_);
        failedWords_.push_back(record);
        WriteFailed(db_->LastFailure());
    });
}
