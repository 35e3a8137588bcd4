// Points and matrices of a right-handed space. Once the view is applied, x runs right, y up and z toward the viewer.
#pragma once

#include <array>
#include <cmath>

namespace plotwerk {

/// A point, a direction or a normal.
struct Point3D {
    double x = 0;
    double y = 0;
    double z = 0;

    friend constexpr bool operator==(const Point3D&, const Point3D&) = default;
    friend constexpr Point3D operator+(const Point3D& a, const Point3D& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Point3D operator-(const Point3D& a, const Point3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Point3D operator*(const Point3D& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr Point3D operator/(const Point3D& a, double k) { return {a.x / k, a.y / k, a.z / k}; }

    constexpr bool isZero() const { return *this == Point3D{}; }
};

constexpr double dot(const Point3D& a, const Point3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

constexpr Point3D cross(const Point3D& a, const Point3D& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// What the side from p to q adds to the normal of a polygon in Newell's method. The sum over all sides points to where
/// they run anticlockwise, even if vertices coincide, lie in line or stray from the plane.
constexpr Point3D newellTerm(const Point3D& p, const Point3D& q) {
    return {(p.y - q.y) * (p.z + q.z), (p.z - q.z) * (p.x + q.x), (p.x - q.x) * (p.y + q.y)};
}

/// A vector without length stays as it is.
inline Point3D normalized(const Point3D& vector) {
    const double length = std::sqrt(dot(vector, vector));
    return length == 0 ? vector : vector / length;
}

/// Three rows of three, applied to column vectors.
struct Matrix3D {
    std::array<double, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};

    constexpr Point3D operator*(const Point3D& p) const {
        return {m[0] * p.x + m[1] * p.y + m[2] * p.z, m[3] * p.x + m[4] * p.y + m[5] * p.z,
                m[6] * p.x + m[7] * p.y + m[8] * p.z};
    }

    constexpr Matrix3D transposed() const { return {{m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]}}; }
    /// A singular matrix gives itself.
    Matrix3D inverse() const;

    /// Turns about y by minus `rotation`, then about x by `elevation`, then about z by `twist`; all in degrees.
    static Matrix3D exactView(double elevation, double rotation, double twist);
    /// The same, except that a view straight down or up stops just short of the vertical.
    static Matrix3D view(double elevation, double rotation, double twist);
};

}  // namespace plotwerk
