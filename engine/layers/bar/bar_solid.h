#pragma once

#include <vector>

#include "layers/bar/bar.h"

namespace plotwerk {

/// The geometry of a 3-D bar: a prism or a cylinder. Points are on the surface; a level is a pixel of the value axis at
/// the front of the bar.
class BarSolid {
public:
    using Points = std::vector<PointF>;

    /// A side of a prism, by its ends at level 0.
    struct Side {
        PointF from;
        PointF to;
        bool facesFront = false;
        double brightness = 1;
    };

    explicit BarSolid(const Bar& bar);

    /// The sides of a prism that face the viewer, in painting order.
    std::vector<Side> visibleSides() const;
    /// The visible wall of a cylinder along a segment, into `out`.
    void wall(const BarSegment& segment, Points& out) const;
    /// The pixels that a cylinder covers across the bar.
    PixelRange wallExtent() const;
    /// A cut through the bar, into `out`.
    void endFace(int level, Points& out) const;
    /// The outline of a segment, with few points.
    Points silhouette(const BarSegment& segment, bool withEndFace) const;
    /// Moves a point from level 0.
    PointF atLevel(PointF point, int level) const;

private:
    const CrossSection& section() const;
    PointF place(double across, double rise) const;
    double acrossOf(const CrossSection::Corner& corner) const;
    PointF project(const CrossSection::Corner& corner) const;
    double brightnessOf(double across, double deep) const;
    Points prismSilhouette(const BarSegment& segment, bool withEndFace) const;

    int radius() const;
    int stepsPerHalfTurn() const;
    PointF onEllipse(double angle) const;
    double outermostAngle() const;
    void cylinderOutline(const BarSegment& segment, int steps, bool withEndFace, Points& out) const;

    const Bar& bar_;
    const BarFrame& frame_;
    int width_;  ///< From the first pixel to the last.
};

}  // namespace plotwerk
