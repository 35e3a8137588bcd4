/*
 * Parses declarations, types and literals by reading tokens from left to right. A `Scanner` holds
 * the unread rest of the text and drops each token with the spaces around it. `parseDeclaration`
 * takes the name, the optional parameters and the optional result type, and hands default values
 * to `parseLiteral`. Anything malformed ends in a `ProgramError` that quotes the text.
 */
#include "host/declaration.h"

#include <charconv>

#include "base/strings.h"

namespace plotwerk::host {
namespace {

class Scanner {
public:
    // Both views point into the caller's text, which must outlive the scanner. `whole_` serves
    // only the error message.
    explicit Scanner(std::string_view text) : whole_(text), rest_(trimmed(text)) {}

    /// Takes a mark or a keyword, if it comes next.
    bool accept(std::string_view token) {
        // A keyword must equal the whole next word, so "as" does not match the start of "assigns".
        // A mark needs only to be a prefix.
        const bool isNext = isAsciiLetter(token[0]) ? equalsIgnoringCase(nextWord(), token) : rest_.starts_with(token);
        if (isNext) take(token.size());
        return isNext;
    }

    void expect(std::string_view token) { require(accept(token)); }
    void expectEnd() const { require(rest_.empty()); }

    std::string word() {
        require(!nextWord().empty());
        return std::string(take(nextWord().size()));
    }

    std::string_view literal() {
        // A quoted text runs through its closing quote, so it may contain commas and brackets.
        // Without a closing quote, `npos + 1` is 0, nothing is taken, and `parseLiteral` rejects
        // the empty text.
        return take(rest_.starts_with('"') ? rest_.find('"', 1) + 1 : rest_.find_first_of(",)"));
    }

    Type type() {
        constexpr std::pair<std::string_view, Type::Kind> kBuiltIn[] = {{"boolean", Type::kBoolean},
                                                                        {"integer", Type::kInteger},
                                                                        {"color", Type::kColor},
                                                                        {"double", Type::kDouble},
                                                                        {"string", Type::kString}};
        // A name is taken for a class unless the loop finds it among the built-in types, which
        // also clears `className`.
        Type type{Type::kObject, word()};
        for (const auto& [name, kind] : kBuiltIn) {
            if (equalsIgnoringCase(type.className, name)) type = {kind};
        }
        type.isArray = accept("()");
        return type;
    }

private:
    std::string_view nextWord() const {
        const auto isInWord = [](char c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == '_'; };
        return {rest_.begin(), std::find_if_not(rest_.begin(), rest_.end(), isInWord)};
    }

    std::string_view take(std::size_t length) {
        // `substr` clamps the length, so `npos` takes all that is left.
        const std::string_view taken = rest_.substr(0, length);
        rest_ = trimmed(rest_.substr(taken.size()));
        return taken;
    }

    void require(bool condition) const {
        if (!condition) throw ProgramError("malformed declaration: " + std::string(whole_));
    }

    std::string_view whole_;
    std::string_view rest_;
};

Parameter parseParameter(Scanner& scanner) {
    Parameter parameter;
    if (!scanner.accept("extends")) scanner.accept("assigns");  // Either is passed like any other argument.
    parameter.isByRef = scanner.accept("byref");
    parameter.name = scanner.word();
    const bool isArray = scanner.accept("()");
    scanner.expect("as");
    parameter.type = scanner.type();
    // The brackets may follow the name or the type: "x() as double" and "x as double()" mean the
    // same.
    parameter.type.isArray = parameter.type.isArray || isArray;
    if (scanner.accept("=")) parameter.defaultValue = parseLiteral(scanner.literal());
    return parameter;
}

template <class Number, class... Base>
std::optional<Number> parseNumber(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // The number must fill the whole text, so "12px" is no number.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

Declaration parseDeclaration(std::string_view text) {
    Scanner scanner(text);
    Declaration declaration{std::string(text), scanner.word()};
    // Both "f" and "f()" declare no parameters.
    if (scanner.accept("(") && !scanner.accept(")")) {
        do {
            declaration.parameters.push_back(parseParameter(scanner));
        } while (scanner.accept(","));
        scanner.expect(")");
    }
    // Without this part the result keeps the kind `kNone`.
    if (scanner.accept("as")) declaration.result = scanner.type();
    scanner.expectEnd();
    return declaration;
}

// Text after the type is not examined.
Type parseType(std::string_view text) { return Scanner(text).type(); }

Value parseLiteral(std::string_view text) {
    text = trimmed(text);
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) {
        return std::string(text.substr(1, text.size() - 2));
    }
    if (equalsIgnoringCase(text, "true")) return true;
    if (equalsIgnoringCase(text, "false")) return false;
    if (equalsIgnoringCase(text, "nil")) return nullptr;
    // The digits are read before the prefix is checked. "1234" parses here as hexadecimal 34, but
    // matches neither prefix and goes on to the decimal tests.
    if (const auto bits = text.size() > 2 ? parseNumber<uint32_t>(text.substr(2), 16) : std::nullopt) {
        if (startsWithIgnoringCase(text, "&h")) return *bits;
        if (startsWithIgnoringCase(text, "&c")) return Color{*bits};
    }
    // Integers come first, so "5" stays an integer. "3000000000" overflows an int and becomes a
    // double.
    if (const auto whole = parseNumber<int>(text)) return *whole;
    if (const auto real = parseNumber<double>(text)) return *real;
    throw ProgramError("malformed literal: " + std::string(text));
}

// Only spaces are removed; tabs and line breaks stay.
std::string_view trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

}  // namespace plotwerk::host
