#include "text/format/kv_parser.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "base/numeric.h"
#include "base/strings.h"
#include "text/format/escaping.h"
#include "text/format/expression.h"
#include "text/format/script_link.h"

namespace plotwerk {
namespace {

constexpr size_t kMaxPartLength = 255;

constexpr int kAnyEscaping = KVParser::kEscapeHtml | KVParser::kEscapeUrl | KVParser::kEscapeScript;
constexpr int kPublicFlags = kAnyEscaping | KVParser::kOldDelimiters;
constexpr int kRemoveMarkup = 16;

struct Keyword {
    std::string_view name;
    int flagsSet;
    int flagsCleared;
};

constexpr Keyword kKeywords[] = {
    {"escape_html", KVParser::kEscapeHtml, 0}, {"noescape_html", 0, KVParser::kEscapeHtml | KVParser::kEscapeScript},
    {"escape_url", KVParser::kEscapeUrl, 0},   {"noescape_url", 0, KVParser::kEscapeUrl},
    {"escape_kvml", kRemoveMarkup, 0},         {"noescape_kvml", 0, kRemoveMarkup},
    {"escape_js", KVParser::kEscapeScript, 0}, {"noescape_js", 0, KVParser::kEscapeScript},
};

/// What stands between a placeholder's delimiters, split at the first bar.
struct PlaceholderParts {
    std::string_view subject;
    std::string_view format;
};

PlaceholderParts splitAtBar(std::string_view content) {
    const size_t bar = content.find('|');
    if (bar == content.npos) return {content, {}};
    return {content.substr(0, bar), content.substr(bar + 1)};
}

/// Every keyword switches an escaping. Fields are looked up here once for each area of a map, and most are no keyword.
constexpr bool mayBeKeyword(std::string_view name) {
    return name.starts_with("escape_") || name.starts_with("noescape_");
}
static_assert(std::ranges::all_of(kKeywords, [](const Keyword& keyword) { return mayBeKeyword(keyword.name); }));

const Keyword* keywordOf(PlaceholderParts parts) {
    if (!parts.format.empty() || !mayBeKeyword(parts.subject)) return nullptr;
    for (const Keyword& keyword : kKeywords) {
        if (parts.subject == keyword.name) return &keyword;
    }
    return nullptr;
}

}  // namespace

void KVParser::init(const char* text, int flags) {
    source_ = orEmpty(text);
    result_.clear();
    format_.clear();
    scan_ = copied_ = 0;
    opening_ = kNone;
    inExpression_ = false;

    flags_ = flags & kPublicFlags;
    if (flags_ & kAnyEscaping) flags_ |= kRemoveMarkup;
    isScriptLink_ = false;
    scriptLinkStart_ = findScriptLinkStart();
}

/// Where a link that runs a script starts to be one: the keywords in front of its first field are left out of the
/// link, and the browser reads the rest as a "javascript:" link. kNone for every other template.
size_t KVParser::findScriptLinkStart() const {
    std::vector<std::pair<size_t, size_t>> keywords;  // Where each keyword stood in the link and in the template.
    std::string withoutKeywords;
    size_t at = 0;
    size_t end = source_.size();  // Of the link's text in the template.
    for (size_t opening = findOpening(at); opening != kNone; opening = findOpening(at)) {
        const size_t closing = source_.find(source_[opening] == '{' ? '}' : '&', opening + 1);
        if (closing == kNone && !isExpressionAt(opening)) break;  // The walk ends, and leaves the rest as it is.
        const std::string_view content = std::string_view(source_).substr(opening + 1, closing - opening - 1);
        if (isExpressionAt(opening) || !keywordOf(splitAtBar(content))) {
            end = opening;
            break;
        }
        withoutKeywords.append(source_, at, opening - at);
        keywords.emplace_back(withoutKeywords.size(), opening);
        at = closing + 1;
    }

    // Only keywords make a copy: most links have a field or nothing in front of their first placeholder.
    const std::string_view rest = std::string_view(source_).substr(at, end - at);
    const size_t schemeEnd = scriptSchemeEnd(keywords.empty() ? rest : std::string_view(withoutKeywords += rest));
    if (schemeEnd == kNoScriptScheme) return kNone;
    for (const auto& [inLink, inTemplate] : keywords) {
        if (inLink >= schemeEnd) return inTemplate;
    }
    return end;
}

/// In a link that runs a script, URL escaping gives way to escaping as in a script where the scheme ends, so that the
/// keywords in front of it still count.
void KVParser::enterScriptLink() {
    scriptLinkStart_ = kNone;
    if (!(flags_ & kEscapeUrl)) return;
    isScriptLink_ = true;
    flags_ = (flags_ & ~kEscapeUrl) | kEscapeHtml | kEscapeScript;
}

const char* KVParser::getNextAttr() {
    while (findPlaceholder()) {
        if (!applyKeyword()) return name_.c_str();
        replaceAttr("");
    }
    if (scriptLinkStart_ != kNone) enterScriptLink();
    scan_ = source_.size();
    opening_ = kNone;
    return nullptr;
}

bool KVParser::findPlaceholder() {
    for (size_t opening = findOpening(scan_); opening != kNone; opening = findOpening(scan_)) {
        if (opening >= scriptLinkStart_) enterScriptLink();
        const std::string_view skipped = std::string_view(source_).substr(scan_, opening - scan_);
        if (skipped.find('}') != kNone) inExpression_ = false;
        if (enterExpression(opening)) continue;

        const size_t closing = source_.find(source_[opening] == '{' ? '}' : '&', opening + 1);
        if (closing == kNone) return false;
        readPlaceholder(opening, closing);
        return true;
    }
    return false;
}

/// An ampersand opens a placeholder only if another one follows before any brace does.
size_t KVParser::findOpening(size_t from) const {
    if (!(flags_ & kOldDelimiters)) return source_.find('{', from);
    const size_t first = source_.find_first_of("{&", from);
    if (first == kNone || source_[first] == '{') return first;
    const size_t second = source_.find_first_of("{&", first + 1);
    return second != kNone && source_[second] == '&' ? first : second;
}

bool KVParser::isExpressionAt(size_t opening) const {
    const size_t first = source_.find_first_not_of(" \t", opening + 1);
    return first != kNone && source_[first] == '=';
}

/// Steps into an expression if one opens here, so that its own fields are found next.
bool KVParser::enterExpression(size_t opening) {
    if (!isExpressionAt(opening)) return false;
    const size_t first = source_.find_first_not_of(" \t", opening + 1);
    std::swap(source_[opening + 1], source_[first]);  // evaluateExpressions looks for "{=" only.
    inExpression_ = true;
    scan_ = opening + 1;
    return true;
}

void KVParser::readPlaceholder(size_t opening, size_t closing) {
    const auto [name, format] = splitAtBar(std::string_view(source_).substr(opening + 1, closing - opening - 1));
    name_ = name.substr(0, kMaxPartLength);
    format_.assign(inExpression_ ? 1 : 0, kPlainFormatMark);
    format_ += format.substr(0, kMaxPartLength - format_.size());
    opening_ = opening;
    scan_ = closing + 1;
}

bool KVParser::applyKeyword() {
    const Keyword* const keyword = keywordOf({name_, format_});
    if (keyword) flags_ = (flags_ | keyword->flagsSet) & ~keyword->flagsCleared;
    return keyword != nullptr;
}

void KVParser::replaceAttr(const char* value) {
    if (opening_ == kNone) return;
    if (copied_ < scan_) {
        result_.append(source_, copied_, opening_ - copied_);
        valueStart_ = result_.size();
        copied_ = scan_;
    }
    result_.resize(valueStart_);  // A second value for one field takes the place of the first.

    const std::string_view text = orEmpty(value);
    if (!inExpression_) {
        result_ += escape(text);
    } else {
        // Operands go in unescaped, so where escaping matters they must not be able to close the expression.
        result_ += flags_ & kAnyEscaping ? text.substr(0, text.find('}')) : text;
    }
}

void KVParser::replaceNumber(const Formatter& formatter, double value) {
    replaceAttr(formatter.format(getFormatString(), value));
}

void KVParser::replacePercent(const Formatter& formatter, double percent) {
    replaceAttr(formatter.format(format_.empty() ? "2" : getFormatString(), percent));
}

void KVParser::replaceNumberOrDate(const Formatter& formatter, double value) {
    const bool asDate = format_.empty() && lookLikeDate(value);
    replaceAttr(formatter.format(asDate ? defaultDateFormat(value) : getFormatString(), value));
}

std::string KVParser::escape(std::string_view value) const {
    std::string text = flags_ & kRemoveMarkup ? removeMarkup(value) : std::string(value);
    if (flags_ & kEscapeUrl) text = escapeForUrl(text);
    if (flags_ & kEscapeScript) text = escapeForScript(text, isScriptLink_ ? ScriptIn::kLink : ScriptIn::kScript);
    if (flags_ & (kEscapeHtml | kEscapeUrl)) text = escapeForHtml(text);
    return text;
}

const char* KVParser::getResult(const Formatter* formatter) {
    if (scriptLinkStart_ != kNone) enterScriptLink();
    result_.append(source_, copied_);
    scan_ = copied_ = source_.size();
    opening_ = kNone;
    if (formatter && result_.find("{=") != kNone) evaluateExpressions(*formatter);
    return result_.c_str();
}

void KVParser::evaluateExpressions(const Formatter& formatter) {
    std::string evaluated;
    std::string_view rest = result_;
    while (true) {
        const size_t opening = rest.find("{=");
        const size_t closing = rest.find('}', opening);
        if (closing == kNone) break;
        const auto [expression, format] = splitAtBar(rest.substr(opening + 2, closing - opening - 2));
        const std::string formatText(format.substr(0, kMaxPartLength));
        evaluated += rest.substr(0, opening);
        evaluated += escape(formatter.format(formatText.c_str(), Expression::evaluate(expression)));
        rest.remove_prefix(closing + 1);
    }
    evaluated += rest;
    result_ = std::move(evaluated);
}

int getAttrIndex(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return kAttrOtherPrefix;
    const std::string number(name.substr(prefix.size()));
    const int index = clampToInt(std::strtoll(number.c_str(), nullptr, 10));
    return index != 0 || number.starts_with('0') ? index : kAttrWithoutIndex;
}

}  // namespace plotwerk
