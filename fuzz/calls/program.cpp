/*
 * Converts programs between text and lists of calls, looking each name up in the table of
 * operations.
 */
#include "fuzz/calls/program.h"

#include "base/split.h"

namespace plotwerk::fuzz {

Program parseProgram(std::string_view text) {
    Program program;
    for (const std::string_view line : split(text, '\n')) {
        std::vector<std::string_view> fields = split(line, '\t');
        if (const Operation* const operation = findOperation(fields[0])) {
            // Fills missing values with empty ones and drops surplus ones, so that values and
            // parameters can be walked with one index.
            fields.resize(1 + operation->parameters.size());
            program.push_back({operation, {fields.begin() + 1, fields.end()}});
        }
    }
    return program;
}

std::string toText(const Program& program) {
    std::string text;
    for (const Call& call : program) {
        text += call.operation->name;
        for (const std::string& value : call.values) text.append("\t").append(value);
        text += '\n';
    }
    return text;
}

}  // namespace plotwerk::fuzz
