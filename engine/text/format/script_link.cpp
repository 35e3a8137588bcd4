#include "text/format/script_link.h"

#include "base/strings.h"
#include "text/format/numeric_char_ref.h"

namespace plotwerk {
namespace {

constexpr std::string_view kScriptScheme = "javascript";

/// The named references that stand for a character of the scheme or for one that a URL parser drops. Every other name
/// stands for a text that begins with none of these, so that read as plain text it leads to the same answer.
struct NamedReference {
    std::string_view name;
    char32_t character;
};
constexpr NamedReference kNamedReferences[] = {{"&Tab;", '\t'}, {"&NewLine;", '\n'}, {"&colon;", ':'}};

/// Reads a numeric reference, "&#" and decimal digits or "&#x" and hex digits, with or without its semicolon: a browser
/// follows a link whose references lack it. Leaves `at` alone and gives false when no digit follows.
bool readNumericReference(std::string_view text, size_t& at, char32_t& character) {
    const NumericCharRef ref = readNumericCharRef(text.substr(at + 2));
    if (ref.length == 0) return false;
    at += 2 + ref.length;
    if (at < text.size() && text[at] == ';') ++at;
    character = ref.character;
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
