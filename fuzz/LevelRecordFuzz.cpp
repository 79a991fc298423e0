// The text columns of a career task's row as a changed or damaged database may hold them, and the column values
// as SQLite hands them over: what the level flow reads of them, and what it writes back when a letter is bought or
// a word found, must keep one entry per answer and read back what was written.
#include <algorithm>
#include <cctype>

#include "core/levelwords.h"
#include "fuzz/FuzzSupport.h"
#include "platform/storage/SqlValue.h"

namespace {

bool Plain(const std::string& s) { return s.find(';') == std::string::npos && s.find(' ') == std::string::npos; }

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (wlfuzz::Scratch(), true);
    (void)quiet;
    auto f = wlfuzz::Fields(data, size, 7);
    levelwords task;
    task.levelno = static_cast<int>(wl::SqlValue(f[0]).AsInt64());
    task.isCompleted = wl::SqlValue(f[0]).AsBool();
    (void)wl::SqlValue(f[0]).AsDouble();
    task.letters = f[1];
    task.words = f[2];
    task.answer = f[3];
    task.wordcompleted = f[4];

    const auto words = task.GetWords();
    WL_FUZZ_CHECK(!words.empty(), "a row always reads as at least one answer");
    WL_FUZZ_CHECK(task.GetFeaturedAns().size() == words.size(), "one bought-letters entry per answer");
    (void)task.GetCompletedWords();

    // A bought letter: the entry of one answer changes, the others stay.
    const int index = f[5].empty() ? 0 : static_cast<unsigned char>(f[5][0]) % (words.size() + 1);
    const std::string& bought = f[6];
    const auto before = task.GetFeaturedAns();
    task.SetFeaturedAns(index, bought);
    const auto after = task.GetFeaturedAns();
    WL_FUZZ_CHECK(after.size() == words.size(), "still one entry per answer after a purchase");
    if (index < static_cast<int>(words.size()) && Plain(bought)) {
        for (std::size_t i = 0; i < after.size(); ++i)
            WL_FUZZ_CHECK(after[i] == (static_cast<int>(i) == index ? bought : before[i]),
                          "a purchase changes its own entry alone");
    }

    // A found word joins the found list, and nothing found before is lost.
    const auto found = task.GetCompletedWords();
    task.AddCompletedWords(bought);
    const auto now = task.GetCompletedWords();
    for (const auto& w : found)
        WL_FUZZ_CHECK(std::find(now.begin(), now.end(), w) != now.end(), "a found word stays found");
    if (Plain(bought) && !bought.empty())
        WL_FUZZ_CHECK(std::find(now.begin(), now.end(), Upper(bought)) != now.end(), "the new word is listed");
    return 0;
}
