// Reads a host declaration at compile time, as far as calling needs it: the names and types.
#pragma once

#include <array>
#include <stdexcept>
#include <string_view>

#include "base/strings.h"
#include "plugins/chart/frame/host_classes.h"

namespace plotwerk::plugin {

/// A failed requirement is a compile error, whose trace shows the message.
constexpr void require(bool condition, const char* message) {
    if (!condition) throw std::invalid_argument(message);
}

/// A host type. `color` is `kInteger`: the two pass alike.
struct HostType {
    enum Kind {
        kNone,
        kBoolean,
        kInteger,
        kDouble,
        kString,
        kStringByRef,
        kFolderItem,
        kPicture,
        kMemoryBlock,
        kObject,
        kIntegers,
        kDoubles,
        kStrings,
        kDates,
        kFolderItems,
    };

    Kind kind = kNone;
    // Set for kObject alone; parseType leaves it at its default for the other kinds.
    ClassId objectClass;
};

inline constexpr int kMaxParameters = 16;

// The names are views into the declaration's text, which therefore has to outlive this.
struct Declaration {
    int count = 0;
    std::array<std::string_view, kMaxParameters> names{};
    std::array<HostType, kMaxParameters> types{};
    HostType result;
};

constexpr HostType parseType(std::string_view name, bool isArray) {
    using enum HostType::Kind;
    constexpr struct {
        std::string_view name;
        HostType::Kind single, array;
    } kTypes[] = {{"integer", kInteger, kIntegers},    {"double", kDouble, kDoubles},
                  {"color", kInteger, kIntegers},      {"string", kString, kStrings},
                  {"boolean", kBoolean, kNone},        {"date", kNone, kDates},
                  {"picture", kPicture, kNone},        {"folderitem", kFolderItem, kFolderItems},
                  {"memoryblock", kMemoryBlock, kNone}};

    for (const auto& type : kTypes) {
        if (!equalsIgnoringCase(name, type.name)) continue;
        // kNone marks a form that cannot pass: a single date is refused, and so is an array of
        // booleans.
        require((isArray ? type.array : type.single) != kNone, "no conversion exists for this type");
        return {isArray ? type.array : type.single};
    }
    require(ClassId::named(name).exists() && !isArray, "unknown type");
    return {kObject, ClassId::named(name)};
}

// Walks through the text once, from left to right. Both accept and word skip the blanks after what
// they take, so each step starts at the next mark or word.
class DeclarationReader {
public:
    constexpr explicit DeclarationReader(const char* text) : next_(text) {}

    constexpr Declaration read() {
        Declaration declaration;
        // The member's own name is not kept. A property, written "name as type", has no
        // parentheses and goes straight on to the result.
        word();
        if (accept('(') && !accept(')')) {
            do {
                readParameter(declaration);
            } while (accept(','));
            require(accept(')'), "the parameter list is not closed");
        }
        // Without a result type the kind stays kNone.
        if (*next_) declaration.result = type(false);
        require(!*next_, "text follows the result type");
        return declaration;
    }

private:
    constexpr void readParameter(Declaration& declaration) {
        std::string_view name = word();
        const bool isByRef = equalsIgnoringCase(name, "byref");
        if (isByRef) name = word();
        // The array mark may follow the name or the type: "x() as integer" and "x as integer()"
        // read alike.
        const HostType declared = type(acceptArrayMark());
        require(!isByRef || declared.kind == HostType::kString, "only a string can be passed by reference");
        // The range check in at() stops the compilation at a seventeenth parameter, before types
        // is written past its end.
        declaration.names.at(declaration.count) = name;
        declaration.types[declaration.count++] = isByRef ? HostType{HostType::kStringByRef} : declared;

        // The host itself fills in the default.
        for (bool isQuoted = false; *next_ && (isQuoted || (*next_ != ',' && *next_ != ')')); ++next_) {
            // A quote toggles the state, so in s as string = "a,b", n as integer the comma inside
            // the quotes is skipped and the one after them ends the parameter.
            isQuoted = isQuoted != (*next_ == '"');
        }
    }

    constexpr HostType type(bool isArray) {
        require(equalsIgnoringCase(word(), "as"), "'as' is missing");
        const std::string_view name = word();
        return parseType(name, isArray || acceptArrayMark());
    }

    // Looks at both characters before taking either, so any other opening parenthesis stays
    // unread.
    constexpr bool acceptArrayMark() { return next_[0] == '(' && next_[1] == ')' && accept('(') && accept(')'); }

    constexpr bool accept(char mark) {
        if (*next_ != mark) return false;
        ++next_;
        skipBlanks();
        return true;
    }

    // Returns an empty view when no letter, digit or underscore comes next; the check for "as" or
    // for a known type then fails in type().
    constexpr std::string_view word() {
        const char* const start = next_;
        while (isAsciiLetter(*next_) || isAsciiDigit(*next_) || *next_ == '_') ++next_;
        const std::string_view found(start, next_ - start);
        skipBlanks();
        return found;
    }

    constexpr void skipBlanks() {
        while (*next_ == ' ') ++next_;
    }

    const char* next_;
};

}  // namespace plotwerk::plugin
