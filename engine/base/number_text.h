// Numbers written for and read from machines. Hosts change the process's locale, so printf and strtod will not do.
#pragma once

#include <string>

namespace plotwerk::nqv {

/// As "%.*f" writes it in the C locale.
void appendFixed(std::string& out, double value, int decimals);
/// As "%.*g" writes it in the C locale.
void appendGeneral(std::string& out, double value, int significantDigits = 6);

std::string toGeneral(double value, int significantDigits = 6);

/// The number at the start of a text, as `strtod` reads it in the C locale; 0 for none or for a null text.
/// `end`, when given, receives the first character that was not read.
double atofCLocale(const char* text, const char** end = nullptr);

}  // namespace plotwerk::nqv
