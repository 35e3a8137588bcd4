// The operations of a chart that need nothing but its drawing surface: settings, colours and encoded output.
#include "chart/base_chart.h"

#include "base/strings.h"
#include "draw/draw_area.h"

namespace plotwerk {
namespace {

// Applies to output to memory only; when writing a file, `makeChart` passes just the name to the
// surface.
constexpr int kJpegQuality = 80;

/// The colours before the end mark; none if the mark is not found within reach.
IntArray untilEndMark(const int* colors) {
    // The mark is itself an int that could be meant as a colour, so a list in this form cannot
    // contain -1. Such a list has to come as an `IntArray`.
    constexpr int kEndMark = -1;
    constexpr int kReach = 65535;
    // For {0xFF0000, 0x00FF00, -1} the view holds two colours. The mark may be at index 65534 at
    // the latest. A null pointer fails the condition at once and gives the empty array.
    for (int count = 0; colors && count < kReach; ++count) {
        if (colors[count] == kEndMark) return {colors, count};
    }
    // A list without a mark is dropped whole rather than cut off, since its true length is
    // unknown.
    return {};
}

}  // namespace

// ---- Settings of the surface ----

void BaseChart::removeDynamicLayer() { getRawDrawArea()->removeDynamicLayer(false); }
// The settings go to the raw surface because `getDrawArea` would put in the chart's size and
// background, which the caller may still change.
void BaseChart::setTransparentColor(int color) { getRawDrawArea()->setTransparentColor(color); }
void BaseChart::setSearchPath(const char* path) { getRawDrawArea()->setSearchPath(path); }
void BaseChart::setOutputOptions(const char* options) { getRawDrawArea()->setOutputOptions(options); }
void BaseChart::setFontTable(int index, const char* font) { getRawDrawArea()->setFontTable(index, font); }

void BaseChart::setAntiAlias(bool shapeAntiAlias, int textAntiAlias) {
    getRawDrawArea()->setAntiAlias(shapeAntiAlias, textAntiAlias);
}

void BaseChart::setDefaultFonts(const char* normal, const char* bold, const char* italic, const char* boldItalic) {
    getRawDrawArea()->setDefaultFonts(normal, bold, italic, boldItalic);
}

// ---- Palette and colours ----

void BaseChart::setColor(int paletteEntry, int color) { setColors(paletteEntry, IntArray(&color, 1)); }
// The other palette setters end here: `setColor` passes a view of its own parameter, which lasts
// only for the call, and the pointer form a measured list. The surface takes the colours first and
// the entry second.
void BaseChart::setColors(int paletteEntry, IntArray colors) { getRawDrawArea()->setColorTable(colors, paletteEntry); }
// `untilEndMark` returns an `IntArray`, so this calls the overload above and not itself.
void BaseChart::setColors(int paletteEntry, const int* colors) { setColors(paletteEntry, untilEndMark(colors)); }
int BaseChart::getColor(int color) { return getRawDrawArea()->getARGBColor(color); }
int BaseChart::halfColor(int color) { return getRawDrawArea()->halfColor(color); }

int BaseChart::adjustBrightness(int color, double brightness) {
    return getRawDrawArea()->adjustBrightness(color, brightness);
}

// Dashes, patterns and gradients are also made on the raw surface, so asking for one does not
// settle the chart's size or background.
int BaseChart::dashLineColor(int color, int dashPattern) { return getRawDrawArea()->dashLineColor(color, dashPattern); }

// A bare pointer has no length, so this form states both dimensions, whereas the `IntArray` form
// below gives only the height.
int BaseChart::patternColor(const int* pixels, int width, int height, int startX, int startY) {
    return getRawDrawArea()->patternColor(pixels, width, height, startX, startY);
}

int BaseChart::patternColor(IntArray pixels, int height, int startX, int startY) {
    return getRawDrawArea()->patternColor(pixels, height, startX, startY);
}

int BaseChart::patternColor2(const char* fileName, int startX, int startY) {
    return getRawDrawArea()->patternColor2(fileName, startX, startY);
}

int BaseChart::gradientColor(int startX, int startY, int endX, int endY, int startColor, int endColor) {
    return getRawDrawArea()->gradientColor(startX, startY, endX, endY, startColor, endColor);
}

int BaseChart::gradientColor2(IntArray table, double angle, double scale, int startX, int startY) {
    return getRawDrawArea()->gradientColor2(table, angle, scale, startX, startY);
}

// The table arrives without a length and is passed on that way; `untilEndMark` is not applied to
// it.
int BaseChart::gradientColor2a(const int* table, double angle, double scale, int startX, int startY) {
    return getRawDrawArea()->gradientColor2a(table, angle, scale, startX, startY);
}

int BaseChart::linearGradientColor(int startX, int startY, int endX, int endY, int startColor, int endColor,
                                   bool periodic) {
    return getRawDrawArea()->linearGradientColor(startX, startY, endX, endY, startColor, endColor, periodic);
}

int BaseChart::linearGradientColor2(int startX, int startY, int endX, int endY, IntArray table, bool periodic) {
    return getRawDrawArea()->linearGradientColor2(startX, startY, endX, endY, table, periodic);
}

int BaseChart::radialGradientColor(int cx, int cy, int rx, int ry, int startColor, int endColor, bool periodic) {
    return getRawDrawArea()->radialGradientColor(cx, cy, rx, ry, startColor, endColor, periodic);
}

int BaseChart::radialGradientColor2(int cx, int cy, int rx, int ry, IntArray table, bool periodic) {
    return getRawDrawArea()->radialGradientColor2(cx, cy, rx, ry, table, periodic);
}

// ---- Output ----

bool BaseChart::makeChart(const char* fileName) {
    // Painting comes before the name is looked at, so a call without a name still lays out and
    // paints the chart. The test also keeps a null or empty name from reaching `out`; with a name,
    // the result is that of `out`.
    DrawArea* picture = makeChart3();
    return isNullOrEmpty(fileName) || picture->out(fileName);
}

MemBlock BaseChart::makeChart(int format) {
    // Asking for a second format does not repaint the chart: `makeChart3` adds only objects that
    // are new since the last call, and the same surface is encoded again.
    DrawArea* picture = makeChart3();
    switch (format) {
        case kGifOutput: return picture->outGIF();
        case kJpegOutput: return picture->outJPG(kJpegQuality);
        case kWbmpOutput: return picture->outWMP();
        case kBmpOutput: return picture->outBMP();
        // Both SVG formats share one encoder and differ only in its options: null for plain text,
        // "compress" for the packed form.
        case kSvgOutput: return picture->outSVG2(nullptr);
        case kCompressedSvgOutput: return picture->outSVG2("compress");
        case kPdfOutput: return picture->outPDF2();
        case kDisplayListOutput: return picture->outAGF2();
        case kScreenOutput: return picture->outQTIMG2();
        // `kPngOutput` has no case of its own, so 0 arrives here together with unknown numbers
        // such as 42. A new format therefore needs a case above, or it silently gives PNG.
        default: return picture->outPNG();
    }
}

bool BaseChart::makeChart2(int format, const char** data, int* length) {
    // Emptied first, for the caller whom an exception turns into a plain false.
    handOut({}, data, length);
    // The int argument selects the overload that encodes to memory. Its block is valid only until
    // the next output, so a caller who wants two formats must copy the first before asking for the
    // second.
    return handOut(makeChart(format), data, length);
}

}  // namespace plotwerk
