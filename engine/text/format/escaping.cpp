#include "text/format/escaping.h"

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

std::string_view replacementOf(const char& c, std::span<const Escape> escapes) {
    for (const Escape& escape : escapes) {
        if (escape.character == c) return escape.replacement;
    }
    return {&c, 1};
}

std::string applyEscapes(std::string_view text, std::span<const Escape> escapes) {
    std::string out;
    out.reserve(text.size());
    for (const char& c : text) out += replacementOf(c, escapes);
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
