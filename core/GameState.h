// Every screen and pop-up of the game; the numbers are fixed because pop-up configurations store them.
#pragma once

#include <string>

enum class GameState {
    INTRO = 0,
    MAINMENU = 1,
    LEVEL_SELECTION_MENU = 2,
    GAMEPLAY = 3,
    PAUSED = 4,
    RATEUS = 5,
    LEVELCOMPLETE = 6,
    LEVELFAIL = 7,
    SETTINGS = 8,
    LOADING = 9,
    LOCKED_LEVEL_UNLOCK = 10,
    NO_ADS_AVAILABLE = 11,
    ENJOYING = 12,
    SHOWCATEGORYOROVERALL = 13,
    UNLOCKEDLEVEL = 14,
    STORE = 15,
    DAILYREWARD = 16,
    WHEELOFFORTUNE = 17,
    WORDCOMPLETE = 18,
    SPECIALOFFER = 19,
    SHARE = 20,
    BONUSWORD = 21,
    DAILYCHALLENGE = 22,
    DAILYCHALLENGECOMPLETE = 23,
    PURCHASESUCCESS = 25,
    FBLOGINCONFIRM = 26,
    FREECOINSAFTERSTORE = 27,
    INGAMECHALLENGE = 28,
    SELECTCARD = 29,
};

// The state's name as written into analytics events; a number with no name gives its decimal text.
std::string GameStateName(GameState state);
