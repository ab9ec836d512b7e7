#include "quiz/quiztable.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using quiz::PageId;

TEST(QuizTable, HoldsTheFiveQuestionsAsDesigned)
{
    // One row as written out here; marks are indexed by option, so the empty string sits at the
    // index given by right.
    struct Expected {
        PageId page;
        const char* number;
        int right;
        std::array<const char*, 3> marks;
        PageId next;
    };
    const Expected expected[] = {
        {PageId::Form1, "1", 0, {"", "?", "???"}, PageId::Form2},
        {PageId::Form2, "2", 1, {"???", "", "?"}, PageId::Form3},
        {PageId::Form3, "3", 0, {"", "?", "???"}, PageId::Form4},
        {PageId::Form4, "4", 0, {"", "?", "???"}, PageId::Form5},
        {PageId::Form5, "5", 2, {"???", "?", ""}, PageId::Form11},
    };
    const auto& table = quiz::quizTable();
    ASSERT_EQ(table.size(), std::size(expected));
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Labels any failure with the question's number, so a wrong row is easy to find.
        SCOPED_TRACE(expected[i].number);
        EXPECT_EQ(table[i].page, expected[i].page);
        EXPECT_EQ(table[i].number, expected[i].number);
        EXPECT_EQ(table[i].rightOption, expected[i].right);
        for (int option = 0; option < quiz::optionCount; ++option)
            EXPECT_EQ(table[i].marks[option], expected[i].marks[option]);
        EXPECT_EQ(table[i].next, expected[i].next);
    }
}

TEST(QuizTable, EveryPageHasOneQuestionMarkAndOneTripleMark)
{
    for (const auto& row : quiz::quizTable()) {
        // A multiset compares the marks regardless of order, so a duplicate or a missing mark
        // fails.
        const std::multiset<std::string_view> marks(row.marks.begin(), row.marks.end());
        EXPECT_EQ(marks, (std::multiset<std::string_view>{"", "?", "???"})) << row.number;
        EXPECT_TRUE(row.marks[row.rightOption].empty()) << row.number;
    }
}

TEST(QuizTable, NextPagesChainEveryQuestionOnceAndEndOnTheResult)
{
    PageId page = PageId::Form1;
    std::set<PageId> seen;
    while (page != PageId::Form11) {
        // Stops on the first revisit, which also keeps a cycle that never reaches Form11 from
        // looping forever.
        ASSERT_TRUE(seen.insert(page).second) << "page visited twice";
        page = quiz::quizRow(page).next;
    }
    // Equal counts mean the chain passed through every row, not just some of them.
    EXPECT_EQ(seen.size(), quiz::quizTable().size());
}

TEST(QuizTable, TheResultPageHasNoQuestionRow)
{
    EXPECT_THROW(quiz::quizRow(PageId::Form11), std::invalid_argument);
}

TEST(QuizTable, PagesAreNamedAfterTheirClasses)
{
    EXPECT_EQ(quiz::pageName(PageId::Form1), "Form1");
    EXPECT_EQ(quiz::pageName(PageId::Form5), "Form5");
    EXPECT_EQ(quiz::pageName(PageId::Form11), "Form11");
}

}  // namespace
