// Where the career level flow calls into a part that comes later (the character).
#pragma once

#include <functional>

// Each hook may be empty, which means that part is not in the game: the level flow then skips the step,
// as it would when the component does not exist. Reset with the app's statics.
class LevelFlowHooks {
public:
    // ExpressionManager: whether one exists, its showTeacherAfterlevel, Init(), and PlaySound(state) returning
    // the expression's length in seconds. The state is passed by name ("LevelStart", "Default", ...).
    static inline std::function<bool()> expressionManagerExists;
    static inline std::function<int()> showTeacherAfterlevel;
    static inline std::function<void()> expressionInit;
    static inline std::function<float(const char* state)> playExpression;

    static bool HasExpressionManager();
};
