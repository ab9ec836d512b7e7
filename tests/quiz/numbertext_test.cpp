#include "quiz/numbertext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>

namespace {

using quiz::LeadingNumber;
using quiz::NumberText;

struct NumberCase {
    std::int64_t number;
    const char* text;
};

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

TEST(NumberText, IgnoresTheUsersLocale)
{
    // A locale with digit grouping must not put separators into a score.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "C.UTF-8"))
        GTEST_SKIP() << "no locale to switch to";
    EXPECT_EQ(NumberText(1234567), " 1234567");
    std::setlocale(LC_ALL, "C");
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
