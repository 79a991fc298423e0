// One answer or display slot.
#include "board/WordItem.h"

#include "board/ScaleEffect.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

WordItem::WordItem() { RegisterMethod("OnAnimationAction", [this] { OnAnimationAction(); }); }

void WordItem::OnEnable() {
    // The pulse only teaches the first two levels.
    if (UserPrefs::playingLevel > 1 && scaleEffect) {
        wl::Destroy(scaleEffect.Get());
        scaleEffect.Reset();
    }
}

void WordItem::OnAnimationAction() {
    if (text) text->SetText("");
}
