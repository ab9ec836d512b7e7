/*
 * Holds each question page's designed geometry in twips and finds a page's entry by its id. The
 * pages differ in coordinates, in label colour and in which of two shared control orders they use;
 * Form1 has orders of its own.
 */
#include "pages/questionlayout.h"

#include <stdexcept>

namespace pages {

namespace {

using enum Control;

// Stacking lists run from the top control down: Form1 keeps Command1 second from the top, while
// the later pages put it below the picture.
constexpr ControlOrder firstPageStacking{Option3, Command1, Option2, Option1, Picture1, Label2};
constexpr ControlOrder laterPageStacking{Option3, Option2, Option1, Picture1, Command1, Label2};
// Tab orders set the focus chain, and the first control in it that takes tab focus gets the focus,
// so Form1 and the later pages may start on different controls.
constexpr ControlOrder firstPageTabs{Picture1, Option1, Option2, Command1, Label2, Option3};
constexpr ControlOrder laterPageTabs{Command1, Label2, Picture1, Option1, Option2, Option3};

using quiz::PageId;

// Lookup matches the page field, so the order of these rows does not matter; Form4 is the one row
// whose label keeps the system text colour instead of black.
const std::array<QuestionLayout, quiz::questionCount> layouts{{
    {PageId::Form1, {10395, 2340}, {0, -120, 10455, 1815}, {{{840, 480}, {840, 900}, {840, 1320}}},
     {4800, 1800}, {3720, 1800, 975, 495}, false, firstPageStacking, firstPageTabs},
    {PageId::Form2, {7830, 2940}, {0, 0, 7815, 2295}, {{{840, 1000}, {840, 1400}, {840, 1800}}},
     {3360, 2400}, {2520, 2400, 735, 495}, false, laterPageStacking, laterPageTabs},
    {PageId::Form3, {9780, 2940}, {0, 0, 9855, 2295}, {{{840, 1000}, {840, 1380}, {840, 1780}}},
     {4560, 2400}, {3720, 2400, 735, 495}, false, laterPageStacking, laterPageTabs},
    {PageId::Form4, {6225, 2940}, {0, 0, 6255, 2295}, {{{960, 1080}, {960, 1480}, {960, 1920}}},
     {2640, 2400}, {1680, 2400, 735, 495}, true, laterPageStacking, laterPageTabs},
    {PageId::Form5, {10755, 2955}, {0, 0, 10935, 2295}, {{{840, 960}, {840, 1380}, {840, 1800}}},
     {4410, 2400}, {3570, 2400, 735, 495}, false, laterPageStacking, laterPageTabs},
}};

}  // namespace

const QuestionLayout& questionLayout(quiz::PageId page)
{
    for (const QuestionLayout& layout : layouts)
        if (layout.page == page)
            return layout;
    // Form11, the result page, has no entry and ends here.
    throw std::invalid_argument("not a question page");
}

}  // namespace pages
