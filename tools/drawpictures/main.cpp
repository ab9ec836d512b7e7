// Draws the question pictures and the application icon into an assets folder:
//   drawpictures ASSETS_DIR
// writes ASSETS_DIR/pictures/Form1.bmp .. Form5.bmp, ASSETS_DIR/icons/heatquiz.ico and the same
// icon as ASSETS_DIR/icons/heatquiz-32.bmp and heatquiz-16.bmp.

#include "bitmapfile.h"
#include "fontface.h"
#include "icon.h"
#include "inkcanvas.h"
#include "linesetter.h"
#include "questionpictures.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace drawpictures;

namespace {

// Draws each question picture on its own canvas, line by line, and writes it under the picture's
// name. One font face is opened and shared by all of them.
void drawPictures(const fs::path& folder)
{
    const FontFace font(PICTURE_FONT);
    const LineSetter setter(font);
    for (const QuestionPicture& picture : questionPictures()) {
        InkCanvas canvas(picture.width, picture.height);
        for (const TextLine& line : picture.lines)
            setter.draw(line, canvas);
        writeBitmap(folder / (std::string(picture.name) + ".bmp"), canvas);
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    // Exit codes are 2 for wrong usage, 1 for any error thrown while drawing or writing, and 0 on
    // success.
    if (argc != 2) {
        std::cerr << "usage: drawpictures ASSETS_DIR\n";
        return 2;
    }
    try {
        const fs::path assets = argv[1];
        // The folders are made first because writeTo only opens files and does not create
        // directories.
        fs::create_directories(assets / "pictures");
        fs::create_directories(assets / "icons");
        drawPictures(assets / "pictures");
        // The 32-pixel image comes first, so it is the first entry in the .ico directory. Each
        // size is also saved as its own bitmap, named by its size.
        const std::vector<IconImage> icon{drawIcon(32), drawIcon(16)};
        writeIcon(assets / "icons" / "heatquiz.ico", icon);
        for (const IconImage& image : icon)
            writeIconBitmap(assets / "icons" / ("heatquiz-" + std::to_string(image.size) + ".bmp"), image);
    } catch (const std::exception& error) {
        // An error partway through leaves the files already written in place.
        std::cerr << "drawpictures: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
