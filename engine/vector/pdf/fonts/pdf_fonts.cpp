/*
 * Hands out one PDF font for each distinct face, encodes characters for it and writes its font
 * object into the document. A face whose TrueType file loads is written with glyph indices; any
 * other falls back on a standard Type 1 font picked by name and a one-byte encoding. Encoding text
 * also records which glyphs it used, and the font object is built from that record, so the fonts
 * must be added to the document after the last text has been encoded.
 */
#include "vector/pdf/fonts/pdf_fonts.h"

#include "base/strings.h"
#include "draw/glyph.h"
#include "vector/pdf/fonts/ttf_font_objects.h"
#include "vector/pdf/pdf_document.h"

namespace plotwerk {
namespace {

/// Such as "DejaVuSans,BoldItalic".
std::string styledFamilyName(const FontFace& face) {
    std::string name = face.getFamilyName();
    std::erase(name, ' ');
    if (face.isBold() || face.isItalic()) name += ',';
    if (face.isBold()) name += "Bold";
    if (face.isItalic()) name += "Italic";
    return name;
}

/// The standard font that comes closest to a face, going by its name.
std::string standardFontName(const FontFace& face) {
    struct Family {
        std::string_view word;
        std::string name;
        const char* regular = "";
        const char* italic = nullptr;  ///< Null for a family without styles.
    };
    // The first match wins. The words are in lower case because the name is lowered before the
    // search.
    const Family families[] = {{"times", "Times", "-Roman", "Italic"},
                               {"courier", "Courier", "", "Oblique"},
                               {"helvetica", "Helvetica", "", "Oblique"},
                               {"arial", "Helvetica", "", "Oblique"},
                               {"symbol", "Symbol"},
                               {"zapf", "ZapfDingbats"}};

    std::string name = isNullOrEmpty(face.getPostscriptName()) ? styledFamilyName(face) : face.getPostscriptName();
    std::transform(name.begin(), name.end(), name.begin(), toAsciiLower);
    for (const Family& family : families) {
        if (name.find(family.word) == name.npos) continue;
        // "ArialMT" without styles gives "Helvetica", and a Times face "Times-Roman". Symbol and
        // ZapfDingbats end here even when bold, as they have no styled variants.
        if (!family.italic || (!face.isBold() && !face.isItalic())) return family.name + family.regular;
        // A bold italic Times face gives "Times-BoldItalic", an italic Courier one
        // "Courier-Oblique".
        return family.name + '-' + (face.isBold() ? "Bold" : "") + (face.isItalic() ? family.italic : "");
    }
    // An unknown family loses its bold and italic here.
    return "Helvetica";
}

/// 0 for a character that the encoding lacks.
uint32_t winAnsiCode(char32_t character) {
    // Codes 128 to 159, where it differs from Latin-1. Those that are not assigned show a bullet.
    constexpr std::u32string_view kExtras =
        U"\u20AC\u2022\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u2022\u017D\u2022"
        U"\u2022\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u2022\u017E\u0178";
    if (character < 127 || (character >= 160 && character <= 255)) return character;
    // The index counts from code 128: the euro sign at 0 gives 128, the trademark sign at 25 gives
    // 153. A bullet is found at its first place, 1, and so becomes 129. Character 127 and the
    // controls from 128 to 159 are not in the table and give 0.
    const size_t index = kExtras.find(character);
    return index == kExtras.npos ? 0 : 128 + static_cast<uint32_t>(index);
}

/// One of the standard Type 1 fonts, with a byte for each character.
class PDFUnknownFont final : public PDFFont {
public:
    PDFUnknownFont(int id, const FontFace& face) : PDFFont(id), baseFont_(standardFontName(face)) {}

    void writeCode(PDFText& out, char32_t character) override { out.hex(winAnsiCode(character), 2); }

    int writeFont(PDFDocument& document) const override {
        return document.addObject(
            PDFText("/Type/Font /Subtype/Type1 /BaseFont").name(baseFont_).token("/Encoding /WinAnsiEncoding"));
    }

private:
    std::string baseFont_;
};

/// A TrueType font whose codes are its glyph indices.
class PDFTTFFont final : public PDFFont {
public:
    PDFTTFFont(int id, const FontFace& face, std::shared_ptr<const TTFFile> file)
        : PDFFont(id), file_(std::move(file)), isItalic_(face.isSyntheticItalic()), isBold_(face.isSyntheticBold()) {}

    // Two bytes a glyph, as four hex digits. Where two characters share a glyph, the later one
    // replaces the earlier in the record.
    void writeCode(PDFText& out, char32_t character) override {
        const uint16_t glyph = file_->glyphOf(character);
        glyphChars_[glyph] = character;
        out.hex(glyph, 4);
    }

    int writeFont(PDFDocument& document) const override { return writeTTFFontObjects(*file_, document, glyphChars_); }
    bool isSyntheticItalic() const override { return isItalic_; }
    bool isSyntheticBold() const override { return isBold_; }

private:
    std::shared_ptr<const TTFFile> file_;
    bool isItalic_;
    bool isBold_;
    GlyphChars glyphChars_;
};

std::unique_ptr<PDFFont> makeFont(int id, const FontFace& face) {
    if (auto file = loadTTFFile(orEmpty(face.getFontId()), face.getFaceIndex())) {
        return std::make_unique<PDFTTFFont>(id, face, std::move(file));
    }
    return std::make_unique<PDFUnknownFont>(id, face);
}

}  // namespace

PDFFont& PDFFontTable::getFont(const FontFace& face) {
    std::string name = isNullOrEmpty(face.getFontId()) ? styledFamilyName(face) : face.getFontId();
    // Synthetic styles are part of the key because the font object keeps them: one file used both
    // plain and with synthetic bold makes two fonts. A new key starts out null.
    PDFFont*& font = byKey_[{std::move(name), face.getFaceIndex(), face.isSyntheticBold(), face.isSyntheticItalic()}];
    // The id is the count before the font is added, so ids run from 0 in the order of `fonts_`.
    // The map only points to fonts that `fonts_` owns.
    if (!font) font = fonts_.emplace_back(makeFont(countOf(fonts_), face)).get();
    return *font;
}

void PDFFontTable::addTo(PDFDocument& document) const {
    for (const auto& font : fonts_) document.addFont(font->writeFont(document));
}

}  // namespace plotwerk
