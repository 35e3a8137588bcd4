// The operations of the script interface with their parameter types, and calls to them with every value as a text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plotwerk::fuzz {

struct Parameter {
    enum Kind { kBoolean, kInteger, kReal, kText, kIntegers, kReals, kTexts, kObject };

    Kind kind;
    std::string typeCode;  ///< Such as "P7XYChart".
};

struct Operation {
    std::string name;
    std::vector<Parameter> parameters;  ///< A method's receiver is the first.

    std::string_view className() const { return std::string_view(name).substr(0, name.find('.')); }
};

inline constexpr char kElementSeparator = ';';
inline constexpr std::string_view kPointerMark = "$$pointer$$";

/// Sorted by name. Those that write files or end an object's life are left out.
const std::vector<Operation>& operations();
/// Null for a name that is not among `operations`.
const Operation* findOperation(std::string_view name);

/// Integers may be hexadecimal, and array elements are separated by `kElementSeparator`. Gives the result if it is a
/// text, as an object is, and otherwise an empty one.
std::string call(std::string_view name, std::vector<std::string> arguments);
/// Calls an operation that gives an array, and gives the array's length, or 0 if the call failed.
int resultLength(std::string_view name, std::vector<std::string> arguments);

}  // namespace plotwerk::fuzz
