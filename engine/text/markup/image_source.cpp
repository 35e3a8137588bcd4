/*
 * Decides from the first characters of an `img` value what kind of image it names. Prefixes are
 * tested from the most specific down, and whatever matches none of them is a file name. A chart
 * symbol is looked up in a table and packed with its parameter into one integer, the shape in the
 * low 12 bits and the parameter above them.
 */
#include "text/markup/image_source.h"

#include <optional>

#include "base/numeric.h"
#include "text/markup/attributes.h"

namespace plotwerk {
namespace {

constexpr int kParameterShift = 12;

enum class Parameter { None, Corners, ArmWidth };

struct SymbolName {
    std::string_view name;
    int shape;
    Parameter parameter = Parameter::None;
};

constexpr SymbolName kSymbolNames[] = {
    {"square", 1},
    {"diamond", 2},
    {"triangle", 3},
    {"righttriangle", 4},
    {"lefttriangle", 5},
    {"invertedtriangle", 6},
    {"circle", 7},
    {"cross", 8, Parameter::ArmWidth},
    {"cross2", 9, Parameter::ArmWidth},
    {"polygon", 11, Parameter::Corners},
    {"polygon2", 12, Parameter::Corners},
    {"star", 13, Parameter::Corners},
    {"glasssphere", 15},
    {"glasssphere2", 16},
    {"solidsphere", 17},
};

// The parameter follows a parenthesis or, without one, the first blank: "@star(7)" and "@star 7"
// both give 7. Nothing is returned if neither occurs, so the default applies; empty parentheses
// read as 0 instead.
std::optional<double> readParameter(std::string_view value) {
    size_t before = value.find('(');
    if (before == value.npos) before = value.find_first_of(" \t");
    if (before == value.npos) return std::nullopt;
    return readMarkupNumber(value.substr(before + 1));
}

int encodeParameter(Parameter kind, std::optional<double> given) {
    constexpr int kMaxCorners = 100;
    constexpr int kFullArmWidth = 4095;
    switch (kind) {
        case Parameter::Corners: return std::clamp(truncToInt(given.value_or(5)), 0, kMaxCorners);
        // The fraction is scaled to 12 bits: 0.2 becomes 819 and 1 becomes 4095.
        case Parameter::ArmWidth: return roundToInt(std::clamp(given.value_or(0.5), 0.0, 1.0) * kFullArmWidth);
        case Parameter::None: break;
    }
    return 0;
}

/// `value` begins with "@".
std::optional<int> readSymbolCode(std::string_view value) {
    std::string_view name = skipSpacesAndTabs(value.substr(1));
    name = name.substr(0, name.find_first_of(" \t("));
    for (const SymbolName& symbol : kSymbolNames) {
        if (!equalsIgnoringCase(name, symbol.name)) continue;
        // The shift binds tighter than the "or": "@star(7)" gives 13 | 7 << 12, which is 28685.
        return symbol.shape | encodeParameter(symbol.parameter, readParameter(value)) << kParameterShift;
    }
    return std::nullopt;
}

}  // namespace

ImageSource ImageSource::parse(std::string_view value) {
    if (value.empty()) return {};
    // Has to precede the test for a single "@", which would match as well.
    if (value.starts_with("@@")) return {Kind::Shape, MarkupAttribute{{}, value.substr(2)}.integer(), {}};
    if (value.starts_with('@')) {
        // An unknown symbol name falls through and is taken as a shared file name, "@" included.
        if (const std::optional<int> code = readSymbolCode(value)) return {Kind::Symbol, *code, {}};
    }

    constexpr size_t kMaxFileName = 511;
    // Cut before the prefix is removed, so the prefix counts towards the limit.
    value = value.substr(0, kMaxFileName);
    const bool isPrivate = value.starts_with('*');
    // A backslash is dropped only in front of "@"; elsewhere it stays part of the name.
    if (isPrivate || value.starts_with("\\@")) value.remove_prefix(1);
    return {isPrivate ? Kind::PrivateFile : Kind::SharedFile, 0, std::string(value)};
}

}  // namespace plotwerk
