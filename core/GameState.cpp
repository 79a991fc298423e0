// Names of the game states, spelled as the analytics events carry them.
#include "core/GameState.h"

// Maps a state to fixed text through a plain switch, so no table has to be kept in step with the
// enum's numbers. The returned spelling is a separate literal for each state: renaming an
// enumerator leaves the text as it was until the literal is edited too. The function keeps no
// state, and a value without a case falls out of the switch to the numeric answer below it.
std::string GameStateName(GameState state) {
    switch (state) {
        case GameState::INTRO: return "INTRO";
        case GameState::MAINMENU: return "MAINMENU";
        case GameState::LEVEL_SELECTION_MENU: return "LEVEL_SELECTION_MENU";
        case GameState::GAMEPLAY: return "GAMEPLAY";
        case GameState::PAUSED: return "PAUSED";
        case GameState::RATEUS: return "RATEUS";
        case GameState::LEVELCOMPLETE: return "LEVELCOMPLETE";
        case GameState::LEVELFAIL: return "LEVELFAIL";
        case GameState::SETTINGS: return "SETTINGS";
        case GameState::LOADING: return "LOADING";
        case GameState::LOCKED_LEVEL_UNLOCK: return "LOCKED_LEVEL_UNLOCK";
        case GameState::NO_ADS_AVAILABLE: return "NO_ADS_AVAILABLE";
        case GameState::ENJOYING: return "ENJOYING";
        case GameState::SHOWCATEGORYOROVERALL: return "SHOWCATEGORYOROVERALL";
        case GameState::UNLOCKEDLEVEL: return "UNLOCKEDLEVEL";
        case GameState::STORE: return "STORE";
        case GameState::DAILYREWARD: return "DAILYREWARD";
        case GameState::WHEELOFFORTUNE: return "WHEELOFFORTUNE";
        case GameState::WORDCOMPLETE: return "WORDCOMPLETE";
        case GameState::SPECIALOFFER: return "SPECIALOFFER";
        case GameState::SHARE: return "SHARE";
        case GameState::BONUSWORD: return "BONUSWORD";
        case GameState::DAILYCHALLENGE: return "DAILYCHALLENGE";
        case GameState::DAILYCHALLENGECOMPLETE: return "DAILYCHALLENGECOMPLETE";
        case GameState::PURCHASESUCCESS: return "PURCHASESUCCESS";
        case GameState::FBLOGINCONFIRM: return "FBLOGINCONFIRM";
        case GameState::FREECOINSAFTERSTORE: return "FREECOINSAFTERSTORE";
        case GameState::INGAMECHALLENGE: return "INGAMECHALLENGE";
        case GameState::SELECTCARD: return "SELECTCARD";
    }
    // Reached for a number that no case covers. The enum jumps from 23 to 25, so a stored 24 cast
    // to GameState returns "24".
    return std::to_string(static_cast<int>(state));
}
