// Deployment of the packaged databases and the game's bound queries on them.
#include "core/DataService.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/base/Debug.h"

namespace fs = std::filesystem;

namespace {

// Writes all bytes and syncs them, so the rename that follows never publishes a half-written file.
bool WriteSynced(const std::string& path, const std::vector<char>& bytes, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) error = std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    return ok;
}

void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

DataService::DataService(const std::string& fileName, bool forceOverwrite) {
    const std::string& folder = wl::Application::persistentDataPath();
    path_ = folder + "/" + fileName;

    std::error_code ec;
    // A copy cut short by a crash leaves only its temporary file behind; it is never opened.
    fs::remove(TempPathFor(path_), ec);

    bool exists = fs::exists(path_, ec);
    if (!exists || forceOverwrite) {
        wl::Debug::Log("Database not in Persistent path");
        if (Deploy(fileName)) {
            wl::Debug::Log("Database written");
        } else if (!exists) {
            wl::Debug::LogError("DataService: " + fileName + " is not available; the game cannot read its puzzles");
            return;
        }
        // else: the copy already there is kept and opened as it is.
    }
    bool inUse = false;
    db_ = wl::SqlDatabase::Open(path_, &inUse);
    if (!db_ && inUse) {
        // Another copy of the game holds the file: it is sound, and setting it aside would lose what that copy writes.
        wl::Debug::LogError("DataService: " + path_ + " is in use by another copy of the game");
        return;
    }
    if (!db_ && fs::exists(path_, ec)) {
        // A damaged copy would leave the game without puzzles for good: keep it aside and deploy again.
        fs::path aside = fs::path(path_).concat(".corrupt");
        fs::rename(path_, aside, ec);
        wl::Debug::LogWarning("DataService: " + path_ + " could not be opened; kept it as " + aside.string() +
                              " and deploying the packaged copy again");
        if (!ec && Deploy(fileName)) {
            wl::Debug::Log("Database written");
            db_ = wl::SqlDatabase::Open(path_);
        }
    }
    if (!db_) {
        wl::Debug::LogError("DataService: could not open " + path_);
        return;
    }
    // One connection owns the file: no lock is taken and released around every look-up and write, and
    // set before the first access, the write-ahead log keeps its index in memory rather than in a shared file.
    db_->Query("PRAGMA locking_mode=EXCLUSIVE");
    // Every found word and bought letter is written at once; a write-ahead log with normal syncing
    // keeps those writes cheap and the file whole after a crash (the newest write may be lost).
    db_->Query("PRAGMA journal_mode=WAL");
    db_->Execute("PRAGMA synchronous=NORMAL");
    hasWords_ =
        db_->QueryFirst("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'allwords'").has_value();
}

DataService::~DataService() = default;

bool DataService::Deploy(const std::string& fileName) {
    std::string source = wl::Application::dataPath() + "/" + fileName;
    std::ifstream in(source, std::ios::binary);
    std::vector<char> bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty or unreadable package would replace a good database with nothing.
    if (!in.is_open() || in.bad() || bytes.empty()) {
        wl::Debug::LogError("DataService: cannot read the packaged database " + source);
        return false;
    }

    std::string temp = TempPathFor(path_);
    std::string error;
    std::error_code ec;
    if (!WriteSynced(temp, bytes, error)) {
        wl::Debug::LogError("DataService: cannot write " + temp + ": " + error);
        fs::remove(temp, ec);
        return false;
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
    if (!Ready("SearchFormDictionary") || !hasWords_) return std::nullopt;
    auto row = db_->QueryFirst("SELECT id, word, wlen, isrewarded FROM allwords WHERE word = ? LIMIT 1", {word});
    if (!row) return std::nullopt;
    allwords r;
    r.id = row->GetInt("id");
    r.word = row->GetText("word");
    r.wlen = row->GetInt("wlen");
    r.isrewarded = row->GetBool("isrewarded");
    return r;
}

std::optional<searchedwords> DataService::SearchFromAlreadyCompleted(const std::string& word) {
    if (!Ready("SearchFromAlreadyCompleted") || !hasWords_) return std::nullopt;
    auto row = db_->QueryFirst("SELECT id, word FROM searchedwords WHERE word = ? LIMIT 1", {word});
    if (!row) return std::nullopt;
    searchedwords r;
    r.id = row->GetInt("id");
    r.word = row->GetText("word");
    return r;
}

int DataService::UpdateLevelWord(const levelwords& record) {
    if (!Ready("UpdateLevelWord")) return 0;
    auto changed = db_->Execute(
        "UPDATE levelwords SET letters = ?, words = ?, answer = ?, wordcompleted = ?, isCompleted = ? WHERE levelno = ?",
        {record.letters, record.words, record.answer, record.wordcompleted, record.isCompleted, record.levelno});
    return changed.value_or(0);
}

void DataService::AddToSearchedWords(const searchedwords& record) {
    if (!db_) {
        Ready("AddToSearchedWords");
        return;
    }
    if (!writes_) writes_ = std::make_unique<wl::BackgroundQueue>();
    // A failed insert is logged by the connection, from the queue's thread.
    writes_->Post([this, record] {
        db_->Execute("INSERT INTO searchedwords (id, word) VALUES (?, ?)", {record.id, record.word});
    });
}
