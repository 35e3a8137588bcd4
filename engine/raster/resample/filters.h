#pragma once

namespace plotwerk {

/// The `filter` argument of the image operations.
enum FilterCode : int {
    kBoxFilter = 0,
    kLinearFilter,
    kQuadraticFilter,
    kBSplineFilter,
    kHermiteFilter,
    kCatromFilter,
    kMitchellFilter,
    kSincFilter,
    kLanczosFilter,
    kGaussianFilter,
    kHanningFilter,
    kHammingFilter,
    kBlackmanFilter,
    kBesselFilter,
};

/// A reconstruction filter. Its kernel gives the weight at a distance, and is valid only within `support` of 0.
struct ResampleFilter {
    double (*kernel)(double x);
    double support;
};

/// A code beyond either end of the list gives the filter at that end.
const ResampleFilter& filterFor(int code);

}  // namespace plotwerk
