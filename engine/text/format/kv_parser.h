#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "base/strings.h"
#include "text/format/formatter.h"

namespace plotwerk {

/// Walks a label template and puts the caller's values in place of its placeholders. Most callers want
/// `expandTemplate`, below.
///
///     {name} {name|format}       a field; one that nobody resolves stays as it is written
///     {=expression|format}       arithmetic over numbers and fields, evaluated at the end
///     {escape_X} {noescape_X}    switches the escaping X (html, url, js or kvml) for the rest of the template
class KVParser {
public:
    /// Any kind of escaping also strips chart mark-up from values.
    enum Flag : int {
        kPlainText = 0,
        kEscapeHtml = 1,     ///< For the attributes of an image-map area.
        kEscapeUrl = 2,      ///< For a link; includes HTML escaping. A link that runs a script escapes as one.
        kOldDelimiters = 4,  ///< Also accepts &name|format&.
        kEscapeScript = 8,
    };

    /// Copies the template; null is the empty one.
    KVParser(const char* text, int flags) { init(text, flags); }
    /// Starts over with another template.
    void init(const char* text, int flags);

    /// Moves to the next field and returns its name, or null when there is none left.
    const char* getNextAttr();
    /// The current field's format, to be handed to `Formatter::format`; empty if it has none.
    const char* getFormatString() const { return format_.c_str(); }

    /// Replaces the current field by a text (null is empty), escaped as the flags ask.
    void replaceAttr(const char* value);
    void replaceAttr(const std::string& value) { replaceAttr(value.c_str()); }
    /// Replaces the current field by a number or date, written by the field's format.
    void replaceNumber(const Formatter& formatter, double value);
    /// Like `replaceNumber`, but a field without a format has two decimals.
    void replacePercent(const Formatter& formatter, double percent);
    /// Like `replaceNumber`, but a field without a format shows a value that looks like a date as a date.
    void replaceNumberOrDate(const Formatter& formatter, double value);

    /// Ends the walk, evaluates the expressions (unless the formatter is null) and returns the finished text, which
    /// lasts until the parser is destroyed or started over.
    const char* getResult(const Formatter* formatter);

private:
    static constexpr size_t kNone = std::string::npos;

    size_t findScriptLinkStart() const;
    void enterScriptLink();
    bool findPlaceholder();
    size_t findOpening(size_t from) const;
    bool isExpressionAt(size_t opening) const;
    bool enterExpression(size_t opening);
    void readPlaceholder(size_t opening, size_t closing);
    bool applyKeyword();
    std::string escape(std::string_view value) const;
    void evaluateExpressions(const Formatter& formatter);

    int flags_ = 0;
    bool isScriptLink_ = false;
    bool inExpression_ = false;

    std::string source_;
    size_t scan_ = 0;  ///< Where the search for the next placeholder begins.
    /// In a link that runs a script, the first placeholder at or after it starts the escaping as in a script. kNone
    /// in other templates, and once that has begun.
    size_t scriptLinkStart_ = kNone;
    std::string result_;
    size_t copied_ = 0;  ///< How much of the source `result_` stands for.

    // The current placeholder. It ends at `scan_`.
    std::string name_;
    std::string format_;
    size_t opening_ = kNone;  ///< In the source; kNone when there is no current placeholder.
    size_t valueStart_ = 0;   ///< In the result, once the placeholder has been replaced.
};

/// A template read once to be expanded many times, as for each area of an image map. Where a link in it starts to run
/// a script follows from its text and directives alone, and is found here once rather than at every expansion.
class PreparedTemplate {
public:
    /// Copies the template; null is the empty one. `flags` are `KVParser`'s.
    PreparedTemplate(const char* text, int flags) : start_(text, flags), flags_(flags), isEmpty_(isNullOrEmpty(text)) {}

    bool empty() const { return isEmpty_; }
    /// As they were given.
    int flags() const { return flags_; }
    /// A parser at the start of the template, as `KVParser(text, flags)` would be.
    const KVParser& start() const { return start_; }

private:
    KVParser start_;
    int flags_;
    bool isEmpty_;
};

/// Expands a template: a text with its flags, a prepared one, or the one that `parser` stands at the start of.
/// `resolve(KVParser&, std::string_view name)` is called for each field, and calls one of the parser's replace
/// operations if it knows the name:
///
///     expandTemplate(text, KVParser::kEscapeHtml, formatter, [&](KVParser& parser, std::string_view name) {
///         if (name == "value") parser.replaceNumber(formatter, value);
///         else if (name == "label") parser.replaceAttr(label);
///         else extraFields.formatAttr(parser, formatter, dataSet, item, name);
///     });
template <typename Resolve>
std::string expandTemplate(KVParser parser, const Formatter& formatter, Resolve&& resolve) {
    while (const char* name = parser.getNextAttr()) resolve(parser, std::string_view(name));
    return parser.getResult(&formatter);
}

template <typename Resolve>
std::string expandTemplate(const char* text, int flags, const Formatter& formatter, Resolve&& resolve) {
    return expandTemplate(KVParser(text, flags), formatter, std::forward<Resolve>(resolve));
}

template <typename Resolve>
std::string expandTemplate(const PreparedTemplate& text, const Formatter& formatter, Resolve&& resolve) {
    return expandTemplate(text.start(), formatter, std::forward<Resolve>(resolve));
}

constexpr int kAttrWithoutIndex = -1;
constexpr int kAttrOtherPrefix = -2;

/// The number in a field name such as "value2": kAttrOtherPrefix if the name does not begin with the prefix,
/// kAttrWithoutIndex if no number follows it.
int getAttrIndex(std::string_view name, std::string_view prefix);

}  // namespace plotwerk
