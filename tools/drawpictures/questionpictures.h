#pragma once

#include <string_view>
#include <vector>

namespace drawpictures {

inline constexpr int ragged = -1;

// One line of a question picture. A line with a power of ten holds its text up to the
// exponent in `text`, then the exponent, the blanks after it and the rest of the line;
// every other line is all in `text`. The line is drawn with its first ink in column
// `inkLeft` and its letters standing on row `baseline`. A justified line spreads its words
// until its last ink reaches column `justifiedRight`.
struct TextLine {
    std::u32string_view text;
    std::u32string_view exponent;
    int blanksAfterExponent;
    std::u32string_view afterExponent;
    int inkLeft;
    int baseline;
    int justifiedRight;
};

struct QuestionPicture {
    std::string_view name;
    int width;
    int height;
    std::vector<TextLine> lines;
};

// The five question pictures, Form1 to Form5: the question, then the answers of
// Option1, Option2 and Option3 from the top down.
const std::vector<QuestionPicture>& questionPictures();

}  // namespace drawpictures
