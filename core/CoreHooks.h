// Where the game core calls into analytics until it is built; filled in at start-up.
#pragma once

#include <functional>
#include <string>

// Each hook may be empty: the core then does the safe minimum named beside it. Reset with the app's statics.
class CoreHooks {
public:
    // Reports an analytics design event by name; empty: the name goes to the debug log.
    static inline std::function<void(const std::string&)> logDesignEvent;

    static void LogDesignEvent(const std::string& name);
};
