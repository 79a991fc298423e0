// The JSON-lines analytics writer: stamping on the main thread, formatting, appending and retention on its own.
#include "platform/sdk/LocalAnalytics.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>
#include <vector>

#include "platform/engine/base/Clock.h"
#include "platform/engine/base/Debug.h"

namespace fs = std::filesystem;

namespace wl {

// Turns gameplay events into JSON lines, appended to one file per day. The event methods fill an
// Event, Record stamps it with a number and a time, and the writer's Push queues it under a mutex.
// A background thread swaps the queue out in batches, formats the lines and appends them, removing
// old files to stay within the age and size limits. Build labels travel through the same queue, so
// a label applies to the events queued after it. Flush blocks until the thread has dealt with what
// was queued before the call, and destruction drains the queue first.
struct LocalAnalytics::Event {
    enum class Kind : std::uint8_t { Build, Design, Resource, Business, Progression };
    Kind kind = Kind::Design;
    int code = 0;  // the resource flow or the progression status
    double amount = 0;
    std::int64_t seq = 0;
    DateTime time;
    std::array<std::string, 6> text;  // the kind's text fields, in the order they are written
};

namespace {

// A batch is written at least this often, and at once when this many events wait.
constexpr auto kBatchInterval = std::chrono::milliseconds(200);
constexpr std::size_t kBatchSize = 512;
// Events beyond this many waiting (the disk stalled) are dropped rather than held.
constexpr std::size_t kMaxQueued = 100'000;

// MakeRoom relies on these names sorting by date: the prefix is constant and the date is
// zero-padded, year first.
constexpr const char* kFilePrefix = "events-";
constexpr const char* kFileSuffix = ".jsonl";

// Mixes two random draws with the clock, so ids still differ between runs where random_device
// repeats its sequence. The result is 16 hex digits; the buffer's 17th char is the terminator.
std::string NewSessionId() {
    std::random_device device;
    std::uint64_t bits = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    bits ^= static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
    return text;
}

const char* StatusName(int status) {
    switch (static_cast<AnalyticsProgression>(status)) {
        case AnalyticsProgression::Start: return "Start";
        case AnalyticsProgression::Complete: return "Complete";
        case AnalyticsProgression::Fail: return "Fail";
        default: return "Undefined";
    }
}

// The day number of "events-YYYY-MM-DD.jsonl", or -1 for any other name.
std::int64_t DayOfFile(const std::string& name) {
    const std::size_t prefix = std::strlen(kFilePrefix), suffix = std::strlen(kFileSuffix);
    // The length must be exact: 7 for the prefix, 10 for the date and 6 for the suffix make 23
    // characters.
    if (name.size() != prefix + 10 + suffix || name.compare(0, prefix, kFilePrefix) != 0 ||
        name.compare(prefix + 10, suffix, kFileSuffix) != 0)
        return -1;
    int y = 0, m = 0, d = 0;
    char tail = 0;
    // The %c must land on the suffix's dot, so a date field with stray characters after the day is
    // refused even though its length fits.
    if (std::sscanf(name.c_str() + prefix, "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 4 || tail != '.') return -1;
    auto date = DateTime::FromParts(y, m, d, 0, 0, 0, 0, std::nullopt);
    // Whole days rather than ticks, so that RemoveOld can subtract an age in days directly.
    return date ? date->Ticks() / TimeSpan::TicksPerDay : -1;
}

}  // namespace

// Owns everything on disk; only Push and Flush are called from the main thread.
class LocalAnalytics::Writer {
public:
    Writer(fs::path folder, Limits limits, std::string session)
        : folder_(std::move(folder)), limits_(limits), session_(std::move(session)), thread_([this] { Run(); }) {}

    // The stop flag is set under the mutex so the thread cannot miss it between testing its
    // condition and going to sleep. The thread then writes and syncs what is queued before it
    // ends. The file is closed only after the join, because until then it belongs to the thread.
    ~Writer() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
        if (out_) std::fclose(out_);
    }

    void Push(Event&& event) {
        bool full;
        {
            std::lock_guard lock(mutex_);
            if (queue_.size() >= kMaxQueued) {
                if (!overflowLogged_) {
                    overflowLogged_ = true;
                    Debug::LogWarning("Analytics: the writer is behind; events are dropped until it catches up");
                }
                return;
            }
            queue_.push_back(std::move(event));
            // Counted under the same lock as the push, so pushed_ matches what has entered the
            // queue. Dropped events return earlier and are not counted, so Flush does not wait for
            // them.
            ++pushed_;
            // Equality gives one wake-up as the queue reaches the batch size, not one for each
            // later push. If the thread is busy writing at that moment nothing is lost: it tests
            // the queue size before it sleeps again.
            full = queue_.size() == kBatchSize;
        }
        if (full) wake_.notify_one();
    }

    // Waits for a ticket, the count of events pushed so far. With pushed_ at 40 and synced_ at 25
    // it waits until synced_ reaches 40; events pushed meanwhile do not prolong the wait. A timed
    // batch does not advance synced_, so events already written but not synced still cause a wait.
    void Flush() {
        std::unique_lock lock(mutex_);
        const std::uint64_t ticket = pushed_;
        if (synced_ >= ticket) return;
        syncWanted_ = true;
        wake_.notify_one();
        done_.wait(lock, [&] { return synced_ >= ticket; });
    }

private:
    void Run() {
        std::vector<Event> batch;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait_for(lock, kBatchInterval, [&] { return stop_ || syncWanted_ || queue_.size() >= kBatchSize; });
            // The batch was cleared after the last pass, so the swap leaves the queue empty and
            // hands its old storage back for reuse.
            batch.swap(queue_);
            const bool sync = syncWanted_ || stop_;
            const bool last = stop_;
            syncWanted_ = false;
            // Read under the same lock as the swap, so each event counted here is in this batch or
            // an earlier one. Reading it after the write would include events still in the queue.
            const std::uint64_t upTo = pushed_;
            lock.unlock();

            Write(batch);
            batch.clear();
            if (sync && out_) Sync();

            lock.lock();
            if (sync) synced_ = upTo;
            done_.notify_all();
            // Uses the stop flag as it was when the batch was taken. A stop that arrives during a
            // write therefore gets one more pass, which syncs, and events queued during the last
            // pass get another.
            if (last && queue_.empty()) return;
        }
    }

