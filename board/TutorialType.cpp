// The tutorial types' names.
#include "board/TutorialType.h"

// Turns a tutorial type into the text that ends the analytics event names; a value outside the
// enum gives "NONE".
std::string TutorialTypeName(TutorialType type) {
    switch (type) {
        case TutorialType::NONE: return "NONE";
        case TutorialType::ANSWERS: return "ANSWERS";
        case TutorialType::HINTS: return "HINTS";
        case TutorialType::SHUFFLE: return "SHUFFLE";
        case TutorialType::AUTOCOMPLETE: return "AUTOCOMPLETE";
    }
    return "NONE";
}
