#include "text/format/escaping.h"

#include <bitset>
#include <span>

namespace plotwerk {
namespace {

constexpr CharEscape kUrlEscapes[] = {{' ', "%20"}, {'%', "%25"}, {'?', "%3F"}, {'&', "%26"},
                                      {'+', "%2B"}, {'=', "%3D"}, {'#', "%23"}};
constexpr CharEscape kHtmlEscapes[] = {{'\'', "&#39;"}, {'"', "&#34;"}, {'>', "&#62;"}};
constexpr CharEscape kScriptLinkEscapes[] = {{'\'', "\\'"},  {'"', "\\\""},  {'\n', "\\n"},
                                             {'\\', "\\\\"}, {'&', "\\x26"}, {'%', "\\x25"}};
constexpr auto kScriptEscapes = std::span(kScriptLinkEscapes).first<4>();

// U+2028 and U+2029 end a line in a script as a line feed does; in UTF-8 they share their first two bytes.
constexpr std::string_view kSeparatorLead = "\xE2\x80";
constexpr char kLineSeparatorEnd = '\xA8';
constexpr char kParagraphSeparatorEnd = '\xA9';

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

/// What a text is put into, which decides what besides the listed characters is escaped there.
enum class Place {
    kAttribute,  ///< Nothing.
    kQuery,      ///< Control characters, which URL parsers drop, as percent codes.
    /// Control characters, U+2028 and U+2029, which a literal cannot hold raw, and "&", which the browser decodes
    /// before a script in an attribute runs, as escapes that the literal reads back as the same characters.
    kScriptString,
};

const CharEscape* listedEscapeOf(char c, std::span<const CharEscape> escapes) {
    for (const CharEscape& escape : escapes) {
        if (escape.character == c) return &escape;
    }
    return nullptr;
}

/// The length of the script line break at `at`, or 0.
size_t separatorLengthAt(std::string_view text, size_t at) {
    if (text.substr(at, kSeparatorLead.size()) != kSeparatorLead || at + kSeparatorLead.size() >= text.size()) return 0;
    const char end = text[at + kSeparatorLead.size()];
    return end == kLineSeparatorEnd || end == kParagraphSeparatorEnd ? kSeparatorLead.size() + 1 : 0;
}

/// Appends the escape of a character that no listed escape covers: a byte as a percent code in a query and as a hex
/// escape in a script string, a script line break by its code point.
void appendEscape(std::string& out, std::string_view character, Place place) {
    if (character.size() > 1) {
        out += character.back() == kLineSeparatorEnd ? "\\u2028" : "\\u2029";
        return;
    }
    const bool inQuery = place == Place::kQuery;
    const std::string_view hexDigits = inQuery ? "0123456789ABCDEF" : "0123456789abcdef";
    const auto byte = static_cast<unsigned char>(character.front());
    out.append(inQuery ? "%" : "\\x").append(1, hexDigits[byte >> 4]).append(1, hexDigits[byte & 0xF]);
}

/// Copies the runs between escaped characters whole: image maps pass megabytes of mostly plain text through here.
std::string applyEscapes(std::string_view text, std::span<const CharEscape> escapes, Place place = Place::kAttribute) {
    std::bitset<256> escaped;
    for (const CharEscape& escape : escapes) escaped.set(static_cast<unsigned char>(escape.character));
    if (place != Place::kAttribute) {
        for (int c = 0; c < 256; ++c) {
            if (isControl(c)) escaped.set(c);
        }
    }
    if (place == Place::kScriptString) {
        escaped.set('&');
        escaped.set(static_cast<unsigned char>(kSeparatorLead.front()));
    }

    std::string out;
    out.reserve(text.size());
    size_t copied = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!escaped.test(static_cast<unsigned char>(text[i]))) continue;
        const CharEscape* const listed = listedEscapeOf(text[i], escapes);
        const size_t length = listed || text[i] != kSeparatorLead.front() ? 1 : separatorLengthAt(text, i);
        if (length == 0) continue;
        out.append(text, copied, i - copied);
        if (listed) {
            out += listed->replacement;
        } else {
            appendEscape(out, text.substr(i, length), place);
        }
        i += length - 1;
        copied = i + 1;
    }
    out.append(text, copied);
    return out;
}

}  // namespace

std::string removeMarkup(std::string_view text) {
    std::string out;
    for (size_t tag = text.find("<*"); tag != text.npos; tag = text.find("<*")) {
        const std::string_view before = text.substr(0, tag);
        out += before;
        text.remove_prefix(tag + 2);
        if (before.ends_with('<')) {
            out += '*';
            continue;
        }
        const size_t end = text.find("*>");
        if (end == text.npos) return out;
        if (text.substr(0, end) == "br") out += ' ';
        text.remove_prefix(end + 2);
    }
    out += text;
    return out;
}

std::string escapeForUrl(std::string_view text) { return applyEscapes(text, kUrlEscapes, Place::kQuery); }

std::string escapeInScriptString(std::string_view text, std::span<const CharEscape> escapes) {
    return applyEscapes(text, escapes, Place::kScriptString);
}

std::string escapeForScript(std::string_view text, bool inLink) {
    return escapeInScriptString(text, inLink ? std::span<const CharEscape>(kScriptLinkEscapes) : kScriptEscapes);
}

std::string escapeForHtml(std::string_view text) { return applyEscapes(text, kHtmlEscapes); }

}  // namespace plotwerk
