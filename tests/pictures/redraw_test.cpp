// The committed assets are the tool's output: anyone can redraw them and get the same bytes.

#include "binaryfile.h"
#include "committedpictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <stdlib.h>

namespace fs = std::filesystem;

namespace picturetests {
namespace {

// Paths are relative to the assets folder, so this set can be compared directly with filesBelow of
// the redraw folder.
std::set<fs::path> drawnFiles()
{
    const fs::path icons = "icons";
    std::set<fs::path> files{icons / "heatquiz.ico", icons / "heatquiz-32.bmp", icons / "heatquiz-16.bmp"};
    for (const ExpectedPage& page : expectedPages())
        files.insert(fs::relative(picturePath(page), assetsFolder()));
    return files;
}

// Only regular files are listed, from every level below the folder, as paths relative to it;
// folders themselves are left out.
std::set<fs::path> filesBelow(const fs::path& folder)
{
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.insert(fs::relative(entry.path(), folder));
    return files;
}

class RedrawnAssets : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing XXXXXX in place and creates the folder, so the pattern
        // string then names it.
        std::string pattern = (fs::temp_directory_path() / "heatquiz-redraw-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    // Removes the folder and everything the tool wrote into it, whether the test passed or failed.
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

TEST_F(RedrawnAssets, MatchTheCommittedFilesByteForByte)
{
    // The tool path and the folder are single-quoted so that the shell passes each as one
    // argument.
    const std::string command = std::string("'") + DRAWPICTURES_TOOL + "' '" + folder_.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // Set equality fails on an extra file as well as on a missing one.
    ASSERT_EQ(filesBelow(folder_), drawnFiles());

    for (const fs::path& file : drawnFiles()) {
        const BinaryFile drawn(folder_ / file);
        const BinaryFile committed(assetsFolder() / file);
        // The sizes are checked first so that mismatch never reads past the end of the committed
        // bytes.
        ASSERT_EQ(drawn.size(), committed.size()) << file;
        const auto difference = std::mismatch(drawn.bytes().begin(), drawn.bytes().end(), committed.bytes().begin());
        EXPECT_EQ(difference.first, drawn.bytes().end())
            << file << " first differs at byte " << (difference.first - drawn.bytes().begin());
    }
}

}  // namespace
}  // namespace picturetests
