// The input of the chart target is a program of one call per line: a script name and its values, separated by tabs.
//
//     XYChart.create	200	150	0xFFFFFF	0	0
//     XYChart.addBarLayer	0	1;nan;1e308	-1	Sales	0
//     Layer.set3D	0	5	5
//
// An object is written as a number, which counts back through the results so far that have a fitting type; a negative
// one is null. Missing values are empty, and a line that names no operation or finds no receiver does nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fuzz/calls/operations.h"

namespace plotwerk::fuzz {

struct Call {
    const Operation* operation;
    std::vector<std::string> values;  ///< One for each parameter.
};

using Program = std::vector<Call>;

Program parseProgram(std::string_view text);
std::string toText(const Program& program);

}  // namespace plotwerk::fuzz
