// One word the player has found, as stored in the searchedwords table.
#pragma once

#include <string>

class searchedwords {
public:
    int id = 0;  // allwords.id of a bonus word, 0 for an answer word
    std::string word;
};
