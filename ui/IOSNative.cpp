// Haptics: nothing to do on a desktop.
#include "ui/IOSNative.h"

void IOSNative::StartHapticFeedback(HapticFeedbackTypes) {}
