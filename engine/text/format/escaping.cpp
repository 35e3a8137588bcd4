#include "text/format/escaping.h"

#include <bitset>
#include <span>

namespace plotwerk {
namespace {

struct Escape {
    char character;
    std::string_view replacement;
};

constexpr Escape kUrlEscapes[] = {{' ', "%20"}, {'%', "%25"}, {'?', "%3F"}, {'&', "%26"},
                                  {'+', "%2B"}, {'=', "%3D"}, {'#', "%23"}};
constexpr Escape kHtmlEscapes[] = {{'\'', "&#39;"}, {'"', "&#34;"}, {'>', "&#62;"}};
constexpr Escape kScriptLinkEscapes[] = {{'\'', "\\'"},  {'"', "\\\""},  {'\n', "\\n"},
                                         {'\\', "\\\\"}, {'&', "\\x26"}, {'%', "\\x25"}};
constexpr auto kScriptEscapes = std::span(kScriptLinkEscapes).first<4>();

std::string_view replacementOf(char c, std::span<const Escape> escapes) {
    for (const Escape& escape : escapes) {
        if (escape.character == c) return escape.replacement;
    }
    return {};
}

/// Copies the runs between escaped characters whole: image maps pass megabytes of mostly plain text through here.
std::string applyEscapes(std::string_view text, std::span<const Escape> escapes) {
    std::bitset<256> escaped;
    for (const Escape& escape : escapes) escaped.set(static_cast<unsigned char>(escape.character));

    std::string out;
    out.reserve(text.size());
    size_t copied = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!escaped.test(static_cast<unsigned char>(text[i]))) continue;
        out.append(text, copied, i - copied);
        out += replacementOf(text[i], escapes);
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

std::string escapeForUrl(std::string_view text) { return applyEscapes(text, kUrlEscapes); }

std::string escapeForScript(std::string_view text, bool inLink) {
    return inLink ? applyEscapes(text, kScriptLinkEscapes) : applyEscapes(text, kScriptEscapes);
}

std::string escapeForHtml(std::string_view text) { return applyEscapes(text, kHtmlEscapes); }

}  // namespace plotwerk
