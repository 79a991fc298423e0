// Clears the HUD's outward hooks between runs.
#include "ui/HudHooks.h"

#include "platform/engine/base/Statics.h"

namespace {

wl::StaticReset reset{[] {
    HudHooks::tutorialComplete = nullptr;
    HudHooks::hideTutorialText = nullptr;
}};

}  // namespace
