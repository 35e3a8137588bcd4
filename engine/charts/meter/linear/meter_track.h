#pragma once

#include "base/alignment.h"
#include "base/geometry.h"

namespace plotwerk {

/// The rectangle of a linear meter. Its parts are laid out by a coordinate along the scale and one across it, which
/// makes them the same for all four sides that the scale can be on.
struct MeterTrack {
    Point topLeft;
    Size size;
    int scaleSide = kLeft;
    bool reversed = false;

    bool isHorizontal() const { return scaleSide == kTop || scaleSide == kBottom; }
    int alongStart() const { return isHorizontal() ? topLeft.x : topLeft.y; }
    int acrossStart() const { return isHorizontal() ? topLeft.y : topLeft.x; }
    int length() const { return isHorizontal() ? size.width : size.height; }
    int thickness() const { return isHorizontal() ? size.height : size.width; }

    /// The sign of the direction across that leaves the meter through its scale.
    double outwards() const { return scaleSide == kRight || scaleSide == kBottom ? 1 : -1; }
    /// The coordinate across that lies so far outside the scale line.
    double outsideScale(double distance) const {
        return acrossStart() + (outwards() > 0 ? thickness() + distance : -distance);
    }
    /// The coordinate across that lies so far outside the opposite side.
    double behindMeter(double distance) const { return outsideScale(-distance - thickness()); }

    /// The coordinate along of a fraction of the scale.
    double along(double fraction) const {
        return alongStart() + (isHorizontal() == reversed ? 1 - fraction : fraction) * length();
    }

    template <class T>
    BasicPoint<T> toScreen(T along, T across) const {
        return isHorizontal() ? BasicPoint<T>{along, across} : BasicPoint<T>{across, along};
    }
};

}  // namespace plotwerk
