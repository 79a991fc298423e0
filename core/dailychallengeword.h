// One challenge as stored in the dailychallengeword table (daily and in-game challenges share it).
#pragma once

#include <string>

class dailychallengeword {
public:
    int id = 0;
    std::string word;
    std::string arrangement;
    std::string answer;         // featured answers per word, joined by ","
    std::string hint;           // hint texts per word, joined by ","
    std::string wordcompleted;  // decimal word position to start from
    std::string Letters;
};
