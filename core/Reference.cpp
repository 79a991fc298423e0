// The per-scene registry's claim on Instance and its release.
#include "core/Reference.h"

#include "platform/engine/base/Statics.h"

namespace {

wl::StaticReset reset{[] { Reference::Instance.Reset(); }};

}  // namespace

void Reference::Awake() {
    if (!Instance) Instance = this;
}

void Reference::OnDestroy() { Instance.Reset(); }
