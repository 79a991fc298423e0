// The kinds of item a store pack or offer grants.
#pragma once

enum class ConsumableItems {
    COINS = 0,
    AUTOANSWER = 1,
    ANSWERS = 2,
};
