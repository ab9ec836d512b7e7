/*
 * Tests quiz::NumberText and quiz::LeadingNumber. NumberText must write a blank before a
 * non-negative number and a minus before a negative one, then the plain digits. Its output must
 * read back through LeadingNumber as the same number, even under a locale that groups digits.
 * LeadingNumber must skip leading blanks, stop at the first non-digit and clamp values that
 * overflow 64 bits.
 */
#include "quiz/numbertext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>

namespace {

using quiz::LeadingNumber;
using quiz::NumberText;

struct NumberCase {
    std::int64_t number;
    const char* text;
};

// Google Test calls this overload to show a case's number in test names and failure messages.
void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.number; }

class NumberTextCases : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextCases, WritesABlankOrMinusThenThePlainDigits)
{
    EXPECT_EQ(NumberText(GetParam().number), GetParam().text);
}

TEST_P(NumberTextCases, ReadsBackAsTheSameNumber)
{
    EXPECT_EQ(LeadingNumber(NumberText(GetParam().number)), GetParam().number);
}

// The values straddle the 16-bit and 32-bit limits; the 64-bit minimum has no positive
// counterpart.
INSTANTIATE_TEST_SUITE_P(Numbers, NumberTextCases, testing::Values(
    NumberCase{0, " 0"},
    NumberCase{5, " 5"},
    NumberCase{10, " 10"},
    NumberCase{32767, " 32767"},
    NumberCase{32768, " 32768"},
    NumberCase{40000, " 40000"},
    NumberCase{std::numeric_limits<std::int32_t>::max(), " 2147483647"},
    NumberCase{-2, "-2"},
    NumberCase{-163830, "-163830"},
    NumberCase{5 - 5 * std::int64_t{std::numeric_limits<std::int32_t>::max()}, "-10737418230"},
    NumberCase{std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"}));

// A locale that groups digits, for C and C++ alike, as a user's may; the C locale again after.
// CTest points LOCPATH at the copy that the build makes.
class GroupingLocale : public testing::Test {
protected:
    static constexpr const char* name = "de_DE.UTF-8";

    void SetUp() override
    {
        const char* path = std::getenv("LOCPATH");
        // A fatal failure in SetUp keeps the test body from running, and the message shows where
        // the locale was looked for.
        ASSERT_NE(std::setlocale(LC_ALL, name), nullptr) << name << " not found; LOCPATH=" << (path ? path : "(unset)");
        // Both the C locale and the global C++ locale are switched, so NumberText cannot avoid
        // grouping by using the other one.
        std::locale::global(std::locale(name));
    }
    void TearDown() override
    {
        // Later tests in the same binary get the classic and C locales back.
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }
};

TEST_F(GroupingLocale, NumberTextIgnoresIt)
{
    std::ostringstream stream;
    stream << 1234567;
    ASSERT_EQ(stream.str(), "1.234.567") << "the locale must group digits, or this test proves nothing";
    EXPECT_EQ(NumberText(1234567), " 1234567");
    EXPECT_EQ(NumberText(-10737418230), "-10737418230");
}

struct LeadingCase {
    const char* text;
    std::int64_t number;
};

void PrintTo(const LeadingCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class LeadingNumberCases : public testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumberCases, ReadsTheNumberAfterLeadingBlanks)
{
    EXPECT_EQ(LeadingNumber(GetParam().text), GetParam().number);
}

// Empty, blank and non-digit texts, and a lone minus, all read as 0. Digits stop at the first
// other character. Values past 64 bits clamp to the nearest limit.
INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumberCases, testing::Values(
    LeadingCase{"", 0},
    LeadingCase{"   ", 0},
    LeadingCase{"?", 0},
    LeadingCase{"???", 0},
    LeadingCase{"-", 0},
    LeadingCase{"  42", 42},
    LeadingCase{"+7", 7},
    LeadingCase{"12abc", 12},
    LeadingCase{"007", 7},
    LeadingCase{"99999999999999999999999", std::numeric_limits<std::int64_t>::max()},
    LeadingCase{"-99999999999999999999999", std::numeric_limits<std::int64_t>::min()}));

}  // namespace