    // Groups the batch by day and appends each run of lines to its file.
    void Write(const std::vector<Event>& batch) {
        std::string text, file;
        std::vector<std::size_t> lineEnds;
        for (const Event& e : batch) {
            // A build label writes no line; it changes build_ for the events after it, even within
            // the same batch, since lines are formatted in queue order.
            if (e.kind == Event::Kind::Build) {
                build_ = e.text[0];
                continue;
            }
            std::string name = FileName(e.time);
            // On the first event both names differ but text is still empty, so Append returns at
            // once. A batch that spans midnight ends up as two appends, one for each day.
            if (name != file) {
                Append(file, text, lineEnds);
                file = std::move(name);
            }
            text += Format(e);
            text += '\n';
            // Offsets just past each newline, which let Append cut the text between lines.
            lineEnds.push_back(text.size());
        }
        Append(file, text, lineEnds);
    }

    // The ordered json type keeps the keys in the order they are assigned here. The dump has no
    // indentation and escapes newlines inside strings, so an event stays on one line.
    std::string Format(const Event& e) const {
        nlohmann::ordered_json j;
        switch (e.kind) {
            case Event::Kind::Design: j["kind"] = "design"; break;
            case Event::Kind::Resource: j["kind"] = "resource"; break;
            case Event::Kind::Business: j["kind"] = "business"; break;
            case Event::Kind::Progression: j["kind"] = "progression"; break;
            case Event::Kind::Build: break;
        }
        j["time"] = e.time.ToRoundTrip();
        j["session"] = session_;
        j["seq"] = e.seq;
        if (!build_.empty()) j["build"] = build_;
        switch (e.kind) {
            case Event::Kind::Design:
                j["name"] = e.text[0];
                break;
            case Event::Kind::Resource:
                j["flow"] = static_cast<AnalyticsFlow>(e.code) == AnalyticsFlow::Sink ? "sink" : "source";
                j["currency"] = e.text[0];
                j["amount"] = e.amount;
                j["itemType"] = e.text[1];
                j["itemId"] = e.text[2];
                break;
            case Event::Kind::Business:
                j["currency"] = e.text[0];
                // Amounts travel as double; the cast back prints a whole number without a
                // fraction. An int fits a double exactly.
                j["amount"] = static_cast<std::int64_t>(e.amount);
                j["itemType"] = e.text[1];
                j["itemId"] = e.text[2];
                j["cartType"] = e.text[3];
                j["receipt"] = e.text[4];
                j["signature"] = e.text[5];
                break;
            case Event::Kind::Progression:
                j["status"] = StatusName(e.code);
                j["progression01"] = e.text[0];
                j["progression02"] = e.text[1];
                j["progression03"] = e.text[2];
                j["score"] = static_cast<std::int64_t>(e.amount);
                break;
            case Event::Kind::Build: break;
        }
        // Bytes that are not UTF-8 (a store name, say) become U+FFFD rather than breaking the line.
        return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    // Appends whole lines of one day to its file, within the size budget; empties text and lineEnds.
    void Append(const std::string& name, std::string& text, std::vector<std::size_t>& lineEnds) {
        if (text.empty()) return;
        std::size_t keep = text.size();
        if (Open(name)) {
            MakeRoom(name, keep);
            if (Total() + keep > limits_.maxTotalBytes) {
                // Today's file alone fills the budget: keep the lines that still fit, drop the rest.
                const std::uintmax_t room = limits_.maxTotalBytes - std::min(Total(), limits_.maxTotalBytes);
                // The ends ascend, so the last one that fits wins: with ends at 100, 220 and 330
                // and room for 250 bytes, 220 are kept. If not even the first line fits, nothing
                // is written.
                keep = 0;
                for (std::size_t end : lineEnds)
                    if (end <= room) keep = end;
                if (!fullLogged_) {
                    fullLogged_ = true;
                    Debug::LogWarning("Analytics: the event files have reached their size limit; today's further "
                                      "events are not kept");
                }
            }
            if (keep > 0) {
                // The fflush hands the lines to the system after each append; forcing them to the
                // disk is left to Sync. The size is added only when both calls succeed.
                if (std::fwrite(text.data(), 1, keep, out_) != keep || std::fflush(out_) != 0)
                    Fail("cannot write " + (folder_ / name).string() + ": " + std::strerror(errno));
                else
                    files_[name] += keep;
            }
        }
        // Cleared on failure too: lines that could not be written are dropped, not retried, and
        // the caller can reuse both buffers.
        text.clear();
        lineEnds.clear();
    }

    // Makes name the open file; false (logged once) when it cannot be opened.
    bool Open(const std::string& name) {
        if (out_ && name == outName_) return true;
        if (out_) {
            // A later Flush syncs only the file open at that time, so the previous day's file must
            // be synced before it is closed.
            Sync();
            std::fclose(out_);
            out_ = nullptr;
        }
        outName_.clear();
        std::error_code ec;
        fs::create_directories(folder_, ec);
        // Must come after the folder is created and before RemoveOld, which sees only what files_
        // holds. Retention thus runs when a file is opened, not on each batch.
        if (!scanned_) Scan();
        RemoveOld(DayOfFile(name));
        const fs::path path = folder_ / name;
        // Append mode puts writes at the end, and the plus allows the last byte to be read back
        // below.
        out_ = std::fopen(path.c_str(), "a+b");
        if (!out_) {
            Fail("cannot open " + path.string() + ": " + std::strerror(errno));
            return false;
        }
        outName_ = name;
        std::fseek(out_, 0, SEEK_END);
        long size = std::ftell(out_);
        files_[name] = size > 0 ? static_cast<std::uintmax_t>(size) : 0;
        // A line torn by a crash is closed off, so the first new line starts on a line of its own.
        if (size > 0 && std::fseek(out_, -1, SEEK_END) == 0 && std::fgetc(out_) != '\n') {
            // C requires a reposition between reading and writing on the same stream, hence this
            // seek after fgetc and the one below.
            std::fseek(out_, 0, SEEK_END);
            if (std::fputc('\n', out_) != EOF) files_[name] += 1;
        }
        std::fseek(out_, 0, SEEK_END);
        return true;
    }

    void Scan() {
        scanned_ = true;
        std::error_code ec;
        for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            // Files with other names never enter files_, so they are neither counted against the
            // budget nor removed.
            if (DayOfFile(name) < 0) continue;
            std::error_code sizeError;
            const auto size = fs::file_size(it->path(), sizeError);
            files_[name] = sizeError ? 0 : size;
        }
    }

