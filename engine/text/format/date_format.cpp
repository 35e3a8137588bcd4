#include "text/format/date_format.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "base/date_time.h"
#include "base/numeric.h"

namespace plotwerk {
namespace {

constexpr double kStartOf1800 = 56770934400;
constexpr double kStartOf2200 = 69393715200;
constexpr size_t kLastTokenStart = 245;
constexpr size_t kMaxLength = 254;
constexpr int kPowersOfTen[] = {1, 10, 100, 1000};

/// A piece of a date format: a letter with its repeat count, or (count 0) a character that stands for itself.
struct DateToken {
    char letter;
    int count;
};

/// How many equal letters make one token; 0 for a character that is no token.
int longestRun(char letter) {
    switch (letter) {
        case 'y': return 4;
        case 'm':
        case 'M':
        case 'f': return 3;
        case 'd':
        case 'h':
        case 'n':
        case 's': return 2;
        case 'w':
        case 'a': return 1;
        default: return 0;
    }
}

template <typename Visit>
void forEachToken(std::string_view format, Visit visit) {
    char openQuote = 0;
    for (size_t i = 0; i < format.size();) {
        const char c = format[i++];
        if (c == '\\') {
            if (i < format.size()) visit(DateToken{format[i++], 0});
        } else if (openQuote ? c == openQuote : c == '\'' || c == '"') {
            openQuote = openQuote ? '\0' : c;
        } else {
            const int longest = openQuote ? 0 : longestRun(c);
            int count = std::min(longest, 1);
            for (; count < longest && i < format.size() && format[i] == c; ++i) ++count;
            visit(DateToken{c, count});
        }
    }
}

bool usesTwelveHourClock(std::string_view format) {
    bool found = false;
    forEachToken(format, [&](DateToken token) { found |= token.letter == 'a' && token.count > 0; });
    return found;
}

/// True when the year of the time fits an int.
bool isRepresentable(double time) {
    static const int64_t first = nqv::DateTime(INT_MIN, 1, 1, 0, 0, 0).getTime();
    static const int64_t last = nqv::DateTime(INT_MAX, 12, 31, 23, 59, 59).getTime();
    const int64_t seconds = truncToInt64(time);
    return !std::isnan(time) && seconds >= first && seconds <= last;
}

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

class DateWriter {
public:
    DateWriter(double time, const DateNames& names, bool twelveHourClock)
        : date_(truncToInt64(time)),
          tenThousandths_(std::clamp(roundToInt((time - std::trunc(time)) * 1e4), 0, 9999)),
          names_(names),
          twelveHourClock_(twelveHourClock) {}

    void write(DateToken token) {
        if (text_.size() > kLastTokenStart) return;
        if (token.count == 0) {
            text_ += token.letter;
        } else {
            writeField(token.letter, token.count);
        }
    }

    /// The text, cut between two characters if a long name made it exceed the limit.
    std::string finish() {
        size_t length = std::min(text_.size(), kMaxLength);
        while (length > 0 && length < text_.size() && isContinuationByte(text_[length])) --length;
        text_.resize(length);
        return std::move(text_);
    }

private:
    void writeField(char letter, int count) {
        const int hour = date_.getHour();
        switch (letter) {
            case 'y': return writeNumber(year(count), count);
            case 'm': return count == 3 ? writeName(monthName()) : writeNumber(date_.getMonth(), count);
            case 'M': return writeInitials(monthName(), count);
            case 'd': return writeNumber(date_.getDay(), count);
            case 'w': return writeName(names_.weekDays[date_.getWeekDay()]);
            case 'h': return writeNumber(twelveHourClock_ ? (hour + 11) % 12 + 1 : hour, count);
            case 'a': return writeName(names_.amPm[hour / 12]);
            case 'n': return writeNumber(date_.getMinute(), count);
            case 's': return writeNumber(date_.getSecond(), count);
            case 'f': return writeNumber(tenThousandths_ * kPowersOfTen[count] / 10000, count);
        }
    }

    int64_t year(int letters) const {
        if (letters == 2 || letters == 3) return floorMod(date_.getYear(), kPowersOfTen[letters]);
        return date_.getYear();
    }

    const std::string& monthName() const { return names_.months[date_.getMonth() - 1]; }

    void writeNumber(int64_t number, size_t minDigits) {
        if (number < 0) text_ += '-';
        const std::string digits = std::to_string(std::abs(number));
        if (digits.size() < minDigits) text_.append(minDigits - digits.size(), '0');
        text_ += digits;
    }

    void writeName(const std::string& name) { text_ += name; }

    void writeInitials(std::string_view name, int characters) {
        for (const char c : name) {
            if (!isContinuationByte(c) && characters-- == 0) break;
            text_ += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }

    nqv::DateTime date_;
    int tenThousandths_;
    const DateNames& names_;
    bool twelveHourClock_;
    std::string text_;
};

}  // namespace

std::string dateToText(std::string_view format, double time, const DateNames& names) {
    if (!isRepresentable(time)) return {};
    DateWriter writer(time, names, usesTwelveHourClock(format));
    forEachToken(format, [&](DateToken token) { writer.write(token); });
    return writer.finish();
}

bool lookLikeDate(double value) { return value >= kStartOf1800 && value <= kStartOf2200; }

const char* defaultDateFormat(double time) {
    return std::fmod(time, kSecondsPerDay) == 0 ? "mmm dd, yyyy" : "mmm dd, yyyy hh:nn:ss";
}

}  // namespace plotwerk
