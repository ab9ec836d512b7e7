/*
 * Maps page ids to their names and holds the five question rows in a static constant table. A
 * lookup finds a row by page id and throws for a page that has none.
 */
#include "quiz/quiztable.h"

#include <stdexcept>

namespace quiz {

std::string_view pageName(PageId page)
{
    switch (page) {
    case PageId::Form1: return "Form1";
    case PageId::Form2: return "Form2";
    case PageId::Form3: return "Form3";
    case PageId::Form4: return "Form4";
    case PageId::Form5: return "Form5";
    case PageId::Form11: return "Form11";
    }
    // Reached only for a value outside the enumerators, since each enumerator returns above.
    throw std::invalid_argument("unknown page");
}

const std::array<QuizRow, questionCount>& quizTable()
{
    // In each row the right option has the empty mark, and the next pages chain Form1 through
    // Form5 to the result page Form11.
    static constexpr std::array<QuizRow, questionCount> table{{
        {PageId::Form1, "1", 0, {"", "?", "???"}, PageId::Form2},
        {PageId::Form2, "2", 1, {"???", "", "?"}, PageId::Form3},
        {PageId::Form3, "3", 0, {"", "?", "???"}, PageId::Form4},
        {PageId::Form4, "4", 0, {"", "?", "???"}, PageId::Form5},
        {PageId::Form5, "5", 2, {"???", "?", ""}, PageId::Form11},
    }};
    return table;
}

const QuizRow& quizRow(PageId questionPage)
{
    for (const QuizRow& row : quizTable())
        if (row.page == questionPage)
            return row;
    // Form11 has no row, so asking for it throws.
    throw std::invalid_argument("not a question page");
}

}  // namespace quiz
