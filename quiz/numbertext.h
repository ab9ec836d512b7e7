#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quiz {

// The text of a whole number as the pages show it: a blank in place of a plus sign,
// then the decimal digits, whatever the user's locale.
std::string NumberText(std::int64_t n);

// The number at the start of a text, after any leading blanks; a text that starts with
// no number reads as 0. Saturates instead of overflowing, so no text can break the score.
std::int64_t LeadingNumber(std::string_view text);

}  // namespace quiz
