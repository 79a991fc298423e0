// Registry of resets for app-lifetime static values.
#include "platform/engine/base/Statics.h"

#include <vector>

namespace wl {
namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void RegisterStaticReset(std::function<void()> fn) { Resets().push_back(std::move(fn)); }

void ResetAllStatics() {
    auto resets = Resets();  // a reset may register another one
    for (auto& fn : resets) fn();
}

}  // namespace wl
