/*
 * Drives quiz::QuestionRules for each page through EffectLog, which turns every effect into a
 * string in the order it arrives. Each test builds the rules from quizRow of a page, calls Load,
 * and feeds PressNext a sequence of picks. It then compares the recorded effects and the miss
 * count. Other tests pin down that the mark is set before the next page opens and the page hides
 * last, that Load resets the count, that counts past 16 bits survive, and that addMiss stops at
 * the 32-bit maximum.
 */
#include "quiz/questionrules.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using quiz::PageId;
using quiz::Picks;
using quiz::QuestionRules;

// Each flag of Picks stands for one option, in order.
constexpr Picks none{false, false, false};
constexpr Picks first{true, false, false};
constexpr Picks second{false, true, false};
constexpr Picks third{false, false, true};

// Records every effect in order, as the window would apply it.
class EffectLog : public quiz::PageEffects {
public:
    std::vector<std::string> events;
    std::string markText;
    // A test can set this hook to see the log's state at the moment the next page opens.
    std::function<void(PageId)> onOpen;

    void setMarkText(const std::string& text) override
    {
        markText = text;
        events.push_back("mark " + text);
    }
    void openPage(PageId page) override
    {
        events.push_back("open " + std::string(quiz::pageName(page)));
        if (onOpen)
            onOpen(page);
    }
    void hideThisPage() override { events.push_back("hide"); }
};

struct PressCase {
    const char* name;
    PageId page;
    std::vector<Picks> presses;
    std::vector<std::string> events;
    std::int32_t missCount;
};

void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }

class PressNextCases : public testing::TestWithParam<PressCase> {};

TEST_P(PressNextCases, AppliesItsEffectsInOrder)
{
    const PressCase& c = GetParam();
    // Load comes before any press, so each case starts from a count of zero.
    QuestionRules rules(quiz::quizRow(c.page));
    rules.Load();
    EffectLog log;
    for (const Picks& picks : c.presses)
        rules.PressNext(picks, log);
    EXPECT_EQ(log.events, c.events);
    EXPECT_EQ(rules.missCount(), c.missCount);
}

// The double blank in "mark  0" is the separator plus the blank that NumberText writes before a
// non-negative count.
INSTANTIATE_TEST_SUITE_P(Presses, PressNextCases, testing::Values(
    PressCase{"NothingPickedChangesNothing", PageId::Form1, {none, none}, {}, 0},
    PressCase{"RightAtFirstPressWritesBlankZero", PageId::Form1, {first},
              {"mark  0", "open Form2", "hide"}, 0},
    PressCase{"WrongPickWritesItsMarkAndCounts", PageId::Form1, {second, third, third},
              {"mark ?", "mark ???", "mark ???"}, 3},
    PressCase{"Form2MarksThenCountThenNextPage", PageId::Form2, {first, third, second},
              {"mark ???", "mark ?", "mark  2", "open Form3", "hide"}, 2},
    PressCase{"Form3RightIsTheFirstOption", PageId::Form3, {second, first},
              {"mark ?", "mark  1", "open Form4", "hide"}, 1},
    PressCase{"Form4RightIsTheFirstOption", PageId::Form4, {third, first},
              {"mark ???", "mark  1", "open Form5", "hide"}, 1},
    PressCase{"Form5HandsOverToTheResult", PageId::Form5, {first, second, third},
              {"mark ???", "mark ?", "mark  2", "open Form11", "hide"}, 2},
    // The windows never pick two options at once, but the rules still test each on its own,
    // in order, after the right branch has already handed the quiz on.
    PressCase{"TwoFlagsRunBothBranchesInTestOrder", PageId::Form1, {{true, false, true}},
              {"mark  0", "open Form2", "hide", "mark ???"}, 1}),
    [](const testing::TestParamInfo<PressCase>& info) { return info.param.name; });

TEST(QuestionRules, TheMarkIsWrittenBeforeTheNextPageLoadsAndThePageHidesAfter)
{
    QuestionRules form5(quiz::quizRow(PageId::Form5));
    form5.Load();
    EffectLog log;
    form5.PressNext(second, log);
    std::string markSeenByNextLoad;
    // The hook is set only after the first press, so it sees the open caused by the second, right
    // pick.
    log.onOpen = [&](PageId) { markSeenByNextLoad = log.markText; log.events.push_back("next page loaded"); };
    form5.PressNext(third, log);
    // The mark already holds the one miss from the earlier press when the next page loads.
    EXPECT_EQ(markSeenByNextLoad, " 1");
    EXPECT_EQ(log.events.back(), "hide");
    // Opening the next page comes just before hiding this one.
    EXPECT_EQ(log.events[log.events.size() - 2], "next page loaded");
}

TEST(QuestionRules, LoadResetsTheMissCount)
{
    QuestionRules rules(quiz::quizRow(PageId::Form2));
    EffectLog log;
    // On Form2 the first option is a miss, as the case table shows, so the count is 1 before Load.
    rules.PressNext(first, log);
    rules.Load();
    EXPECT_EQ(rules.missCount(), 0);
}

class ManyMisses : public testing::TestWithParam<int> {};

// The right pick writes every earlier miss, however many: past the old 16-bit limit too,
// where the quiz must neither overflow nor stop.
TEST_P(ManyMisses, ThenTheRightPickWritesTheirCount)
{
    QuestionRules rules(quiz::quizRow(PageId::Form3));
    rules.Load();
    EffectLog log;
    // The test expects every press of the third option on Form3 to count as a miss.
    for (int i = 0; i < GetParam(); ++i)
        rules.PressNext(third, log);
    EXPECT_EQ(rules.missCount(), GetParam());
    rules.PressNext(first, log);
    EXPECT_EQ(log.markText, " " + std::to_string(GetParam()));
    EXPECT_EQ(log.events.back(), "hide");
}

// 32767 and 32768 sit on either side of the 16-bit limit.
INSTANTIATE_TEST_SUITE_P(Counts, ManyMisses, testing::Values(10, 32767, 32768, 40000));

TEST(QuestionRules, TheMissCountStopsAtItsMaximum)
{
    constexpr auto most = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(quiz::addMiss(0), 1);
    EXPECT_EQ(quiz::addMiss(most - 1), most);
    // At the maximum, a further miss leaves the count unchanged instead of wrapping.
    EXPECT_EQ(quiz::addMiss(most), most);
}

}  // namespace
