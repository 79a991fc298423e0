// Where the career level flow calls into a part that comes later (special offers).
#pragma once

#include <functional>

// The hook may be empty, which means that part is not in the game: the level flow then skips the step,
// as it would when the component does not exist. Reset with the app's statics.
class LevelFlowHooks {
public:
    // SpecialOffersDetails.MadeIncorrectWord(value), when that component exists.
    static inline std::function<void(int)> madeIncorrectWord;
};
