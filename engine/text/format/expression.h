#pragma once

#include <string_view>

namespace plotwerk {

/// The arithmetic of "{=...}" placeholders: numbers, parentheses, + and -, and on one higher level * / % and ^, each
/// level applied from left to right. Every text has a value: what is missing or is no number counts as 0.
class Expression {
public:
    static double evaluate(std::string_view text) { return Expression(text).sum(); }

private:
    explicit Expression(std::string_view text) : rest_(text) {}

    double sum();
    double term();
    double operand();
    double group();
    void skipGroup();
    void readItem();

    std::string_view rest_;
    std::string_view number_;  ///< The number of the item just read; empty if it has none.
    char operator_ = 0;        ///< The operator that ended the item; 0 at the end of the text.
    int depth_ = 0;
};

}  // namespace plotwerk
