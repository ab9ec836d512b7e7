/*
 * Saves the collected bytes to a file, replacing any earlier contents.
 */
#include "littleendian.h"

#include <fstream>
#include <stdexcept>

namespace drawpictures {

void LittleEndianBytes::writeTo(const std::filesystem::path& file) const
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
    // A file that fails to open also leaves the stream failed, so this one check covers both
    // opening and writing.
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace drawpictures
