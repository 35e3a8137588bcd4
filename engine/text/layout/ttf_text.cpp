/*
 * Turns a marked-up string into a laid-out text that the caller owns and hands back to `destroy`.
 * The narrow overload converts its text to wide characters and passes everything on to the wide
 * one. That one gathers the font arguments into a starting style, parses the mark-up while it
 * holds the font lock, and lays out the blocks before it returns them. `test` builds no text: it
 * tries to open a face and copies the report into the caller's buffer.
 */
#include "draw/ttf_text.h"

#include <cmath>
#include <limits>

#include "base/strings.h"
#include "base/utf8.h"
#include "draw/text_anti_alias.h"
#include "text/font/font_driver.h"
#include "text/layout/block_parser.h"

namespace plotwerk {
namespace {

/// Unsmoothed glyphs survive only quarter turns, and sub-pixel colours no turn at all.
int antiAliasAtAngle(int mode, double angle) {
    // At 45 degrees the automatic mode becomes smoothing; at 180 the remainder is 0 and the mode
    // stays.
    if (mode == kAutoAntiAlias && std::fmod(angle, 90) != 0) return kAntiAlias;
    if (mode == kClearTypeColor && std::fmod(angle, 360) != 0) return kClearTypeMono;
    return mode;
}

}  // namespace

TTFText* TTFText::create(DrawArea* surface, const char* text, const char* font, int fontIndex, double height,
                         double width, double angle, bool vertical, int antiAlias, int widthLimit, int maxLines) {
    return create(surface, nqv::toWCS(orEmpty(text)).c_str(), font, fontIndex, height, width, angle, vertical,
                  antiAlias, widthLimit, maxLines);
}

TTFText* TTFText::create(DrawArea* surface, const wchar_t* text, const char* font, int fontIndex, double height,
                         double width, double angle, bool vertical, int antiAlias, int widthLimit, int maxLines) {
    FontStyle style;
    style.name = orEmpty(font);
    style.faceIndex = fontIndex;
    style.size = FontSize{height, width}.limited();
    style.antiAlias = antiAliasAtAngle(antiAlias, angle);

    std::unique_ptr<TTFBlocks> block;
    {
        const FontLock lock;
        block = parseMarkup(surface, text ? text : L"", std::move(style), angle, vertical);
    }
    // A width limit below 1 means none, so the largest int stands in for it.
    block->layout(0, widthLimit < 1 ? std::numeric_limits<int>::max() : widthLimit, maxLines);
    return block.release();
}

void TTFText::destroy(TTFText* text) { delete text; }

bool TTFText::test(const char* font, int fontIndex, double height, double width, double angle, char* buffer,
                   int bufferLength) {
    std::string report;
    const FontLock lock;
    const bool opened =
        FontDriver::shared().openFace(report, orEmpty(font), fontIndex, FontSize{height, width}.limited(), angle);
    if (buffer && bufferLength > 0) {
        // At most `bufferLength - 1` characters are copied, which leaves room for the terminator:
        // a buffer of 4 gets three characters and the zero.
        buffer[report.copy(buffer, bufferLength - 1)] = '\0';
        buffer[bufferLength - 1] = '\0';
    }
    return opened;
}

}  // namespace plotwerk
