#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace drawpictures {

// How a glyph's edges are drawn: grey coverage, or solid pixels with no smoothing.
enum class Smoothing { Grey, Solid };

// One rendered glyph. Coverage runs from 0 (untouched) to 255 (solid ink), row by row.
// `top` is the first row counted from the body's last row: a glyph that ends on the
// baseline has top = 1 - rows.
struct GlyphImage {
    int left = 0;
    int top = 0;
    int width = 0;
    int rows = 0;
    std::vector<std::uint8_t> coverage;
    std::int64_t advance = 0;  // unhinted, in 1/65536 px

    std::uint8_t at(int x, int y) const { return coverage[static_cast<std::size_t>(y * width + x)]; }
};

// A font file opened on a FreeType library of its own, set up explicitly rather than from
// the environment (FREETYPE_PROPERTIES) or fontconfig, so that every machine draws the
// same pixels from the same file.
class FontFace {
public:
    explicit FontFace(const std::filesystem::path& file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    GlyphImage render(char32_t character, int emPixels, Smoothing smoothing) const;

private:
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
};

}  // namespace drawpictures
