// One career task as stored in the levelwords table, with the text handling of its answer and found-word fields.
#pragma once

#include <string>
#include <vector>

class levelwords {
public:
    int levelno = 0;
    std::string letters;
    std::string words;          // answers joined by ";", in row order
    std::string answer;         // letters bought per answer, joined by ";"
    std::string wordcompleted;  // found answers, upper case, joined by ";"; "" or " " means none
    bool isCompleted = false;

    std::string Getletters() const { return letters; }
    std::vector<std::string> GetWords() const;
    // Always exactly one entry per answer word; missing pieces read as "".
    std::vector<std::string> GetFeaturedAns() const;
    void SetFeaturedAns(int index, const std::string& value);
    std::vector<std::string> GetCompletedWords() const;
    void AddCompletedWords(const std::string& w);
};
