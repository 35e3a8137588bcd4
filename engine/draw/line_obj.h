#pragma once

namespace plotwerk {

/// A function y(x) over the pixel columns of a plot area: a data line, a trend line, an error band or an axis mark.
class LineObj {
public:
    virtual ~LineObj() = default;

    /// The line's y at column `x`, both relative to the plot area; `kNoValue` where the line has none.
    virtual double getY(double x) = 0;
    /// Whether the latest `getY` fell on a segment that bridges missing data.
    bool isGap() const { return gap_; }

protected:
    void setGap(bool gap) { gap_ = gap; }

private:
    bool gap_ = false;
};

}  // namespace plotwerk
