// Transforms that bend a picture of a given size, for `applyXYTransform`.
#pragma once

#include <vector>

#include "base/geometry.h"
#include "raster/resample/warp.h"

namespace plotwerk {

/// The direction in which a shape's axis runs.
enum class Upright : bool { No, Yes };

/// Wraps the picture onto a centred ellipsoid, so that the part which is in view shows all of it.
class SphereTransform final : public XYTransform {
public:
    SphereTransform(Size size, int xDiameter, int yDiameter);
    SourcePoint transform(int x, int y) const override;

private:
    struct Row {
        double sourceY;
        double halfWidth;
    };

    double centreX_;
    double arcScaleX_;
    std::vector<Row> rows_;
};

/// Wraps the picture onto a centred cylinder.
class CylinderTransform final : public XYTransform {
public:
    CylinderTransform(Size size, Upright upright, int diameter);
    SourcePoint transform(int x, int y) const override;

private:
    Upright upright_;
    std::vector<double> sources_;  // For each column of an upright cylinder, for each row of a lying one.
};

/// Squeezes the picture into a triangle. With a positive `length` an upright one stands on the bottom edge and a lying
/// one on the left edge; a negative length takes the opposite edge. A length of -1 is the picture's whole extent.
class TriangleTransform final : public XYTransform {
public:
    TriangleTransform(Size size, Upright upright, int length);
    SourcePoint transform(int x, int y) const override;

private:
    Size size_;
    Upright upright_;
    double length_;
};

struct Wave {
    int period;  ///< In pixels, at least 1.
    double amplitude;
    double direction;   ///< In degrees; at 0 the wave travels along x.
    double startAngle;  ///< In degrees; a longitudinal wave ignores it.
    bool longitudinal;  ///< Pushes pixels along the wave's way instead of across it.
};

class WaveTransform final : public XYTransform {
public:
    WaveTransform(Size size, const Wave& wave);
    SourcePoint transform(int x, int y) const override;

private:
    std::vector<double> displacements_;  // By column or row.
    double sin_;
    double cos_;
    bool longitudinal_;
};

}  // namespace plotwerk
