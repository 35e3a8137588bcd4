// Reads a TrueType font and embeds a subset of it, as the PDF writer does.
#include "fuzz/support/target.h"
#include "vector/pdf/fonts/ttf_font_objects.h"
#include "vector/pdf/pdf_document.h"

namespace plotwerk::fuzz {

void run(std::string_view input) {
    const int faceIndex = static_cast<int>(input.size() % 2);
    const std::shared_ptr<const TTFFile> font = TTFFile::parse(std::string(input), faceIndex);
    if (!font) return;

    GlyphChars used;
    for (const char32_t character : U"ABC\uF041\uFFFF") used[font->glyphOf(character)] = character;
    PDFDocument document;
    writeTTFFontObjects(*font, document, used);
}

}  // namespace plotwerk::fuzz
