// One dictionary word of the allwords table.
#pragma once

#include <string>

class allwords {
public:
    int id = 0;
    std::string word;  // lower case
    int wlen = 0;
    bool isrewarded = false;  // set in memory by the finder, never written back
};