    // Files more than maxAgeDays before the given day go.
    void RemoveOld(std::int64_t day) {
        if (day < 0) return;
        for (auto it = files_.begin(); it != files_.end();) {
            // With a limit of 30 and day 1000, a file of day 970 stays and one of day 969 goes.
            if (DayOfFile(it->first) < day - limits_.maxAgeDays)
                it = Remove(it);
            else
                ++it;
        }
    }

    // Removes the oldest files other than keepName until bytes more fit in the budget.
    void MakeRoom(const std::string& keepName, std::uintmax_t bytes) {
        // Map order is date order, so the oldest go first. With a budget of 1000, older files of
        // 400 and 300, a kept file of 250 and 100 bytes to add, 1050 is too much; removing the 400
        // leaves 650 and the loop stops.
        for (auto it = files_.begin(); it != files_.end() && Total() + bytes > limits_.maxTotalBytes;) {
            if (it->first == keepName)
                ++it;
            else
                it = Remove(it);
        }
    }

    // The entry leaves files_ even when the delete fails, so the loops in RemoveOld and MakeRoom
    // move on. Returns the entry after it, as those loops need.
    std::map<std::string, std::uintmax_t>::iterator Remove(std::map<std::string, std::uintmax_t>::iterator it) {
        std::error_code ec;
        fs::remove(folder_ / it->first, ec);
        if (ec) Fail("cannot remove " + (folder_ / it->first).string() + ": " + ec.message());
        return files_.erase(it);
    }

