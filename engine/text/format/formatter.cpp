#include "text/format/formatter.h"

#include <utility>

#include "base/strings.h"
#include "text/format/number_format.h"

namespace plotwerk {
namespace {

std::optional<char> characterSetting(char c) { return c == Formatter::kUnset ? std::nullopt : std::optional(c); }

template <typename Names>
Names copyNames(StringArray given) {
    Names names;
    for (int i = 0; i < countOf(names); ++i) names[i] = orEmpty(given.valueOr(i, nullptr));
    return names;
}

bool beginsDateFormat(char c) { return isAsciiLetter(c) && !isNotationLetter(c); }

}  // namespace

void Formatter::setNumberFormat(char thousandSeparator, char decimalPoint, char signChar) {
    thousandSeparator_ = characterSetting(thousandSeparator);
    decimalPoint_ = characterSetting(decimalPoint);
    sign_ = characterSetting(signChar);
}

void Formatter::setAMPM(const char* am, const char* pm) { amPm_ = AmPmNames{orEmpty(am), orEmpty(pm)}; }
void Formatter::setWeekDayNames(StringArray names) { weekDays_ = copyNames<WeekDayNames>(names); }
void Formatter::setMonthNames(StringArray names) { months_ = copyNames<MonthNames>(names); }
int Formatter::setContextPrecision(int precision) const { return std::exchange(contextPrecision_, precision); }

template <typename T>
const T& Formatter::inherited(std::optional<T> Formatter::*setting, const T& builtIn) const {
    for (const Formatter* formatter = this; formatter; formatter = formatter->fallback_) {
        if (const std::optional<T>& value = formatter->*setting) return *value;
    }
    return builtIn;
}

char Formatter::getThousandSeparator() const { return inherited(&Formatter::thousandSeparator_, '\0'); }
char Formatter::getDecimalPointChar() const { return inherited(&Formatter::decimalPoint_, '.'); }
char Formatter::getSignChar() const { return inherited(&Formatter::sign_, '-'); }

const AmPmNames& Formatter::getAMPM() const {
    static const AmPmNames english{"am", "pm"};
    return inherited(&Formatter::amPm_, english);
}

const WeekDayNames& Formatter::getWeekDayNames() const {
    static const WeekDayNames english{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return inherited(&Formatter::weekDays_, english);
}

const MonthNames& Formatter::getMonthNames() const {
    static const MonthNames english{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return inherited(&Formatter::months_, english);
}

const char* Formatter::format(const char* format, double value) const {
    format = orEmpty(format);
    const bool plain = *format == kPlainFormatMark;
    if (plain) ++format;
    return beginsDateFormat(*format) ? formatDate(format, value) : formatNumber(format, value, plain);
}

const char* Formatter::formatNumber(const char* format, double value, bool plain) const {
    const NumberStyle style =
        plain ? NumberStyle{.contextPrecision = contextPrecision_, .exact = true}
              : NumberStyle{getThousandSeparator(), getDecimalPointChar(), getSignChar(), contextPrecision_};
    result_ = numberToText(orEmpty(format), value, style);
    return result_.c_str();
}

const char* Formatter::formatDate(const char* format, double value) const {
    result_ = dateToText(orEmpty(format), value, {getAMPM(), getWeekDayNames(), getMonthNames()});
    return result_.c_str();
}

}  // namespace plotwerk
