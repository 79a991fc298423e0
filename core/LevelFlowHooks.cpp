// The reset of the level flow's outward hook between runs.
#include "core/LevelFlowHooks.h"

#include "platform/engine/base/Statics.h"

namespace {

wl::StaticReset reset{[] { LevelFlowHooks::madeIncorrectWord = nullptr; }};

}  // namespace
