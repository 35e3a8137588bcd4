#include "text/format/escaping.h"

#include <array>

namespace plotwerk {
namespace {

constexpr CharEscape kUrlEscapes[] = {{' ', "%20"}, {'%', "%25"}, {'?', "%3F"}, {'&', "%26"},
                                      {'+', "%2B"}, {'=', "%3D"}, {'#', "%23"}};
constexpr CharEscape kHtmlEscapes[] = {{'\'', "&#39;"}, {'"', "&#34;"}, {'>', "&#62;"}};
constexpr CharEscape kScriptEscapes[] = {{'\'', "\\'"}, {'"', "\\\""}, {'\n', "\\n"}, {'\\', "\\\\"}};
constexpr CharEscape kScriptLinkEscapes[] = {
    {'\'', "\\'"}, {'"', "\\\""}, {'\n', "\\n"}, {'\\', "\\\\"}, {'%', "\\x25"}};
constexpr CharEscape kJsonInScriptEscapes[] = {{'<', "\\u003c"}, {'>', "\\u003e"}};

// U+2028 and U+2029 end a line in a script as a line feed does. In UTF-8 they begin with the same byte.
constexpr std::string_view kLineSeparator = "\xE2\x80\xA8";
constexpr std::string_view kParagraphSeparator = "\xE2\x80\xA9";
constexpr char kSeparatorLead = '\xE2';

/// What a text is put into, which decides what it escapes besides the listed characters.
enum class Place {
    kAttribute,     ///< Nothing.
    kQuery,         ///< Control characters, as percent codes.
    kScript,        ///< U+2028 and U+2029, as Unicode escapes.
    kScriptString,  ///< U+2028 and U+2029, and control characters and "&" as hex escapes. Stays the last.
};

constexpr unsigned char byteOf(char c) { return static_cast<unsigned char>(c); }

constexpr bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

/// For each byte, whether a text put into some place escapes it.
using ByteSet = std::array<bool, 256>;

/// The bytes that `place` escapes besides the listed characters.
constexpr ByteSet unlistedBytesEscapedIn(Place place) {
    ByteSet escaped{};
    if (place == Place::kQuery || place == Place::kScriptString) {
        for (int c = 0; c < 256; ++c) escaped[c] = isControl(c);
    }
    if (place == Place::kScript || place == Place::kScriptString) escaped[byteOf(kSeparatorLead)] = true;
    if (place == Place::kScriptString) escaped['&'] = true;
    return escaped;
}

constexpr std::size_t kPlaceCount = static_cast<std::size_t>(Place::kScriptString) + 1;

/// Indexed by place, so that sets made while escaping need not compute theirs.
constexpr std::array<ByteSet, kPlaceCount> kUnlistedBytesByPlace = [] {
    std::array<ByteSet, kPlaceCount> sets{};
    for (std::size_t i = 0; i < kPlaceCount; ++i) sets[i] = unlistedBytesEscapedIn(static_cast<Place>(i));
    return sets;
}();

constexpr ByteSet bytesEscapedBy(std::span<const CharEscape> escapes, Place place) {
    ByteSet escaped = kUnlistedBytesByPlace[static_cast<std::size_t>(place)];
    for (const CharEscape& escape : escapes) escaped[byteOf(escape.character)] = true;
    return escaped;
}

/// What a place escapes, built once for the fixed tables: values pass through here a few fields at a time.
struct EscapeSet {
    std::span<const CharEscape> escapes;
    Place place;
    ByteSet bytes;
};

constexpr EscapeSet escapeSetOf(std::span<const CharEscape> escapes, Place place) {
    return {escapes, place, bytesEscapedBy(escapes, place)};
}

constexpr EscapeSet kUrlSet = escapeSetOf(kUrlEscapes, Place::kQuery);
constexpr EscapeSet kHtmlSet = escapeSetOf(kHtmlEscapes, Place::kAttribute);
constexpr EscapeSet kScriptSet = escapeSetOf(kScriptEscapes, Place::kScriptString);
constexpr EscapeSet kScriptLinkSet = escapeSetOf(kScriptLinkEscapes, Place::kScriptString);
constexpr EscapeSet kJsonInScriptSet = escapeSetOf(kJsonInScriptEscapes, Place::kScript);

const CharEscape* listedEscapeOf(char c, std::span<const CharEscape> escapes) {
    for (const CharEscape& escape : escapes) {
        if (escape.character == c) return &escape;
    }
    return nullptr;
}

/// Appends a byte as a percent code in a query, and as a hex escape in a script.
void appendByteEscape(std::string& out, char c, Place place) {
    const bool inQuery = place == Place::kQuery;
    const std::string_view hexDigits = inQuery ? "0123456789ABCDEF" : "0123456789abcdef";
    out.append(inQuery ? "%" : "\\x").append(1, hexDigits[byteOf(c) >> 4]).append(1, hexDigits[byteOf(c) & 0xF]);
}

/// Copies the runs between escaped characters whole: image maps pass megabytes of mostly plain text through here.
std::string applyEscapes(std::string_view text, const EscapeSet& set) {
    const auto& [escapes, place, escaped] = set;
    std::string out;
    out.reserve(text.size());
    size_t copied = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!escaped[byteOf(text[i])]) continue;
        const CharEscape* const listed = listedEscapeOf(text[i], escapes);
        const std::string_view separator = text.substr(i, kLineSeparator.size());
        const bool isSeparator = separator == kLineSeparator || separator == kParagraphSeparator;
        if (!listed && text[i] == kSeparatorLead && !isSeparator) continue;  // Other characters begin so too.

        out.append(text, copied, i - copied);
        if (listed) {
            out += listed->replacement;
        } else if (isSeparator) {
            out += separator == kLineSeparator ? "\\u2028" : "\\u2029";
            i += separator.size() - 1;
        } else {
            appendByteEscape(out, text[i], place);
        }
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

std::string escapeCharacters(std::string_view text, std::span<const CharEscape> escapes) {
    return applyEscapes(text, escapeSetOf(escapes, Place::kAttribute));
}

std::string escapeForUrl(std::string_view text) { return applyEscapes(text, kUrlSet); }

std::string escapeForHtml(std::string_view text) { return applyEscapes(text, kHtmlSet); }

std::string escapeInScriptString(std::string_view text, std::span<const CharEscape> escapes) {
    return applyEscapes(text, escapeSetOf(escapes, Place::kScriptString));
}

std::string escapeForScript(std::string_view text, ScriptIn place) {
    return applyEscapes(text, place == ScriptIn::kLink ? kScriptLinkSet : kScriptSet);
}

std::string escapeJsonForScript(std::string_view json) { return applyEscapes(json, kJsonInScriptSet); }

}  // namespace plotwerk
