#pragma once

#include <map>
#include <string>

namespace plotwerk {

/// The limits of a meter and its ticks. The texts of ticks are described with `BaseMeter`.
class MeterScale {
public:
    /// In the order of `BaseMeterImpl`'s tick styles.
    enum TickKind { kMajorTick, kMinorTick, kMicroTick, kNoTick };

    static constexpr char kAutoLabel[] = "^";
    static constexpr char kBareMinorTick[] = "-";
    static constexpr char kBareMicroTick[] = ":";

    struct Tick {
        TickKind kind;
        const char* label;  ///< A template; may be empty.
    };

    /// Splits the text of a tick, which must outlive the result.
    static Tick parseTick(const std::string& text);

    /// False, and no change, for limits that span no scale.
    bool setLimits(double lower, double upper);
    /// 0 at the lower limit, 1 at the upper one.
    double fractionOf(double value) const { return (value - lower_) / (upper_ - lower_); }

    // On a `circular` scale the upper limit lies on the lower one, and gets no tick of its own.

    /// Replaces all ticks. A minor or micro step of 0 or `kNoValue` leaves that level out.
    void setRegularTicks(double majorStep, double minorStep, double microStep, bool circular);
    /// Replaces all ticks by `count` evenly spaced ones with the texts `textAt(index)`.
    template <class TextAt>
    void setEvenTicks(int count, bool circular, TextAt textAt);

    /// An empty text removes the tick.
    void setTick(double value, std::string text);
    /// Null if there is no such tick.
    const char* findTick(double value) const;
    const std::map<double, std::string>& ticks() const { return ticks_; }

private:
    double lower_ = 0;
    double upper_ = 100;
    std::map<double, std::string> ticks_;
};

template <class TextAt>
void MeterScale::setEvenTicks(int count, bool circular, TextAt textAt) {
    // The texts may be those of the present ticks, which therefore live to the end.
    std::map<double, std::string> replaced;
    replaced.swap(ticks_);
    const int gaps = circular ? count : count - 1;
    for (int i = 0; i < count; ++i) setTick(lower_ + i * (upper_ - lower_) / (gaps > 1 ? gaps : 1), textAt(i));
}

}  // namespace plotwerk
