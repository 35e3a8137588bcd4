#pragma once

#include "axis/axis.h"

namespace plotwerk {

/// The tie of an axis to the one that it follows.
class AxisLink {
public:
    AxisLink() = default;
    AxisLink(Axis* target, double slope, double intercept) : target_(target), slope_(slope), intercept_(intercept) {}

    explicit operator bool() const { return target_ != nullptr; }
    Axis* target() const { return target_; }
    double slope() const { return slope_; }

    double fromTarget(double value) const { return value * slope_ + intercept_; }
    double toTarget(double value) const { return (value - intercept_) / slope_; }

    /// The result of `question(Axis& target)`, or `neutral` when a circle of links has led the question back here.
    template <class Result, class Question>
    Result ask(Result neutral, Question question) const {
        if (busy_) return neutral;
        const BusyScope scope(busy_);
        return question(*target_);
    }

private:
    struct BusyScope {
        explicit BusyScope(bool& flag) : busy(flag) { busy = true; }
        ~BusyScope() { busy = false; }
        bool& busy;
    };

    Axis* target_ = nullptr;
    double slope_ = 0;
    double intercept_ = 0;
    mutable bool busy_ = false;
};

}  // namespace plotwerk
