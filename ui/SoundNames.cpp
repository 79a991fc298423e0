// Names of the sound enumeration, in its order.
#include "ui/SoundNames.h"

#include <array>

// The returned reference points into a static table, so it stays valid after the call.
const std::string& SoundNameText(SoundNames name) {
    // A name's position is its enumeration value, so a new sound goes in at the same place in
    // both. Too many names do not compile, but too few leave empty strings at the end.
    static const std::array<std::string, kSoundNamesCount> names = {
        "NONE", "MENUBG", "GAMEPLAYBG", "LEVELCOMPLETED", "LEVELFAILED", "BUTTONCLICK", "ANSWERFILLBUTTON",
        "CONGRATULATIONSPOPUP", "HINTBUTTON", "LETTERCHOSE", "LETTERSSHUFFLE", "NEWWORDFOUND", "NOSUCHWORD", "POPUP",
        "POPUPLONG", "STOREMENU", "WHEELAPPEAR", "WHEELSPIN", "WHEELSTOP", "WORDCOMPLETE", "ATMCASH", "BIRD",
        "BUSHORN", "BUSMOVE", "CARHORN", "CARWASH", "COINS", "FIRE", "MILK", "OBJECTAPPEAR", "OVEN", "PAPERCURL",
        "PROGRESSFILL", "PUPPY", "SOAPBRUSHTOWEL", "TVFOOTBALL", "VACUUMCLEANER", "WASHINGMACHINE", "WATERINGPLANT",
        "XMAS", "BEAT", "COOKING", "ROMANTIC", "SWITCH", "TWINKLE", "ALARM", "APPLAUD", "TICKTICK",
        "MAINMENUSPINSOUND", "SPINNER_SOUND", "BUTTONAPPEAR", "TYPING", "LEVELCOMPLETED_2", "GAMEPLAY_WORDEFFECT",
        "GAMEPLAY_DIALLETTEREFFECT", "MALE_HI", "FEMALE_HI", "GAMEPLAY_ITEM_APPEARED", "WATERING", "PEOPLE_TALKING",
        "DAILYREWARDPANEL_OPEN", "BRUSHING", "CONTINUEBUTTONAPPEAR",
    };
    int i = static_cast<int>(name);
    // A value outside the enumeration falls back to index 0: both -1 and kSoundNamesCount give
    // "NONE".
    return names[static_cast<size_t>(i >= 0 && i < kSoundNamesCount ? i : 0)];
}
