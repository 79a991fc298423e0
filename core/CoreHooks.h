// Where the game core calls into parts built above it (menus, ads, loading screen); each is filled in at start-up.
#pragma once

#include <functional>
#include <string>

// Each hook may be empty: the core then does the safe minimum named beside it. Reset with the app's statics.
class CoreHooks {
public:
    // The menu system's Next(index) and Previous(); empty: nothing happens.
    static inline std::function<void(int)> menuNext;
    static inline std::function<void()> menuPrevious;
    // Whether an end-of-task ad can be shown now (the ad count matches and an ad is loaded); empty: no.
    static inline std::function<bool()> canShowAdOnTask;
    // Shows the end-of-task ad over the new task, or skips it; empty: nothing.
    static inline std::function<void()> showAdOnTask;
    // Tells the loading screen which scene to load next; empty: nothing.
    static inline std::function<void(const std::string&)> setLoadingSceneName;
};
