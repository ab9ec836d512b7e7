#pragma once

#include "bitmapfile.h"
#include "expectedpages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace picturetests {

// The committed assets folder of the source tree.
std::filesystem::path assetsFolder();

std::filesystem::path picturePath(const ExpectedPage& page);

// The committed bitmap of a page, read once per test run.
const BitmapFile& committedPicture(const ExpectedPage& page);

// The answer lines are the last three, those of Option1, Option2 and Option3.
inline const ExpectedLine& answerLine(const ExpectedPage& page, std::size_t option)
{
    return page.lines[page.lines.size() - page.options.size() + option];
}

// Runs each test once for each of the five pictures.
class EachPicture : public ::testing::TestWithParam<ExpectedPage> {
protected:
    const ExpectedPage& page() const { return GetParam(); }
    const BitmapFile& picture() const { return committedPicture(GetParam()); }
};

// Names the page in test output instead of dumping its bytes.
inline void PrintTo(const ExpectedPage& page, std::ostream* out) { *out << page.name; }

struct PageName {
    std::string operator()(const ::testing::TestParamInfo<ExpectedPage>& info) const { return info.param.name; }
};

}  // namespace picturetests
