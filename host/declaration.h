// Reads the declarations that a plug-in registers, such as "setSize(width as integer, height as integer = 0)".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/value.h"

namespace plotwerk::host {

struct Type {
    enum Kind { kNone, kBoolean, kInteger, kColor, kDouble, kString, kObject };

    Kind kind = kNone;
    std::string className;  ///< Of a `kObject`.
    bool isArray = false;

    Type element() const { return {kind, className}; }
};

struct Parameter {
    std::string name;
    Type type;
    bool isByRef = false;
    std::optional<Value> defaultValue;
};

struct Declaration {
    std::string text;
    std::string name;
    std::vector<Parameter> parameters;
    Type result;
};

// These throw a `ProgramError` for a text that the host would not accept.
Declaration parseDeclaration(std::string_view text);
Type parseType(std::string_view text);
/// A number, an &h or &c code, a quoted text, true, false or nil.
Value parseLiteral(std::string_view text);

std::string_view trimmed(std::string_view text);

}  // namespace plotwerk::host
