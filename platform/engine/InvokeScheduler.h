// The queue of delayed calls by method name, ordered by due time and then by scheduling order.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"

namespace wl {

class Behaviour;

class InvokeScheduler {
public:
    // Schedules method `method` of `owner`; returns the call's sequence number.
    static uint64_t Schedule(Behaviour* owner, double due);
    // Fires every call due at the current game time that was scheduled before this pass began.
    static void FireDue();
    static size_t PendingCount();
    static void Clear();

    struct Entry {
        double due;
        uint64_t seq;
        Ref<Behaviour> owner;
    };

private:
    static std::vector<Entry>& Heap();
};

}  // namespace wl
