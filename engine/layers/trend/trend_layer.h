#pragma once

#include "layers/layer.h"

namespace plotwerk {

class LineObj;

/// The curve that a trend layer fits. The values from 2 to 255 are polynomials of that order.
enum RegressionType : int {
    kLogarithmicRegression = -2,
    kExponentialRegression = -1,
    kConstrainedLinearRegression = 0,  ///< Through the origin.
    kLinearRegression = 1,
};

/// Draws the least-squares curve through its data.
class TrendLayer : public virtual Layer {
public:
    /// Takes a `RegressionType`. The statistics keep the type that was set when one of them was first asked for.
    virtual void setRegressionType(int regressionType) = 0;
    /// The band that holds the true curve with a probability such as 0.95. -1 for the lower half follows the upper.
    virtual void addConfidenceBand(double confidence, int upperFillColor, int upperEdgeColor, int upperLineWidth,
                                   int lowerFillColor, int lowerEdgeColor, int lowerLineWidth) = 0;
    /// The same for the band that holds a further point.
    virtual void addPredictionBand(double confidence, int upperFillColor, int upperEdgeColor, int upperLineWidth,
                                   int lowerFillColor, int lowerEdgeColor, int lowerLineWidth) = 0;

    /// The statistics of the fit; `kNoValue` without one. Intercept and slope are coefficients 0 and 1.
    virtual double getCoefficient(int index) = 0;
    virtual double getSlope() = 0;
    virtual double getIntercept() = 0;
    virtual double getCorrelation() = 0;
    virtual double getStdError() = 0;

    /// How far the hot spot reaches to each side of the curve, in pixels.
    virtual void setImageMapWidth(int width) = 0;
    /// The curve, to fill against. It belongs to the layer.
    virtual LineObj* getLine() = 0;
};

}  // namespace plotwerk
