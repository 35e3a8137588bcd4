#include "text/format/expression.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/strings.h"

namespace plotwerk {
namespace {

constexpr std::string_view kOperators = "+-*/%^()";
constexpr int kMaxNesting = 200;
constexpr double kHugeQuotient = 1.79e308;

bool isSign(char c) { return c == '+' || c == '-'; }

bool isExponentSign(std::string_view text, size_t at) {
    return isSign(text[at]) && at + 1 < text.size() && isAsciiDigit(text[0]) &&
           (text[at - 1] == 'e' || text[at - 1] == 'E');
}

/// The length of what precedes the first operator.
size_t numberLength(std::string_view text) {
    size_t end = text.find_first_of(kOperators);
    while (end != text.npos && isExponentSign(text, end)) end = text.find_first_of(kOperators, end + 1);
    return std::min(end, text.size());
}

double divide(double dividend, double divisor) {
    if (divisor != 0 || std::isnan(dividend)) return dividend / divisor;
    return dividend == 0 ? 1 : std::copysign(kHugeQuotient, dividend);
}

}  // namespace

double Expression::sum() {
    double value = term();
    while (isSign(operator_)) {
        const bool subtract = operator_ == '-';
        const double next = term();
        value = subtract ? value - next : value + next;
    }
    return value;
}

double Expression::term() {
    double value = operand();
    while (true) {
        switch (operator_) {
            case '*': value *= operand(); break;
            case '/': value = divide(value, operand()); break;
            case '^': value = std::pow(value, operand()); break;
            case '%': value = std::fmod(value, operand()); break;
            default: return value;
        }
    }
}

double Expression::operand() {
    readItem();
    const bool hasSign = number_.empty() && isSign(operator_);
    const bool negative = hasSign && operator_ == '-';
    if (hasSign) readItem();

    double value = 0;
    if (!number_.empty()) {
        value = nqv::atofCLocale(std::string(number_).c_str());
    } else if (operator_ == '(') {
        value = group();
    }
    return negative ? -value : value;
}

/// Reads on from an opening parenthesis to the operator after its closing one.
double Expression::group() {
    double value = 0;
    if (depth_ < kMaxNesting) {
        ++depth_;
        value = sum();
        --depth_;
    } else {
        skipGroup();
    }
    readItem();
    return value;
}

void Expression::skipGroup() {
    for (size_t open = 1; open > 0 && !rest_.empty(); rest_.remove_prefix(1)) {
        if (rest_[0] == '(') ++open;
        if (rest_[0] == ')') --open;
    }
}

void Expression::readItem() {
    rest_ = skipSpacesAndTabs(rest_);
    const size_t length = numberLength(rest_);
    number_ = rest_.substr(0, length);
    operator_ = length < rest_.size() ? rest_[length] : '\0';
    rest_.remove_prefix(std::min(length + 1, rest_.size()));
}

}  // namespace plotwerk
