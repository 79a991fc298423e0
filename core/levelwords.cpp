// Text handling of a career task record: the pieces of words, answer and wordcompleted.
#include "core/levelwords.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/base/Debug.h"

namespace {

// Splits at every ";", keeping empty pieces (like "a;;b" -> a, "", b).
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    std::string::size_type start = 0;
    while (true) {
        auto end = text.find(';', start);
        // The rest after the last ";" is always a piece, so empty text gives one empty piece and
        // "a;" gives "a" and "".
        if (end == std::string::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool IsNone(const std::string& text) { return text.empty() || text == " "; }

}  // namespace

std::vector<std::string> levelwords::GetWords() const { return Split(words); }

std::vector<std::string> levelwords::GetFeaturedAns() const {
    std::string compact = answer;
    // Blank entries are stored as spaces or nothing; removing the spaces makes them equal.
    std::erase(compact, ' ');
    std::vector<std::string> pieces = Split(compact);
    // Sized by the words, not the answer: for three words, "c; ;s" gives "c", "", "s", while "c"
    // gives "c", "", "". Surplus pieces are dropped.
    std::vector<std::string> out(GetWords().size());
    for (std::size_t i = 0; i < out.size() && i < pieces.size(); ++i) out[i] = pieces[i];
    return out;
}

void levelwords::SetFeaturedAns(int index, const std::string& value) {
    std::vector<std::string> entries = GetFeaturedAns();
    if (index < 0 || index >= static_cast<int>(entries.size())) {
        // Writing past the answer list would give the record more entries than words.
        wl::Debug::LogError("SetFeaturedAns: index " + std::to_string(index) + " out of range for task " +
                            std::to_string(levelno));
        return;
    }
    // The whole field is rebuilt at full length: with three words and no answer yet, setting index
    // 1 to "do" stores ";do;".
    entries[static_cast<std::size_t>(index)] = value;
    std::string joined;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i) joined += ';';
        joined += entries[i];
    }
    answer = joined;
}

std::vector<std::string> levelwords::GetCompletedWords() const {
    std::vector<std::string> out;
    for (auto& piece : Split(wordcompleted))
        if (!IsNone(piece)) out.push_back(Upper(piece));
    return out;
}

void levelwords::AddCompletedWords(const std::string& w) {
    // The first word replaces the none marker; appending would leave a blank piece in front.
    // Repeated words are not filtered, so callers must check beforehand.
    if (IsNone(wordcompleted)) {
        wordcompleted = Upper(w);
        return;
    }
    wordcompleted += ';';
    wordcompleted += Upper(w);
}
