// What a row says beside its declarations, where the types do not say it all. A tag that names a parameter applies
// to those declarations of the row that have it, whatever its case.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "plugins/chart/binder/declaration.h"
#include "runtime/registration.h"

namespace plotwerk::plugin {

/// A text that can be part of a template argument.
struct ShortText {
    char characters[40] = {};

    constexpr ShortText() = default;
    constexpr ShortText(const char* text) {
        for (char* next = characters; (*next = *text); ++next) ++text;
    }
};

/// How one argument departs from the usual conversion.
struct Rule {
    enum IfMissing { kUsual, kPassNull, kDoNothing, kRaise };

    IfMissing ifMissing = kUsual;  ///< For an empty string, a nil, or an object without an engine object.
    bool isKept = false;
    int errorNumber = 0;
    ShortText message;
};

/// A value for a parameter that the declaration does not have.
struct Constant {
    bool isNumber = false;
    uint64_t bits = 0;  ///< Of a double, which holds every `int` exactly.

    constexpr Constant() = default;
    constexpr Constant(double number) : isNumber(true), bits(std::bit_cast<uint64_t>(number)) {}
    constexpr Constant(int number) : Constant(static_cast<double>(number)) {}

    constexpr double number() const { return std::bit_cast<double>(bits); }
};

/// An empty array, a null text or a null handle.
inline constexpr Constant kNothing;
/// The engine's mark for an integer argument that is left to it.
inline constexpr int kNotGiven = -2147483647;

struct Tag {
    enum Kind { kNoTag, kRule, kDefaults, kFixed, kCached, kCachedAnew, kNewTopLevel, kFlags };

    Kind kind = kNoTag;
    ShortText parameter;
    Rule rule;
    int number = 0;  ///< How many defaults there are, the position of the fixed value, or the flags.
    std::array<Constant, kMaxParameters> constants{};
};

/// An empty string reaches the engine as null, not as an empty text.
constexpr Tag nullIfEmpty(const char* name) { return {Tag::kRule, name, {Rule::kPassNull}}; }

/// A nil folder item reaches the engine as null. Without a tag it raises "folderitem is nil".
constexpr Tag nullIfNil(const char* name) { return {Tag::kRule, name, {Rule::kPassNull}}; }

/// A nil argument raises a NilObjectException. Without a tag a nil object reaches the engine as null.
constexpr Tag required(const char* name, const char* message, int errorNumber = 0) {
    return {Tag::kRule, name, {.ifMissing = Rule::kRaise, .errorNumber = errorNumber, .message = message}};
}

/// A nil argument makes the method do nothing.
constexpr Tag skipIfNil(const char* name) { return {Tag::kRule, name, {Rule::kDoNothing}}; }

/// The engine keeps a bare pointer to this argument, which therefore lives as long as the receiver's chart.
constexpr Tag kept(const char* name) { return {Tag::kRule, name, {.isKept = true}}; }

/// Values for the function's last parameters, for declarations that end earlier. An array counts as one.
template <class... Values>
constexpr Tag defaults(Values... values) {
    return {.kind = Tag::kDefaults, .number = sizeof...(values), .constants = {values...}};
}

/// A value for a parameter that the declarations skip. The first after the receiver is 1; an array counts as one.
constexpr Tag fixed(int position, Constant value) {
    return {.kind = Tag::kFixed, .number = position, .constants = {value}};
}

/// The result is the same host object for as long as the program holds it.
inline constexpr Tag cached{Tag::kCached};

/// The result is a new host object, which `cached` members give from then on.
inline constexpr Tag cachedAnew{Tag::kCachedAnew};

/// The result is a new top-level engine object, which its host object owns. Otherwise it is the receiver's child.
inline constexpr Tag newTopLevel{Tag::kNewTopLevel};

/// Works in console programs only on hosts that have pictures there.
inline constexpr Tag consoleIfSupported{.kind = Tag::kFlags, .number = kConsoleSafeIfSupported};

/// For the constructor of a class whose objects only the plug-in makes.
inline constexpr Tag notForPrograms{.kind = Tag::kFlags, .number = kConsoleSafe | kPrivateScope};

}  // namespace plotwerk::plugin
