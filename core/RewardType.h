// Why a rewarded video or prize is granted; stored and compared as these integers.
#pragma once

enum class RewardType {
    UnlockLevel = 0,
    UnlockTexture = 1,
    Wheel_30Coins = 2,
    Wheel_50Coins = 3,
    Wheel_Hint = 4,
    Wheel_Answer = 5,
    HUD_FreeCoins = 6,
    Store_FreeCoins = 7,
    DOUBLE_REWARD = 8,
    WHEEL_UNLOCK = 9,
    FreeRewardOnStoreClose = 10,
    SkipLevel = 11,
    InGameChallenge = 12,
    INGAME2XReward = 13,
    SHOWSURPRISECARD = 14,
    None = 15,
};
