/*
 * Opens one font file on a private FreeType library with fixed settings and renders single
 * characters into GlyphImage values. The constructor builds the library on plain heap allocation,
 * adds the default modules, selects the v40 TrueType interpreter and only then opens the face.
 * render sets the size, loads the glyph with the chosen hinting target, renders it and copies the
 * bitmap out as 0–255 coverage. Every FreeType error becomes a std::runtime_error through check.
 */
#include "fontface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_DRIVER_H

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace drawpictures {
namespace {

void* allocate(FT_Memory, long size) { return std::malloc(static_cast<std::size_t>(size)); }
void release(FT_Memory, void* block) { std::free(block); }
void* reallocate(FT_Memory, long, long newSize, void* block)
{
    return std::realloc(block, static_cast<std::size_t>(newSize));
}

// Static storage, so the record outlives every library created from it.
FT_MemoryRec_ heapMemory{nullptr, allocate, release, reallocate};

void check(FT_Error error, const std::string& what)
{
    if (error != 0)
        throw std::runtime_error("FreeType failed to " + what + " (error " + std::to_string(error) + ")");
}

// The font's own hints with the v40 interpreter: rows snap to the pixel grid (crisp
// baselines and x-heights), columns keep the outline's shape.
FT_Int32 loadFlags(Smoothing smoothing)
{
    const FT_Int32 common = FT_LOAD_NO_BITMAP | FT_LOAD_NO_AUTOHINT;
    return common | (smoothing == Smoothing::Grey ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
}

std::vector<std::uint8_t> coverageOf(const FT_Bitmap& bitmap)
{
    std::vector<std::uint8_t> coverage;
    coverage.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.rows);
    for (unsigned y = 0; y < bitmap.rows; ++y) {
        // Rows lie pitch bytes apart, which can be more than the width in bytes.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (unsigned x = 0; x < bitmap.width; ++x) {
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                coverage.push_back((row[x / 8] >> (7 - x % 8)) & 1 ? 255 : 0);
            else
                coverage.push_back(row[x]);
        }
    }
    return coverage;
}

}  // namespace

FontFace::FontFace(const std::filesystem::path& file)
{
    check(FT_New_Library(&heapMemory, &library_), "create a library");
    FT_Add_Default_Modules(library_);
    // Set before the face is opened, so the face is loaded under this interpreter.
    FT_UInt interpreter = TT_INTERPRETER_VERSION_40;
    check(FT_Property_Set(library_, "truetype", "interpreter-version", &interpreter),
          "select the hinting interpreter");
    check(FT_New_Face(library_, file.c_str(), 0, &face_), "open " + file.string());
}

FontFace::~FontFace()
{
    // The face belongs to the library, so it is released first.
    FT_Done_Face(face_);
    FT_Done_Library(library_);
}

GlyphImage FontFace::render(char32_t character, int emPixels, Smoothing smoothing) const
{
    // The size is set on every call because one face serves both the text and the exponent sizes.
    check(FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(emPixels)), "set the size");
    const FT_UInt index = FT_Get_Char_Index(face_, character);
    // Index 0 means the font has no glyph, so this throws instead of drawing the font's
    // missing-glyph shape.
    if (index == 0)
        throw std::runtime_error("the font has no glyph for character " + std::to_string(character));
    check(FT_Load_Glyph(face_, index, loadFlags(smoothing)), "load a glyph");
    const FT_Render_Mode mode = smoothing == Smoothing::Grey ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO;
    check(FT_Render_Glyph(face_->glyph, mode), "render a glyph");

    const FT_GlyphSlot slot = face_->glyph;
    GlyphImage image;
    image.left = slot->bitmap_left;
    // bitmap_top counts rows above the baseline. A glyph 17 rows tall that ends on the baseline
    // has bitmap_top 17 and gets top = -16.
    image.top = 1 - slot->bitmap_top;
    image.width = static_cast<int>(slot->bitmap.width);
    image.rows = static_cast<int>(slot->bitmap.rows);
    image.coverage = coverageOf(slot->bitmap);
    // The unhinted advance in 16.16 fixed point, so widths do not pick up per-glyph rounding.
    image.advance = slot->linearHoriAdvance;
    return image;
}

}  // namespace drawpictures
