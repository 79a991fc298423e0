// One meaning of a word in the definitions table: a part of speech and its one or two short senses.
#pragma once

#include <string>

class definitions {
public:
    std::string word;      // lower case, as the dictionary spells it
    std::string pos;       // "noun", "verb", "adjective" or "adverb"
    std::string baseform;  // the word the senses belong to when this one is a form of it ("cat" for "cats"), else ""
    std::string sense1;
    std::string sense2;    // "" when there is only one
};
