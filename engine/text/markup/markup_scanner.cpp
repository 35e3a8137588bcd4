/*
 * Cuts mark-up into stretches of text, each with the tag or line feed that ends it. The scanner
 * consumes the caller's view from the front, so repeated calls walk through the text. Font tags do
 * not end a stretch: they stay in its text, as does an escaped "<<*", to be taken out with
 * `takeTag` and `takeCharacter`. Tag contents are converted to UTF-8.
 */
#include "text/markup/markup_scanner.h"

#include <optional>

#include "base/strings.h"
#include "base/utf8.h"

namespace plotwerk {
namespace {

using End = MarkupSegment::End;

/// Takes both halves of a surrogate pair, else one unit.
char32_t takeCodePoint(std::wstring_view& text) {
    auto character = static_cast<char32_t>(text.front());
    text.remove_prefix(1);
    // A surrogate without its partner is returned as it is.
    if (isHighSurrogate(character) && !text.empty() && isLowSurrogate(text.front())) {
        character = joinSurrogates(character, text.front());
        text.remove_prefix(1);
    }
    return character;
}

std::string toUtf8(std::wstring_view text) {
    std::string utf8;
    while (!text.empty()) appendUtf8(utf8, takeCodePoint(text));
    return utf8;
}

/// Whether `content` is `name`, alone or followed by one of `followers`.
bool hasTagName(std::string_view content, std::string_view name, std::string_view followers = " \t*,=") {
    if (!startsWithIgnoringCase(content, name)) return false;
    // The follower check keeps longer words apart: "br" and "br*" match, "break" does not.
    return content.size() == name.size() || followers.find(content[name.size()]) != followers.npos;
}

/// Nothing for a font tag.
std::optional<End> segmentEndOf(std::string_view content) {
    content = skipSpacesAndTabs(content);
    // "/" alone or "/block" closes a block, while "/font" has no matching follower and counts as a
    // font tag.
    if (hasTagName(content, "/", "bB \t*")) return End::BlockEnd;
    if (hasTagName(content, "br")) return End::LineBreak;
    if (hasTagName(content, "block")) return End::BlockStart;
    if (hasTagName(content, "img")) return End::Image;
    return std::nullopt;
}

}  // namespace

MarkupSegment takeSegment(std::wstring_view& markup) {
    const std::wstring_view start = markup;
    while (!markup.empty()) {
        // Measured before the next item is taken, so the text stops short of whatever ends it.
        const std::wstring_view text = start.substr(0, start.size() - markup.size());
        if (startsWithTag(markup)) {
            std::string content = takeTag(markup);
            // For a font tag the loop simply goes on, since `takeTag` has already moved past it.
            if (const std::optional<End> end = segmentEndOf(content)) return {text, *end, std::move(content)};
        } else if (takeCharacter(markup) == U'\n') {
            return {text, End::LineBreak, {}};
        }
    }
    // Empty mark-up also ends up here, with an empty text.
    return {start, End::TextEnd, {}};
}

std::string takeTag(std::wstring_view& markup) {
    // Relies on the caller having checked `startsWithTag`; the two characters are removed unseen.
    markup.remove_prefix(2);
    const size_t close = markup.find(L"*>");
    std::string content = toUtf8(markup.substr(0, close));
    markup.remove_prefix(close == markup.npos ? markup.size() : close + 2);
    return content;
}

char32_t takeCharacter(std::wstring_view& markup) {
    if (markup.starts_with(L"<<*")) {
        // "<<*b" yields "<" and leaves "*b", so the following call returns the "*" as an ordinary
        // character.
        markup.remove_prefix(2);
        return '<';
    }
    // The mark-up must not be empty here, because its first unit is read unchecked.
    return takeCodePoint(markup);
}

}  // namespace plotwerk
