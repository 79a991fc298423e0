// The routine runner: resumes each waiting routine in its phase, in the order the waits began.
#include "platform/engine/Routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Time.h"
#include "platform/engine/base/Debug.h"

namespace wl {
namespace {

// Runs coroutines from two shared lists, one owning the live records and one queueing those that
// wait. Start wraps a coroutine in a record and runs it at once; when it awaits, its awaiter calls
// Suspend, which queues the record until Step finds its condition met and resumes it. A parent
// awaiting a child is not queued, as the child's Finish resumes it. Finish and StopRecord destroy
// the coroutine frame and drop the record.
struct RunnerState {
    std::vector<std::shared_ptr<RoutineRecord>> all;      // every live routine
    std::vector<std::shared_ptr<RoutineRecord>> waiting;  // suspended ones, ordered by seq
    uint64_t nextSeq = 1;
};

RunnerState& S() {
    static RunnerState state;
    return state;
}

// Turns a raw pointer into an owning one, or null once the record has left the list. Callers hold
// the result so the record survives its own removal.
std::shared_ptr<RoutineRecord> Find(RoutineRecord* r) {
    for (auto& p : S().all)
        if (p.get() == r) return p;
    return nullptr;
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
    // Rethrows the exception in flight so the handlers can read it. It goes no further: the
    // routine then reaches its final suspend and finishes like one that returned, so a waiting
    // parent continues.
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Debug::LogError("Routine ended by an unknown exception");
    }
}

void Routine::WaitAwaiter::await_suspend(std::coroutine_handle<>) const {
    RoutineRunner::Suspend(record, kind, amount, pred);
}

bool Routine::ChildAwaiter::await_suspend(std::coroutine_handle<>) {
    Handle h = child;
    child = nullptr;
    return RoutineRunner::StartChild(record, h);
}

bool RoutineHandle::IsRunning() const {
    // The runner holds the owning references, so the lock fails once a record has been dropped and
    // released.
    auto r = record_.lock();
    return r && !r->finished && !r->stopped;
}

std::shared_ptr<RoutineRecord> RoutineRunner::Make(Behaviour* owner, Routine::Handle h) {
    auto rec = std::make_shared<RoutineRecord>();
    rec->handle = h;
    rec->owner = owner;
    // Must be set before the first resume, because each co_await passes this pointer on to its
    // awaiter.
    h.promise().record = rec.get();
    S().all.push_back(rec);
    return rec;
}

RoutineHandle RoutineRunner::Start(Behaviour* owner, Routine routine) {
    // Takes the frame away from the Routine, whose destructor would otherwise destroy it while the
    // record still uses it.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto rec = Make(owner, h);
    // Runs the body up to its first wait before returning, so the handle may already read as not
    // running.
    Resume(rec.get());
    return RoutineHandle(rec);
}

bool RoutineRunner::StartChild(RoutineRecord* parent, Routine::Handle child) {
    // The child takes its parent's owner, so StopAll on that owner finds both.
    auto rec = Make(parent->owner, child);
    rec->parent = parent;
    parent->child = rec.get();
    parent->kind = WaitKind::Child;
    Resume(rec.get());
    // Suspend the parent only while the child still runs.
    return !rec->finished && !rec->stopped;
}

void RoutineRunner::Suspend(RoutineRecord* record, WaitKind kind, double amount, std::function<bool()> pred) {
    record->kind = kind;
    record->pred = std::move(pred);
    record->frame = Time::frameCount();
    record->seq = S().nextSeq++;
    // The deadline is fixed here: a wait of 0.5 begun at time 10 is due at 10.5, whatever the
    // frame length.
    if (kind == WaitKind::Seconds) record->due = Time::timeAsDouble() + amount;
    if (kind == WaitKind::Realtime) record->due = Time::realtimeSinceStartup() + amount;
    if (auto p = Find(record)) S().waiting.push_back(p);
}

void RoutineRunner::Resume(RoutineRecord* record) {
    auto keep = Find(record);  // the record must outlive its own resume
    if (!keep) return;
    record->kind = WaitKind::None;
    // Destroying a frame while it executes is undefined, so while this flag is set StopRecord only
    // marks the record; the check after the resume then does the real stop.
    record->running = true;
    record->handle.resume();
    record->running = false;
    if (record->stopped) {
        StopRecord(record);
        return;
    }
    if (record->handle.done()) Finish(record);
}

void RoutineRunner::Finish(RoutineRecord* record) {
    auto keep = Find(record);
    record->finished = true;
    if (record->handle) {
        record->handle.destroy();
        record->handle = nullptr;
    }
    RoutineRecord* parent = record->parent;
    auto& all = S().all;
    all.erase(std::remove_if(all.begin(), all.end(), [&](auto& p) { return p.get() == record; }), all.end());
    if (parent && !parent->stopped) {
        parent->child = nullptr;
        Resume(parent);  // a parent waiting on its child continues in the same step
    }
}

// Stops the whole chain, children as well as parents, so a parent is not left waiting on a child
// that will never finish. Each link is cut before the recursive call, which keeps the calls from
// coming back to this record.
void RoutineRunner::StopRecord(RoutineRecord* record) {
    auto keep = Find(record);
    if (!keep) return;
    record->stopped = true;
    if (record->running) return;  // destroyed once it suspends
    if (record->child) {
        RoutineRecord* child = record->child;
        record->child = nullptr;
        child->parent = nullptr;
        StopRecord(child);
    }
    if (record->parent) {
        RoutineRecord* parent = record->parent;
        record->parent = nullptr;
        parent->child = nullptr;
        StopRecord(parent);
    }
    if (record->handle) {
        record->handle.destroy();
        record->handle = nullptr;
    }
    auto& all = S().all;
    all.erase(std::remove_if(all.begin(), all.end(), [&](auto& p) { return p.get() == record; }), all.end());
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    if (auto r = handle.record_.lock()) StopRecord(r.get());
}

void RoutineRunner::StopAll(Behaviour* owner) {
    // Iterates over a copy because StopRecord erases from the list. One stop may also take a
    // parent or child along, and those are then skipped as stopped.
    auto all = S().all;
    for (auto& r : all)
        if (r->owner == owner && !r->stopped) StopRecord(r.get());
}

void RoutineRunner::Step(Phase phase) {
    auto& s = S();
    // Taking the queue out first means waits begun during this step land in a fresh list, so they
    // neither disturb the loop nor get resumed in the same step.
    auto current = std::move(s.waiting);
    s.waiting.clear();
    std::vector<std::shared_ptr<RoutineRecord>> kept;
    kept.reserve(current.size());
    const uint64_t frame = Time::frameCount();
    for (auto& r : current) {
        // A routine resumed earlier in this loop may have stopped this one, whose entry is still
        // in the local list.
        if (r->stopped || r->finished || !r->handle) continue;
        bool ready = false;
        switch (r->kind) {
            // The frame test keeps a wait begun in this frame from ending in it; the timed waits
            // below check only their deadline.
            case WaitKind::Frame: ready = phase == Phase::Frame && frame > r->frame; break;
            // The small tolerance lets a wait end on a step whose time falls short of the deadline
            // only by rounding.
            case WaitKind::Seconds: ready = phase == Phase::Frame && Time::timeAsDouble() >= r->due - 1e-9; break;
            case WaitKind::Realtime: ready = phase == Phase::Frame && Time::realtimeSinceStartup() >= r->due - 1e-9; break;
            case WaitKind::EndOfFrame: ready = phase == Phase::EndOfFrame; break;
            case WaitKind::FixedUpdate: ready = phase == Phase::FixedUpdate; break;
            case WaitKind::Until: ready = phase == Phase::Frame && frame > r->frame && r->pred && r->pred(); break;
            case WaitKind::Child:
            case WaitKind::None: ready = false; break;
        }
        if (r->kind == WaitKind::Child) continue;  // parked on its child, which resumes it
        if (ready)
            Resume(r.get());
        else
            kept.push_back(r);
    }
    // Routines that suspended during this step come after the ones still waiting (larger seq).
    kept.insert(kept.end(), s.waiting.begin(), s.waiting.end());
    s.waiting = std::move(kept);
}

size_t RoutineRunner::ActiveCount() { return S().all.size(); }

void RoutineRunner::Clear() {
    // Destroying a frame runs the destructors of its locals, which may stop other routines and
    // change the list, so the loop works on a copy.
    auto all = S().all;
    for (auto& r : all) {
        r->stopped = true;
        if (r->handle && !r->running) {
            r->handle.destroy();
            r->handle = nullptr;
        }
    }
    S().all.clear();
    S().waiting.clear();
}

}  // namespace wl
