// App-lifetime static values register a reset here, so one call returns the process to a fresh start (tests).
#pragma once

#include <functional>

namespace wl {

// Registers fn to run on every ResetAllStatics(). Call from a static initialiser or on first use.
void RegisterStaticReset(std::function<void()> fn);
// Runs every registered reset, in registration order.
void ResetAllStatics();

// Helper for a file-scope registration: `static wl::StaticReset reset{[] { ... }};`
struct StaticReset {
    explicit StaticReset(std::function<void()> fn) { RegisterStaticReset(std::move(fn)); }
};

}  // namespace wl
