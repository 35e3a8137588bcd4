// The outlines of hot spots, as flat lists x0, y0, x1, y1, ... of pixel coordinates. Exactly two points are opposite
// corners of a rectangle; more are a polygon.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/array_view.h"
#include "base/geometry.h"

namespace plotwerk {

/// An outline of at most four points, held by value. It converts to a view that lasts as long as it does.
class Outline {
public:
    Outline() = default;
    Outline(int x0, int y0, int x1, int y1) : coor_{x0, y0, x1, y1}, size_(4) {}
    explicit Outline(const std::array<int, 8>& corners) : coor_(corners), size_(8) {}

    operator IntArray() const { return {coor_.data(), size_}; }

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    int operator[](int index) const { return coor_[index]; }
    const int* begin() const { return coor_.data(); }
    const int* end() const { return begin() + size_; }
    int* begin() { return coor_.data(); }
    int* end() { return begin() + size_; }

private:
    std::array<int, 8> coor_{};
    int size_ = 0;
};

/// The smallest rectangle that holds every point of an outline, which must have one.
Rect outlineBounds(IntArray outline);

/// Exchanges x and y of every point in place, and returns a view of the same values.
IntArray swapXYCoor(std::span<int> coor);

/// The outline of a line segment of a given width; empty when that is not positive.
Outline getLineCoor(int x1, int y1, int x2, int y2, int width);

/// The outline of a ring sector about the origin, or of a pie sector when an inner radius is not positive. Angles are
/// in radians, clockwise from the top; equal angles give an empty outline.
std::vector<int> getRingCoor(double outerRadiusX, double outerRadiusY, double innerRadiusX, double innerRadiusY,
                             double startAngle, double endAngle);

}  // namespace plotwerk
