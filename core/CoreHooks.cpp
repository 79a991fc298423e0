// The default behaviour of the core's outward hooks and their reset between runs.
#include "core/CoreHooks.h"

#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"

namespace {

wl::StaticReset reset{[] {
    CoreHooks::logDesignEvent = nullptr;
}};

}  // namespace

void CoreHooks::LogDesignEvent(const std::string& name) {
    if (logDesignEvent)
        logDesignEvent(name);
    else
        wl::Debug::Log(name);
}
