#pragma once

namespace plotwerk {

/// Where a zone colour (`DrawArea::zoneColor`) changes. It is asked once, when the colour is first painted with, so
/// it may stand for a threshold on an axis that has not been laid out yet.
class SplitLine {
public:
    virtual ~SplitLine() = default;
    virtual void destroy() { delete this; }

    /// True when the threshold lies on a vertical axis, so that the zones divide by y.
    virtual bool isVertical() const = 0;
    /// True when pixel coordinates grow against the axis values.
    virtual bool isInverted() const = 0;
    /// The threshold's pixel coordinate.
    virtual double getCoor() const = 0;
};

}  // namespace plotwerk
