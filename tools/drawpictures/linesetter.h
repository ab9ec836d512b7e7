#pragma once

#include "fontface.h"
#include "inkcanvas.h"
#include "questionpictures.h"

namespace drawpictures {

// Sets the lines of the question pictures: 24 px type with grey edges, and powers of ten
// as mantissa, blank, a one-pixel multiplication dot, "10" and a small solid exponent.
class LineSetter {
public:
    explicit LineSetter(const FontFace& font) : font_(font) {}

    void draw(const TextLine& line, InkCanvas& canvas) const;

private:
    const FontFace& font_;
};

}  // namespace drawpictures
