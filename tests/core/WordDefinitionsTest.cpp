// The meanings of words, read from the packaged dictionary: kinds in order, forms of a word, words without one.
#include <gtest/gtest.h>

#include "core/WordDefinitions.h"
#include "core/CoreTest.h"

namespace {

using WordDefinitionsTest = coretest::CoreTest;

TEST_F(WordDefinitionsTest, FindsMeaningsInAnyCaseAndNamesTheWordAFormBelongsTo) {
    WordDefinitions& lookup = WordDefinitions::Instance();
    auto tea = lookup.Lookup("TEA");
    ASSERT_FALSE(tea.empty());
    EXPECT_EQ(tea.front().word, "tea");
    EXPECT_EQ(tea.front().pos, "noun");  // the most used kind first
    EXPECT_FALSE(tea.front().sense1.empty());
    EXPECT_TRUE(tea.front().baseform.empty());

    auto cats = lookup.Lookup("cats");
    ASSERT_FALSE(cats.empty());
    EXPECT_EQ(cats.front().baseform, "cat");
    EXPECT_EQ(cats.front().sense1, lookup.Lookup("cat").front().sense1);
    auto ran = lookup.Lookup("ran");
    ASSERT_FALSE(ran.empty());
    EXPECT_EQ(ran.front().baseform, "run");  // from WordNet's list of irregular forms

    EXPECT_TRUE(lookup.Lookup("the").empty());
    EXPECT_TRUE(lookup.Lookup("").empty());
}

TEST_F(WordDefinitionsTest, AFileThatCannotBeReadGivesNoMeaningsAndNoCrash) {
    expectErrors = true;  // the connection logs why it could not open
    WordDefinitions lookup;
    lookup.UseFile((dir / "missing.db").string());
    EXPECT_TRUE(lookup.Lookup("tea").empty());
    EXPECT_TRUE(lookup.Lookup("tea").empty());  // asked again: still none, tried once
    int warnings = 0;
    for (auto& line : log.Lines()) warnings += line.text.find("no meanings can be read") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
