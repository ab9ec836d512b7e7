// Tells whether a window shows an image, pixel for pixel, with its top-left corner at the given
// place of the window. The end-to-end tests poll it while waiting for a label's text, so it does
// as little as it can: one image read from the server, one file, no toolkit.
// Usage: shows_image WINDOW_ID LEFT TOP EXPECTED.ppm
// Exits 0 on an exact match, 1 on any difference, 2 when it cannot tell.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// An image as rows of 8-bit red, green and blue, read from a binary PPM file.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

bool readPpm(const char* path, RgbImage& image)
{
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int maximum = 0;
    file >> magic >> image.width >> image.height >> maximum;
    if (!file || magic != "P6" || maximum != 255 || image.width <= 0 || image.height <= 0)
        return false;
    file.get();  // the single white space that ends the header
    image.rgb.resize(std::size_t(image.width) * image.height * 3);
    file.read(reinterpret_cast<char*>(image.rgb.data()), std::streamsize(image.rgb.size()));
    return bool(file);
}

// One colour channel of an X pixel, scaled to 8 bits.
unsigned char channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!(mask >> shift & 1))
        ++shift;
    const unsigned long maximum = mask >> shift;
    return static_cast<unsigned char>(((pixel & mask) >> shift) * 255 / maximum);
}

bool sameImage(XImage* shown, const RgbImage& expected)
{
    const unsigned char* want = expected.rgb.data();
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x, want += 3) {
            const unsigned long pixel = XGetPixel(shown, x, y);
            if (channel(pixel, shown->red_mask) != want[0] || channel(pixel, shown->green_mask) != want[1] ||
                channel(pixel, shown->blue_mask) != want[2])
                return false;
        }
    }
    return true;
}

// A window that is not viewable, or too small for the rectangle, has nothing to show yet.
int ignoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s WINDOW_ID LEFT TOP EXPECTED.ppm\n", argv[0]);
        return 2;
    }
    RgbImage expected;
    if (!readPpm(argv[4], expected)) {
        std::fprintf(stderr, "%s: cannot read %s as a binary PPM image\n", argv[0], argv[4]);
        return 2;
    }
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 2;
    }
    XSetErrorHandler(ignoreError);
    XImage* shown = XGetImage(display.get(), std::strtoul(argv[1], nullptr, 0), std::atoi(argv[2]),
                              std::atoi(argv[3]), expected.width, expected.height, AllPlanes, ZPixmap);
    if (!shown)
        return 1;
    const bool same = sameImage(shown, expected);
    XDestroyImage(shown);
    return same ? 0 : 1;
}
