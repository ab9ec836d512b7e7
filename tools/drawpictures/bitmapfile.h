#pragma once

#include "inkcanvas.h"

#include <filesystem>

namespace drawpictures {

// The grey behind the text: it belongs to the pictures, not to the system's colours.
inline constexpr int backgroundGrey = 234;

// Writes black ink on the background grey as a 24-bit uncompressed Windows bitmap:
// 54-byte header, rows from the bottom up, each padded with zeros to four bytes.
void writeBitmap(const std::filesystem::path& file, const InkCanvas& canvas);

}  // namespace drawpictures