    std::uintmax_t Total() const {
        std::uintmax_t total = 0;
        for (const auto& [name, size] : files_) total += size;
        return total;
    }

    // fflush moves the stream's buffer to the system, and fsync then asks the system to put it on
    // the disk.
    void Sync() {
        if (out_ && (std::fflush(out_) != 0 || ::fsync(::fileno(out_)) != 0))
            Fail("cannot sync " + (folder_ / outName_).string() + ": " + std::strerror(errno));
    }

    // One flag covers all kinds of failure, so only the first is logged in a writer's lifetime.
    void Fail(const std::string& what) {
        if (failLogged_) return;
        failLogged_ = true;
        Debug::LogError("Analytics: " + what + "; events that cannot be written are dropped");
    }

    // Writer thread only.
    const fs::path folder_;
    const Limits limits_;
    const std::string session_;
    std::map<std::string, std::uintmax_t> files_;  // by name, which is by date
    bool scanned_ = false;
    std::FILE* out_ = nullptr;
    // Empty while no file is open, including after a failed open, so the next Append tries again.
    std::string outName_;
    std::string build_;
    bool failLogged_ = false, fullLogged_ = false;

    // Shared, under mutex_.
    std::mutex mutex_;
    // wake_ rouses the writer thread; done_ rouses callers waiting in Flush.
    std::condition_variable wake_, done_;
    std::vector<Event> queue_;
    // Running totals, not queue lengths: synced_ takes the value pushed_ had when the last syncing
    // batch was taken.
    std::uint64_t pushed_ = 0, synced_ = 0;
    bool syncWanted_ = false, stop_ = false, overflowLogged_ = false;

