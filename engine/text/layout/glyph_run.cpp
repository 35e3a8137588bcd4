/*
 * Turns marked-up text into glyphs in logical order. Font tags change the current style, and each
 * character takes its glyph from the style in force at that point. Right-to-left work waits until
 * the whole text is read: levels are resolved over the finished glyphs, then each right-to-left
 * stretch is shaped in place. Shaping neither adds nor removes glyphs, so the levels keep matching
 * them by index.
 */
#include "text/layout/glyph_run.h"

#include <utility>

#include "base/strings.h"
#include "draw/draw_area.h"
#include "text/font/font_driver.h"
#include "text/font/multi_font_face.h"
#include "text/layout/arabic_shaping.h"
#include "text/markup/font_style.h"
#include "text/markup/markup_scanner.h"

namespace plotwerk {
namespace {

/// A glyph in the given style that has no character yet.
Glyph styledGlyph(const DrawArea& surface, FontStyle& style) {
    // The face is opened on first use and kept in the style, so the characters that follow share
    // it. Without a height there is no face, and makeGlyph then fetches no image.
    if (!style.face && style.size.height > 0) {
        const char* names = orEmpty(surface.resolveFontName(style.name.c_str()));
        style.face = MultiFontFace::open(FontDriver::shared(), names, style.faceIndex, style.size);
    }
    Glyph glyph;
    glyph.face = style.face;
    glyph.mode = style.antiAlias;
    glyph.color = style.color;
    glyph.bgColor = style.bgColor;
    glyph.underline = style.underline;
    return glyph;
}

void appendPendingAdvance(std::vector<Glyph>& glyphs, const DrawArea& surface, FontStyle& style) {
    if (style.advance <= 0 && style.advanceTo <= 0) return;
    Glyph& space = glyphs.emplace_back(styledGlyph(surface, style));
    // Taking the advance also clears it in the style, otherwise every later character would get
    // the same gap again.
    space.advance = std::exchange(style.advance, 0);
    space.advanceTo = std::exchange(style.advanceTo, 0);
}

void appendCharacter(std::vector<Glyph>& glyphs, const DrawArea& surface, FontStyle& style, int character) {
    Glyph glyph = styledGlyph(surface, style);
    glyph.xOffset = style.xOffset;
    glyph.yOffset = style.yOffset;
    glyph.makeGlyph(character, false);
    // A character without an image is dropped, so glyphs can be fewer than characters. Levels are
    // therefore resolved from the glyphs, not from the text.
    if (glyph.image) glyphs.push_back(std::move(glyph));
}

std::vector<BidiLevel> levelsOf(const std::vector<Glyph>& glyphs, TextDirection direction) {
    std::vector<BidiType> types;
    types.reserve(glyphs.size());
    for (const Glyph& glyph : glyphs) types.push_back(glyph.getBidiType());
    return resolveBidiLevels(std::move(types), direction);
}

/// Turns the brackets round and joins the Arabic letters of one right-to-left stretch.
void shapeRightToLeft(std::span<Glyph> glyphs) {
    std::vector<int> characters;
    characters.reserve(glyphs.size());
    for (Glyph& glyph : glyphs) {
        // Mirroring comes before joining and replaces `character` itself, so the comparison after
        // shaping finds only what the joining changed.
        const int mirrored = mirroredCharacter(glyph.character);
        if (mirrored != glyph.character) glyph.makeGlyph(mirrored, false);
        characters.push_back(glyph.character);
    }
    nqv::arabicShape(characters.data(), 0, countOf(characters));
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // The joined form is passed as shown: it replaces the image, while `character` keeps the
        // letter as written.
        if (characters[i] != glyphs[i].character) glyphs[i].makeGlyph(characters[i], true);
    }
}

}  // namespace

GlyphRun GlyphRun::build(const DrawArea& surface, std::wstring_view text, FontStyleStack& styles,
                         TextDirection direction) {
    GlyphRun run;
    std::vector<Glyph>& glyphs = run.glyphs();
    glyphs.reserve(text.size());

    bool hasRightToLeft = false;
    while (!text.empty()) {
        if (startsWithTag(text)) {
            styles.applyTag(takeTag(text));
            continue;
        }
        const auto character = static_cast<int>(takeCharacter(text));
        hasRightToLeft |= isInRightToLeftScript(character);
        appendPendingAdvance(glyphs, surface, styles.current());
        appendCharacter(glyphs, surface, styles.current(), character);
    }
    // An advance after the last character has no glyph to precede, so it is added here.
    appendPendingAdvance(glyphs, surface, styles.current());
    // Tags can be most of the text, and a display list keeps the glyphs for long.
    if (glyphs.size() < glyphs.capacity() / 2) glyphs.shrink_to_fit();

    if (hasRightToLeft) {
        run.levels = levelsOf(glyphs, direction);
        forEachStretch(run.levels, isRightToLeft, [&](size_t first, size_t end) {
            shapeRightToLeft({&glyphs[first], end - first});
        });
    }
    return run;
}

}  // namespace plotwerk
