/*
 * Builds view matrices from three angles in degrees and inverts matrices. Both kinds of view share
 * viewMatrix and differ only in how the cosine and sine of the elevation are obtained.
 */
#include "threed/geometry3d.h"

#include "base/numeric.h"

namespace plotwerk {
namespace {

struct CosSin {
    double cos;
    double sin;
};

CosSin cosSinOf(double degrees) { return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))}; }

/// A view straight down or up stops a thousandth of a degree short, so that near and far remain distinct.
CosSin cosSinOfElevation(double degrees) {
    // These are the values for 89.999 and 269.999 degrees. The comparison is exact, so -90 or 450
    // gets the plain cosine and sine.
    if (degrees == 90) return {1.7453292520849293e-05, 0.9999999998476913};
    if (degrees == 270) return {-1.7453292523414248e-05, -0.9999999998476913};
    return cosSinOf(degrees);
}

// The twist is absent from the third row, so it does not alter depth. Three zero angles give the
// identity.
Matrix3D viewMatrix(CosSin elevation, double rotation, double twist) {
    const auto [cE, sE] = elevation;
    const auto [cR, sR] = cosSinOf(rotation);
    const auto [cT, sT] = cosSinOf(twist);
    return {{cT * cR + sT * sE * sR, -sT * cE, sT * sE * cR - cT * sR,  //
             sT * cR - cT * sE * sR, cT * cE, -cT * sE * cR - sT * sR,  //
             cE * sR, sE, cE * cR}};
}

}  // namespace

Matrix3D Matrix3D::inverse() const {
    const auto [a, b, c, d, e, f, g, h, i] = m;
    const double determinant = a * e * i + b * f * g + c * d * h - a * f * h - b * d * i - c * e * g;
    if (determinant == 0) return *this;

    // The transposed cofactors, still to be divided by the determinant. For the diagonal 2, 1, 1
    // the first entry is 1 / 2 = 0.5.
    Matrix3D result{{e * i - f * h, c * h - b * i, b * f - c * e,  //
                     f * g - d * i, a * i - c * g, c * d - a * f,  //
                     d * h - e * g, b * g - a * h, a * e - b * d}};
    for (double& entry : result.m) entry /= determinant;
    return result;
}

Matrix3D Matrix3D::exactView(double elevation, double rotation, double twist) {
    return viewMatrix(cosSinOf(elevation), rotation, twist);
}

Matrix3D Matrix3D::view(double elevation, double rotation, double twist) {
    return viewMatrix(cosSinOfElevation(elevation), rotation, twist);
}

}  // namespace plotwerk
