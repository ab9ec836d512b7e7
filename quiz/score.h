#pragma once

#include "quiz/quiztable.h"

#include <array>
#include <cstdint>
#include <string>

namespace quiz {

// Each answered page leaves its miss count as text in its mark label; the score is read back
// from those texts, in page order. 64 bits hold five saturated 32-bit counts with room to spare;
// texts that read beyond them make the sum and the score stop at the ends of int64.
struct ScoreSheet {
    std::array<std::int64_t, questionCount> markValues{};
    std::int64_t markSum = 0;
    std::int64_t score = 0;
};

inline constexpr std::int64_t fullScore = 5;

ScoreSheet scoreFromMarks(const std::array<std::string, questionCount>& markTexts);

}  // namespace quiz
