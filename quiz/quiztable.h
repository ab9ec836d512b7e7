#pragma once

#include <array>
#include <string_view>

namespace quiz {

enum class PageId { Form1, Form2, Form3, Form4, Form5, Form11 };

// The name a page goes by: its class name, the key under which its one instance lives.
std::string_view pageName(PageId page);

// One question page: its window caption, which option is right, the mark each wrong
// option leaves, and the page that opens after the right pick.
struct QuizRow {
    PageId page;
    std::string_view number;
    int rightOption;                         // 0 for Option1, 1 for Option2, 2 for Option3
    std::array<std::string_view, 3> marks;   // empty for the right option
    PageId next;
};

inline constexpr int optionCount = 3;
inline constexpr int questionCount = 5;

const std::array<QuizRow, questionCount>& quizTable();
const QuizRow& quizRow(PageId questionPage);

}  // namespace quiz
