/*
 * Locates the committed page bitmaps and caches each one on first request in a function-local map
 * keyed by page name; a file that cannot be opened throws, and nothing is cached.
 */
#include "committedpictures.h"

#include <map>
#include <string>

namespace picturetests {

std::filesystem::path assetsFolder() { return HEATQUIZ_ASSETS_DIR; }

std::filesystem::path picturePath(const ExpectedPage& page)
{
    return assetsFolder() / "pictures" / (std::string(page.name) + ".bmp");
}

const BitmapFile& committedPicture(const ExpectedPage& page)
{
    static std::map<std::string, BitmapFile> read;
    auto found = read.find(page.name);
    if (found == read.end())
        found = read.emplace(page.name, BitmapFile(picturePath(page))).first;
    return found->second;
}

}  // namespace picturetests
