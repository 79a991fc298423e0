// The haptic-feedback entry point: one call for the two pulse kinds the game asks for.
#pragma once

enum class HapticFeedbackTypes { Selection = 0, Failure = 1 };

class IOSNative {
public:
    // Requests a haptic pulse; desktops have no haptics, so this does nothing here.
    static void StartHapticFeedback(HapticFeedbackTypes type);
};
