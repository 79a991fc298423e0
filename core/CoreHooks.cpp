// The reset of the core's outward hooks between runs.
#include "core/CoreHooks.h"

#include "platform/engine/base/Statics.h"

namespace {

wl::StaticReset reset{[] {
    CoreHooks::menuNext = nullptr;
    CoreHooks::menuPrevious = nullptr;
    CoreHooks::canShowAdOnTask = nullptr;
    CoreHooks::showAdOnTask = nullptr;
    CoreHooks::setLoadingSceneName = nullptr;
}};

}  // namespace
