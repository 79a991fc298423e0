// The text handling of a career task record: featured answers and found words.
#include <gtest/gtest.h>

#include "core/levelwords.h"
#include "support/EngineTest.h"

namespace {

using Words = std::vector<std::string>;

// Only the three text fields are set; an empty answer means no featured letters yet, an empty
// completed list no finds.
levelwords Task(std::string words, std::string answer = "", std::string completed = "") {
    levelwords r;
    r.words = std::move(words);
    r.answer = std::move(answer);
    r.wordcompleted = std::move(completed);
    return r;
}

// The number of entries follows the word list, not the answer field: two words with "A;C;X;Y" give
// just "A" and "C", so an index into the result is also an index into the words.
TEST(LevelWordsTest, FeaturedAnswersHaveOneEntryPerWord) {
    struct Case {
        std::string words, answer;
        Words expected;
    } cases[] = {
        {"ABC;CAT;DOG", "AB; C", {"AB", "C", ""}},     // spaces dropped, missing pieces empty
        {"ABC;CAT;DOG", "", {"", "", ""}},
        {"AB;CD", "A;C;X;Y", {"A", "C"}},              // surplus pieces dropped
        {"AB;CD;EF", ";C", {"", "C", ""}},             // empty pieces keep their place
    };
    for (auto& c : cases) EXPECT_EQ(Task(c.words, c.answer).GetFeaturedAns(), c.expected) << c.answer;
}

TEST(LevelWordsTest, SetFeaturedAnsRewritesTheWholeField) {
    levelwords r = Task("ABC;CAT;DOG", "AB; C");
    // The stored field has two pieces for three words, so index 2 is valid only because the range
    // comes from the words. The space before "C" goes because all entries are joined again, not
    // just the changed one.
    r.SetFeaturedAns(2, "D");
    EXPECT_EQ(r.answer, "AB;C;D");
    r.SetFeaturedAns(0, "ABC");
    EXPECT_EQ(r.answer, "ABC;C;D");
    // Empty pieces stay in the word list, unlike in the found words, so later words keep their
    // index.
    EXPECT_EQ(Task("A;;B").GetWords(), (Words{"A", "", "B"}));
}

// The engine fixture supplies the log in which the refused calls are counted.
class LevelWordsLogTest : public wltest::EngineTest {};

TEST_F(LevelWordsLogTest, SetFeaturedAnsOutOfRangeChangesNothing) {
    expectErrors = true;
    levelwords r = Task("ABC;CAT", "A;C");
    // Two words allow indexes 0 and 1, so 2 is the first one past the end; each refused call logs
    // one error.
    r.SetFeaturedAns(2, "D");
    r.SetFeaturedAns(-1, "D");
    EXPECT_EQ(r.answer, "A;C");
    EXPECT_EQ(log.Count(wl::LogLevel::Error), 2);
}

TEST(LevelWordsTest, CompletedWordsAreUpperCaseAndSkipEmptyMarkers) {
    EXPECT_TRUE(Task("A", "", "").GetCompletedWords().empty());
    EXPECT_TRUE(Task("A", "", " ").GetCompletedWords().empty());
    EXPECT_EQ(Task("A", "", "cat;DOG").GetCompletedWords(), (Words{"CAT", "DOG"}));
    // The pieces are "cat", a space, an empty one and "dog"; both blank ones are dropped.
    EXPECT_EQ(Task("A", "", "cat; ;;dog").GetCompletedWords(), (Words{"CAT", "DOG"}));
}

TEST(LevelWordsTest, AddCompletedWordsStartsFromANoneMarker) {
    levelwords r = Task("CAT;DOG", "", " ");
    // The lone space is replaced, not appended to, so no blank piece precedes "CAT".
    r.AddCompletedWords("cat");
    EXPECT_EQ(r.wordcompleted, "CAT");
    r.AddCompletedWords("dog");
    EXPECT_EQ(r.wordcompleted, "CAT;DOG");
    levelwords e = Task("CAT", "", "");
    e.AddCompletedWords("Cat");
    EXPECT_EQ(e.wordcompleted, "CAT");
}

}  // namespace