    std::thread thread_;  // last: starts once everything above is built
};

LocalAnalytics::LocalAnalytics(const fs::path& dataDir) : LocalAnalytics(dataDir, Limits{}) {}

// The writer is built from folder_ and sessionId_, so the class must declare both before writer_.
// Its thread starts here, before Initialise is called.
LocalAnalytics::LocalAnalytics(const fs::path& dataDir, Limits limits)
    : folder_(dataDir / FolderName),
      sessionId_(NewSessionId()),
      writer_(std::make_unique<Writer>(folder_, limits, sessionId_)) {}

// Defined here, where Writer is a complete type and can be destroyed.
LocalAnalytics::~LocalAnalytics() = default;

// The padding matters beyond looks: DayOfFile expects exactly ten date characters, and the sorting
// by date depends on it.
std::string LocalAnalytics::FileName(const DateTime& time) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%04d-%02d-%02d%s", kFilePrefix, time.Year(), time.Month(), time.Day(),
                  kFileSuffix);
    return name;
}

// The number is taken before the push, so an event dropped by a full queue leaves a gap in the
// sequence. The time is that of the call, not of the write, and it decides which day's file the
// line goes to.
void LocalAnalytics::Record(Event&& event) {
    event.seq = nextSeq_++;
    event.time = wl::Clock::Now();
    writer_->Push(std::move(event));
}

// Goes straight to the writer, using no sequence number and ignoring enabled_, so a label set
// while recording is off still marks events recorded later.
void LocalAnalytics::SetBuild(const std::string& build) {
    Event e;
    e.kind = Event::Kind::Build;
    e.text[0] = build;
    writer_->Push(std::move(e));
}

void LocalAnalytics::Initialise() {
    Debug::Log("Analytics: session " + sessionId_ + (enabled_ ? ", writing to " + folder_.string() : ", off"));
}

void LocalAnalytics::DesignEvent(const std::string& name) {
    // Tested before Record, so events skipped while recording is off use up no sequence numbers.
    if (!enabled_) return;
    Event e;
    e.kind = Event::Kind::Design;
    e.text[0] = name;
    Record(std::move(e));
}

void LocalAnalytics::ResourceEvent(AnalyticsFlow flow, const std::string& currency, float amount,
                                   const std::string& itemType, const std::string& itemId) {
    if (!enabled_) return;
    Event e;
    e.kind = Event::Kind::Resource;
    e.code = static_cast<int>(flow);
    e.amount = amount;
    e.text[0] = currency;
    e.text[1] = itemType;
    e.text[2] = itemId;
    Record(std::move(e));
}

void LocalAnalytics::BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                   const std::string& itemId, const std::string& cartType, const std::string& receipt,
                                   const std::string& signature) {
    if (!enabled_) return;
    Event e;
    e.kind = Event::Kind::Business;
    e.amount = amount;
    // The order must match the indices that Format reads for a business event.
    e.text = {currency, itemType, itemId, cartType, receipt, signature};
    Record(std::move(e));
}

void LocalAnalytics::ProgressionEvent(AnalyticsProgression status, const std::string& progression01,
                                      const std::string& progression02, const std::string& progression03, int score) {
    if (!enabled_) return;
    Event e;
    e.kind = Event::Kind::Progression;
    e.code = static_cast<int>(status);
    e.amount = score;
    e.text[0] = progression01;
    e.text[1] = progression02;
    e.text[2] = progression03;
    Record(std::move(e));
}

void LocalAnalytics::Flush() { writer_->Flush(); }

}  // namespace wl
