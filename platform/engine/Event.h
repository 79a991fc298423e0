// Static multicast events: listeners run synchronously in subscription order; a scoped connection
// unsubscribes when it is destroyed, and unsubscribing inside a callback is safe.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace wl {

class EventBase {
public:
    EventBase();
    virtual ~EventBase();
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    virtual void Clear() = 0;
    // Removes every listener of every event (the app-lifetime reset of tests).
    static void ClearAll();
};

struct EventSlotBase {
    bool alive = true;
    virtual ~EventSlotBase() = default;
};

// Move-only; disconnects when destroyed or reset.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<EventSlotBase> slot) : slot_(std::move(slot)) {}
    Connection(Connection&& o) noexcept : slot_(std::move(o.slot_)) { o.slot_.reset(); }
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            slot_ = std::move(o.slot_);
            o.slot_.reset();
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }
    void Disconnect() {
        if (auto s = slot_.lock()) s->alive = false;
        slot_.reset();
    }
    bool connected() const {
        auto s = slot_.lock();
        return s && s->alive;
    }

private:
    std::weak_ptr<EventSlotBase> slot_;
};

template <class... Args>
class Event final : public EventBase {
public:
    using Listener = std::function<void(Args...)>;

    [[nodiscard]] Connection Subscribe(Listener fn) {
        auto slot = std::make_shared<Slot>();
        slot->fn = std::move(fn);
        slots_.push_back(slot);
        return Connection(slot);
    }

    void Invoke(Args... args) {
        auto snapshot = slots_;  // listeners added now run from the next Invoke on
        for (auto& s : snapshot)
            if (s->alive) s->fn(args...);
        Compact();
    }

    int listenerCount() const {
        int n = 0;
        for (auto& s : slots_) n += s->alive ? 1 : 0;
        return n;
    }

    void Clear() override {
        for (auto& s : slots_) s->alive = false;
        slots_.clear();
    }

private:
    struct Slot : EventSlotBase {
        Listener fn;
    };
    void Compact() {
        std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !s->alive; });
    }
    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace wl
