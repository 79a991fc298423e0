// Storage permissions (nothing to ask on a desktop) and the never-sleep screen.
#include "ui/StartPermissions.h"

#include "platform/engine/Screen.h"

void StartPermissions::Start() {
    // "android.permission.READ_EXTERNAL_STORAGE" and "android.permission.WRITE_EXTERNAL_STORAGE" are
    // phone permissions; a desktop grants the data folder already.
    wl::Screen::neverSleep = true;
}
