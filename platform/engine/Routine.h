// Frame-stepped routines as C++20 coroutines, and the waits they may co_await.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace wl {

class Behaviour;
struct RoutineRecord;

// Resume at the routine step of the next frame.
struct NextFrame {};
// Resume at the first routine step whose game time is at least `seconds` later.
struct WaitForSeconds {
    float seconds;
};
// The same on unscaled real time of the engine clock.
struct WaitForSecondsRealtime {
    float seconds;
};
// Resume after this frame has been rendered.
struct WaitForEndOfFrame {};
// Resume after the next fixed step.
struct WaitForFixedUpdate {};
// Resume at the first routine step (from the next frame on) at which pred() is true.
struct WaitUntil {
    std::function<bool()> pred;
};
// Resume at the first routine step (from the next frame on) at which pred() is false.
struct WaitWhile {
    std::function<bool()> pred;
};

enum class WaitKind { None, Frame, Seconds, Realtime, EndOfFrame, FixedUpdate, Until, Child };

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        RoutineRecord* record;
        WaitKind kind;
        double amount;
        std::function<bool()> pred;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const;
        void await_resume() const noexcept {}
    };
    struct ChildAwaiter {
        RoutineRecord* record;
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(std::coroutine_handle<>);
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineRecord* record = nullptr;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        WaitAwaiter await_transform(NextFrame) { return {record, WaitKind::Frame, 0, {}}; }
        WaitAwaiter await_transform(WaitForSeconds w) { return {record, WaitKind::Seconds, w.seconds, {}}; }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) { return {record, WaitKind::Realtime, w.seconds, {}}; }
        WaitAwaiter await_transform(WaitForEndOfFrame) { return {record, WaitKind::EndOfFrame, 0, {}}; }
        WaitAwaiter await_transform(WaitForFixedUpdate) { return {record, WaitKind::FixedUpdate, 0, {}}; }
        WaitAwaiter await_transform(WaitUntil w) { return {record, WaitKind::Until, 0, std::move(w.pred)}; }
        WaitAwaiter await_transform(WaitWhile w) {
            auto pred = std::move(w.pred);
            return {record, WaitKind::Until, 0, [pred] { return !pred(); }};
        }
        // co_await another routine: it runs as a child and this one resumes when it ends.
        ChildAwaiter await_transform(Routine&& child) { return {record, child.Release()}; }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    Handle handle_;
};

// Names a started routine so it can be stopped; reads as not running once it ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRecord> r) : record_(std::move(r)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

private:
    friend class RoutineRunner;
    std::weak_ptr<RoutineRecord> record_;
};

struct RoutineRecord {
    Routine::Handle handle;
    Behaviour* owner = nullptr;  // routines are stopped before their owner is freed
    WaitKind kind = WaitKind::None;
    double due = 0;
    uint64_t frame = 0;
    uint64_t seq = 0;
    std::function<bool()> pred;
    RoutineRecord* parent = nullptr;
    RoutineRecord* child = nullptr;
    bool running = false;
    bool finished = false;
    bool stopped = false;
};

// Runs every routine of the engine. Owned by the engine; game code goes through Behaviour.
class RoutineRunner {
public:
    enum class Phase { Frame, EndOfFrame, FixedUpdate };

    static RoutineHandle Start(Behaviour* owner, Routine routine);
    static void Stop(const RoutineHandle& handle);
    static void StopAll(Behaviour* owner);
    static void Step(Phase phase);
    static size_t ActiveCount();
    static void Clear();

    // Called by the awaiters.
    static void Suspend(RoutineRecord* record, WaitKind kind, double amount, std::function<bool()> pred);
    static bool StartChild(RoutineRecord* parent, Routine::Handle child);

private:
    static void Resume(RoutineRecord* record);
    static void Finish(RoutineRecord* record);
    static void StopRecord(RoutineRecord* record);
    static std::shared_ptr<RoutineRecord> Make(Behaviour* owner, Routine::Handle h);
};

}  // namespace wl
