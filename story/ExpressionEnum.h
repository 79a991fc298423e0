// The character's faces (an index into the expression table) and the situations a reaction is asked for.
#pragma once

enum class ExpressionEnum {
    Normal = 0,
    Joyful = 1,
    Frustrated = 2,
    Angry = 3,
    ExtremelyAngry = 4,
    Condescending = 5,
    Happy = 6,
    Smirking = 7,
    Snobbish = 8,
    Defeated = 9,
};

enum class StateForExpression {
    Default = 0,
    LevelStart = 1,
    IncorrectAnswer = 2,
    LevelComplete = 3,
    ToMuchTime = 4,  // no situation asks for it yet
};
