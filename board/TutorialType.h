// TutorialType: which HUD button a step of the step tutorial is about; its names appear in analytics events.
#pragma once

#include <string>

enum class TutorialType { NONE = 0, ANSWERS = 1, HINTS = 2, SHUFFLE = 3, AUTOCOMPLETE = 4 };

// "NONE", "ANSWERS", "HINTS", "SHUFFLE", "AUTOCOMPLETE".
std::string TutorialTypeName(TutorialType type);
