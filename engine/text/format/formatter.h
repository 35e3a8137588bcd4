#pragma once

#include <optional>
#include <string>

#include "base/array_view.h"
#include "text/format/date_format.h"

namespace plotwerk {

/// A format that begins with this byte writes its number in the form that an expression reads back.
constexpr char kPlainFormatMark = '\x01';

/// A chart's settings for writing numbers and dates. See number_format.h and date_format.h for the format texts.
///
/// Results belong to the formatter and last until it formats again, so one formatter serves one thread.
class Formatter {
public:
    /// Makes a character of `setNumberFormat` unset again.
    static constexpr char kUnset = '\xFF';

    /// '~' stands for no character.
    void setNumberFormat(char thousandSeparator, char decimalPoint, char signChar);
    void setAMPM(const char* am, const char* pm);
    /// Sunday first. Names that are not given become empty; likewise for the months.
    void setWeekDayNames(StringArray names);
    void setMonthNames(StringArray names);
    /// Names the formatter that is asked for whatever is unset here. It must outlive this one.
    void setDefault(const Formatter* fallback) { fallback_ = fallback; }
    /// Sets the precision that "@" stands for (-1: automatic) and returns the previous one. Like the result text it is
    /// working state of whoever is formatting, who puts the previous one back afterwards.
    int setContextPrecision(int precision) const;

    char getThousandSeparator() const;
    char getDecimalPointChar() const;
    char getSignChar() const;
    const AmPmNames& getAMPM() const;
    const WeekDayNames& getWeekDayNames() const;
    const MonthNames& getMonthNames() const;

    /// Writes a date if the format begins with a letter other than e, g or p (in either case), else a number.
    /// A null format is the empty one: a number with as many decimals as it needs, up to six.
    const char* format(const char* format, double value) const;
    /// `plain` ignores this formatter's characters and, unless the format says otherwise, keeps all digits.
    const char* formatNumber(const char* format, double value, bool plain = false) const;
    const char* formatDate(const char* format, double value) const;

private:
    template <typename T>
    const T& inherited(std::optional<T> Formatter::*setting, const T& builtIn) const;

    std::optional<char> thousandSeparator_;
    std::optional<char> decimalPoint_;
    std::optional<char> sign_;
    std::optional<AmPmNames> amPm_;
    std::optional<WeekDayNames> weekDays_;
    std::optional<MonthNames> months_;
    const Formatter* fallback_ = nullptr;
    mutable int contextPrecision_ = -1;
    mutable std::string result_;
};

}  // namespace plotwerk
