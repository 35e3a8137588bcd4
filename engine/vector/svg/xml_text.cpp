#include "vector/svg/xml_text.h"

#include <algorithm>

#include "base/utf8.h"

namespace plotwerk {
namespace {

constexpr char32_t kNoBreakSpace = 0xA0;

/// Appends a UTF-16 unit or a whole character; the halves of a surrogate pair become one.
void appendUnit(std::u32string& text, char32_t unit) {
    if (isLowSurrogate(unit) && !text.empty() && isHighSurrogate(text.back())) {
        text.back() = joinSurrogates(text.back(), unit);
    } else {
        text += unit;
    }
}

std::u32string decode(std::string_view bytes) {
    std::u32string text;
    for (const wchar_t unit : nqv::toWCS(bytes)) appendUnit(text, static_cast<char32_t>(unit));
    return text;
}

bool isXmlCharacter(char32_t c) {
    if (c < ' ') return c == '\t' || c == '\n' || c == '\r';
    return !isHighSurrogate(c) && !isLowSurrogate(c) && c != 0xFFFE && c != 0xFFFF;
}

/// Writes markup characters and `quote` as references.
void appendEscaped(std::string& out, char32_t c, char32_t quote = '<') {
    if (c == '<' || c == '>' || c == '&' || c == quote) {
        out += "&#" + std::to_string(static_cast<int>(c)) + ';';
    } else {
        appendUtf8(out, isXmlCharacter(c) ? c : kReplacementCharacter);
    }
}

/// Hebrew, Arabic and the scripts between and after them.
bool isRightToLeft(char32_t c) { return c >= 0x0590 && c <= 0x08FF; }

/// Viewers collapse spaces, so the first one and every other one after it is made a no-break space.
void appendDirectionRun(std::string& out, std::u32string_view text) {
    bool wouldCollapse = true;
    for (char32_t c : text) {
        if (c == ' ' && wouldCollapse) c = kNoBreakSpace;
        wouldCollapse = c == ' ';
        appendEscaped(out, c);
    }
}

}  // namespace

std::string escapeAttribute(std::string_view text) {
    std::string escaped;
    for (const char32_t c : decode(text)) appendEscaped(escaped, c, '\'');
    return escaped;
}

std::string escapeCssString(std::string_view text) {
    std::string escaped;
    for (const char32_t c : decode(text)) {
        if (c < ' ' || c == 0x7F) continue;
        if (c == '\'' || c == '\\') escaped += '\\';
        appendEscaped(escaped, c, '"');
    }
    return escaped;
}

void appendTextContent(std::string& out, std::span<const Glyph> glyphs) {
    std::u32string text;
    for (const Glyph& glyph : glyphs) {
        if (glyph.character == 0) break;
        appendUnit(text, static_cast<char32_t>(glyph.character));
    }

    for (auto start = text.begin(); start != text.end();) {
        const bool isReversed = isRightToLeft(*start);
        const auto end = std::find_if(start, text.end(), [&](char32_t c) { return isRightToLeft(c) != isReversed; });
        if (isReversed) {
            // Back into reading order: the viewer lays the run out again.
            std::reverse(start, end);
            out += "<tspan style='unicode-bidi:embed'>";
        }
        appendDirectionRun(out, {start, end});
        if (isReversed) out += "</tspan>";
        start = end;
    }
}

}  // namespace plotwerk
