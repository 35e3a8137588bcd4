#include "text/format/script_link.h"

#include "base/strings.h"

namespace plotwerk {
namespace {

constexpr std::string_view kScriptScheme = "javascript";
constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

/// The named references that stand for a character of the scheme or for one that a URL parser drops. Every other name
/// stands for a text that begins with none of these, so that read as plain text it leads to the same answer.
struct NamedReference {
    std::string_view name;
    char32_t character;
};
constexpr NamedReference kNamedReferences[] = {{"&Tab;", '\t'}, {"&NewLine;", '\n'}, {"&colon;", ':'}};

bool isDigitIn(char c, int base) {
    return (c >= '0' && c <= '9') || (base == 16 && toAsciiLower(c) >= 'a' && toAsciiLower(c) <= 'f');
}

int digitValue(char c) { return c <= '9' ? c - '0' : toAsciiLower(c) - 'a' + 10; }

/// What the HTML parser makes of a numeric reference's number.
char32_t referencedCharacter(char32_t number) {
    const bool isSurrogate = number >= 0xD800 && number <= 0xDFFF;
    return number == 0 || number > kLastCodePoint || isSurrogate ? kReplacementCharacter : number;
}

/// Reads a numeric reference, "&#" and decimal digits or "&#x" and hex digits, with or without its semicolon. Leaves
/// `at` alone and gives false when no digit follows.
bool readNumericReference(std::string_view text, size_t& at, char32_t& character) {
    size_t next = at + 2;
    const int base = next < text.size() && toAsciiLower(text[next]) == 'x' ? 16 : 10;
    if (base == 16) ++next;
    if (next >= text.size() || !isDigitIn(text[next], base)) return false;

    char32_t number = 0;
    for (; next < text.size() && isDigitIn(text[next], base); ++next) {
        if (number <= kLastCodePoint) number = number * base + digitValue(text[next]);  // Past it, all read alike.
    }
    if (next < text.size() && text[next] == ';') ++next;
    at = next;
    character = referencedCharacter(number);
    return true;
}

/// The character at `at` as the HTML parser reads an attribute value; moves `at` past what it read.
char32_t readCharacter(std::string_view text, size_t& at) {
    if (text[at] == '&') {
        const std::string_view rest = text.substr(at);
        char32_t character = 0;
        if (rest.starts_with("&#") && readNumericReference(text, at, character)) return character;
        for (const auto& [name, named] : kNamedReferences) {
            if (!rest.starts_with(name)) continue;
            at += name.size();
            return named;
        }
    }
    return static_cast<unsigned char>(text[at++]);
}

}  // namespace

size_t scriptSchemeEnd(std::string_view href) {
    size_t matched = 0;
    bool inFront = true;
    for (size_t at = 0; at < href.size();) {
        const char32_t c = readCharacter(href, at);
        if (inFront && c <= ' ') continue;
        inFront = false;
        if (c == '\t' || c == '\n' || c == '\r') continue;
        if (matched == kScriptScheme.size()) return c == ':' ? at : kNoScriptScheme;
        if (c > 0x7F || toAsciiLower(static_cast<char>(c)) != kScriptScheme[matched]) return kNoScriptScheme;
        ++matched;
    }
    return kNoScriptScheme;
}

}  // namespace plotwerk
