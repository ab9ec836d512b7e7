#include "quiz/numbertext.h"

#include <charconv>
#include <limits>

namespace quiz {

std::string NumberText(std::int64_t n)
{
    // Formatting the magnitude as unsigned keeps the lowest int64 from overflowing on negation.
    const std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), magnitude).ptr;
    std::string text(1, n < 0 ? '-' : ' ');
    text.append(digits, end);
    return text;
}

std::int64_t LeadingNumber(std::string_view text)
{
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos)
        return 0;
    bool negative = false;
    if (text[at] == '+' || text[at] == '-') {
        negative = text[at] == '-';
        ++at;
    }
    // The magnitude may reach one past the largest int64 when negative; beyond that it saturates.
    const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    std::uint64_t magnitude = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        const unsigned digit = static_cast<unsigned>(text[at] - '0');
        if (magnitude > (limit - digit) / 10) {
            magnitude = limit;
            break;
        }
        magnitude = magnitude * 10 + digit;
    }
    return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

}  // namespace quiz
