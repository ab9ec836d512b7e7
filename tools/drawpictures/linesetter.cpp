#include "linesetter.h"

#include <cstdint>

namespace drawpictures {
namespace {

constexpr int textEm = 24;
constexpr int exponentEm = 16;  // two thirds of the text: 12 points against 18
// The multiplication dot and the exponent's last row stand this far above the baseline.
constexpr int raisedRows = 7;
constexpr char32_t multiplicationDot = U'\u00B7';
// Background columns around the dot: its blank before, nothing but the glyphs' own
// bearings after.
constexpr int backgroundBeforeDot = 8;
constexpr int backgroundAfterDot = 5;
constexpr int blankPixels = 6;

// Background columns between an exponent and the unit after its blanks: the small digit
// keeps one column of bearing of its own.
int backgroundAfterExponent(int blanks) { return blanks * blankPixels + 1; }

int firstInkColumn(const GlyphImage& image)
{
    for (int x = 0; x < image.width; ++x)
        for (int y = 0; y < image.rows; ++y)
            if (image.at(x, y) != 0)
                return image.left + x;
    return image.left;
}

// Lays glyphs along a line, the pen advancing by unhinted widths so that long lines keep
// the widths the face was designed for; each glyph lands on the nearest whole column.
// Around a multiplication dot and after an exponent the gaps are set in whole columns of
// background instead.
class Composer {
public:
    explicit Composer(const FontFace& font) : font_(font) {}

    void write(std::u32string_view text, int emPixels = textEm, Smoothing smoothing = Smoothing::Grey,
               int baseline = 0)
    {
        for (char32_t character : text) {
            if (character == U' ')
                blank();
            else if (character == multiplicationDot)
                dot();
            else
                place(font_.render(character, emPixels, smoothing), baseline);
        }
    }

    void writeExponent(std::u32string_view digits, int blanksAfter)
    {
        write(digits, exponentEm, Smoothing::Solid, -raisedRows);
        backgroundBeforeNext_ = backgroundAfterExponent(blanksAfter);
        wordStarting_ = true;
    }

    // Words begin after blanks; the first word is not counted.
    const std::vector<std::size_t>& wordStarts() const { return wordStarts_; }
    std::vector<Mark>& marks() { return marks_; }

private:
    void blank()
    {
        pen_ += font_.render(U' ', textEm, Smoothing::Grey).advance;
        wordStarting_ = !marks_.empty();
    }

    void place(GlyphImage image, int baseline)
    {
        if (backgroundBeforeNext_ != 0) {
            const int inkColumn = inkBoxOf(marks_).right + 1 + backgroundBeforeNext_;
            pen_ = static_cast<std::int64_t>(inkColumn - firstInkColumn(image)) << 16;
            backgroundBeforeNext_ = 0;
        }
        if (wordStarting_)
            wordStarts_.push_back(marks_.size());
        wordStarting_ = false;
        const std::int64_t advance = image.advance;
        marks_.push_back({std::move(image), static_cast<int>((pen_ + 0x8000) >> 16), baseline});
        pen_ += advance;
    }

    // A single solid pixel rather than the face's round dot.
    void dot()
    {
        GlyphImage pixel;
        pixel.width = 1;
        pixel.rows = 1;
        pixel.coverage = {255};
        backgroundBeforeNext_ = backgroundBeforeDot;
        place(std::move(pixel), -raisedRows);
        backgroundBeforeNext_ = backgroundAfterDot;
    }

    const FontFace& font_;
    std::int64_t pen_ = 0;
    int backgroundBeforeNext_ = 0;
    bool wordStarting_ = false;
    std::vector<Mark> marks_;
    std::vector<std::size_t> wordStarts_;
};

// Widens the gaps between words as evenly as whole pixels allow, so that the last ink
// lands on `right`.
void justify(std::vector<Mark>& marks, const std::vector<std::size_t>& wordStarts, int right)
{
    const int extra = right - inkBoxOf(marks).right;
    const auto gaps = static_cast<int>(wordStarts.size());
    for (int gap = 0; gap < gaps; ++gap) {
        const std::size_t end = gap + 1 < gaps ? wordStarts[static_cast<std::size_t>(gap + 1)] : marks.size();
        const int shift = extra * (gap + 1) / gaps;
        for (std::size_t i = wordStarts[static_cast<std::size_t>(gap)]; i < end; ++i)
            marks[i].x += shift;
    }
}

}  // namespace

void LineSetter::draw(const TextLine& line, InkCanvas& canvas) const
{
    Composer composer(font_);
    composer.write(line.text);
    if (!line.exponent.empty()) {
        composer.writeExponent(line.exponent, line.blanksAfterExponent);
        composer.write(line.afterExponent);
    }
    std::vector<Mark>& marks = composer.marks();
    const int dx = line.inkLeft - inkBoxOf(marks).left;
    if (line.justifiedRight != ragged)
        justify(marks, composer.wordStarts(), line.justifiedRight - dx);
    for (const Mark& mark : marks)
        canvas.stamp(mark, dx, line.baseline);
}

}  // namespace drawpictures
