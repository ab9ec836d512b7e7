#include "icon.h"

#include "bitmapfile.h"
#include "littleendian.h"

#include <array>
#include <optional>

namespace drawpictures {
namespace {

// The tilt is the rotation whose cosine and sine are 24/25 and 7/25 (about 16 degrees):
// exact ratios keep the drawing free of library trigonometry, so it is the same everywhere.
constexpr double tiltCos = 24.0 / 25.0;
constexpr double tiltSin = 7.0 / 25.0;
constexpr int samplesPerSide = 8;

// A rectangle in the window's own, untilted frame, in pixels of a 32-pixel icon.
struct Area {
    double left, top, right, bottom;
};

struct Layer {
    Area area;
    Rgba colour;
    double dx = 0;  // offset on the icon, after the tilt
    double dy = 0;
};

constexpr Rgba outline{0, 0, 0, 255};
constexpr Rgba cyan{0, 255, 255, 255};
constexpr Rgba white{255, 255, 255, 255};
constexpr Rgba shadowGrey{128, 128, 128, 255};

// Back to front. Lines keep one whole pixel at every size so the window stays outlined.
std::array<Layer, 4> layers(double scale)
{
    const double line = 1.0 / scale;
    const Area window{4, 6.5, 26, 24.5};
    const double barBottom = window.top + line + 5;
    return {{
        {window, shadowGrey, 2.5, 2.5},
        {window, outline},
        {{window.left + line, window.top + line, window.right - line, barBottom}, cyan},
        {{window.left + line, barBottom + line, window.right - line, window.bottom - line}, white},
    }};
}

bool covers(const Layer& layer, double x, double y)
{
    constexpr double centreX = 15;
    constexpr double centreY = 15.5;
    const double ux = x - layer.dx - centreX;
    const double uy = y - layer.dy - centreY;
    const double localX = centreX + ux * tiltCos - uy * tiltSin;
    const double localY = centreY + ux * tiltSin + uy * tiltCos;
    const Area& a = layer.area;
    return localX >= a.left && localX < a.right && localY >= a.top && localY < a.bottom;
}

std::optional<Rgba> colourAt(const std::array<Layer, 4>& stack, double x, double y)
{
    for (auto layer = stack.rbegin(); layer != stack.rend(); ++layer)
        if (covers(*layer, x, y))
            return layer->colour;
    return std::nullopt;
}

// Averages the samples that hit the window or its shadow; the rest of the pixel is
// transparent ground.
Rgba pixelAt(const std::array<Layer, 4>& stack, int px, int py, double scale)
{
    int red = 0, green = 0, blue = 0, hits = 0;
    for (int sy = 0; sy < samplesPerSide; ++sy)
        for (int sx = 0; sx < samplesPerSide; ++sx) {
            const double x = (px + (sx + 0.5) / samplesPerSide) / scale;
            const double y = (py + (sy + 0.5) / samplesPerSide) / scale;
            if (const auto colour = colourAt(stack, x, y)) {
                red += colour->red;
                green += colour->green;
                blue += colour->blue;
                ++hits;
            }
        }
    if (hits == 0)
        return {0, 0, 0, 0};
    const auto mean = [hits](int sum) { return static_cast<std::uint8_t>((sum + hits / 2) / hits); };
    constexpr int samples = samplesPerSide * samplesPerSide;
    return {mean(red), mean(green), mean(blue), static_cast<std::uint8_t>((hits * 255 + samples / 2) / samples)};
}

// Blue, green, red and alpha bytes, rows from the bottom up.
void appendPixels(LittleEndianBytes& bytes, const IconImage& image)
{
    for (int y = image.size - 1; y >= 0; --y)
        for (int x = 0; x < image.size; ++x) {
            const Rgba& p = image.pixels[static_cast<std::size_t>(y * image.size + x)];
            bytes.u8(p.blue);
            bytes.u8(p.green);
            bytes.u8(p.red);
            bytes.u8(p.alpha);
        }
}

void appendBitmap(LittleEndianBytes& bytes, const IconImage& image)
{
    const auto size = static_cast<std::uint32_t>(image.size);
    const std::uint32_t maskRowBytes = (size + 31) / 32 * 4;
    bytes.u32(40);
    bytes.u32(size);
    bytes.u32(size * 2);  // colour rows and mask rows together
    bytes.u16(1);
    bytes.u16(32);
    bytes.u32(0);
    bytes.u32(size * size * 4 + maskRowBytes * size);
    bytes.zeros(16);
    appendPixels(bytes, image);
    for (int y = image.size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskRowBytes, 0);
        for (int x = 0; x < image.size; ++x)
            if (image.pixels[static_cast<std::size_t>(y * image.size + x)].alpha < 128)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        for (std::uint8_t b : row)
            bytes.u8(b);
    }
}

}  // namespace

IconImage drawIcon(int size)
{
    const double scale = size / 32.0;
    const auto stack = layers(scale);
    IconImage image{size, {}};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.pixels.push_back(pixelAt(stack, x, y, scale));
    return image;
}

void writeIcon(const std::filesystem::path& file, const std::vector<IconImage>& images)
{
    constexpr std::uint32_t directoryBytes = 6;
    constexpr std::uint32_t entryBytes = 16;
    std::vector<LittleEndianBytes> bitmaps(images.size());
    for (std::size_t i = 0; i < images.size(); ++i)
        appendBitmap(bitmaps[i], images[i]);

    LittleEndianBytes bytes;
    bytes.u16(0);
    bytes.u16(1);  // an icon, not a cursor
    bytes.u16(static_cast<std::uint16_t>(images.size()));
    auto offset = static_cast<std::uint32_t>(directoryBytes + entryBytes * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        bytes.u8(static_cast<std::uint8_t>(images[i].size));
        bytes.u8(static_cast<std::uint8_t>(images[i].size));
        bytes.u8(0);  // no palette
        bytes.u8(0);
        bytes.u16(1);
        bytes.u16(32);
        bytes.u32(static_cast<std::uint32_t>(bitmaps[i].size()));
        bytes.u32(offset);
        offset += static_cast<std::uint32_t>(bitmaps[i].size());
    }
    for (const LittleEndianBytes& bitmap : bitmaps)
        bytes.append(bitmap);
    bytes.writeTo(file);
}

void writeIconBitmap(const std::filesystem::path& file, const IconImage& image)
{
    constexpr std::uint32_t fifthInfoHeaderBytes = 124;  // the version with an alpha mask
    constexpr std::uint32_t bitFields = 3;
    constexpr std::uint32_t sRgb = 0x73524742;  // 'sRGB'
    constexpr std::uint32_t perceptualIntent = 4;
    const auto size = static_cast<std::uint32_t>(image.size);

    LittleEndianBytes bytes;
    appendBitmapHeaders(bytes, {fifthInfoHeaderBytes, size, size, 32, bitFields, size * size * 4});
    bytes.u32(0x00ff0000);  // red, green, blue and alpha masks
    bytes.u32(0x0000ff00);
    bytes.u32(0x000000ff);
    bytes.u32(0xff000000);
    bytes.u32(sRgb);
    bytes.zeros(36 + 12);  // end points and gammas, unused with sRGB
    bytes.u32(perceptualIntent);
    bytes.zeros(12);  // no profile
    appendPixels(bytes, image);
    bytes.writeTo(file);
}

}  // namespace drawpictures
