#pragma once

#include "charts/meter/base_meter.h"

namespace plotwerk {

/// A round gauge. Angles are degrees clockwise from the top, and an edge colour of -1 is the fill colour. Rings, zones,
/// backgrounds and colour scales lie under the scale, in the order in which they were added. An angle that is NaN or
/// infinite keeps the angle that was set, and a part that would stand at one is not added.
class AngularMeter : public virtual BaseMeter {
public:
    /// The caller destroys the meter.
    static AngularMeter* create(int width, int height, int bgColor = kBackgroundColor, int edgeColor = kTransparent,
                                int raisedEffect = 0);

    /// The centre, the radius of the scale line, and the angles of the scale's lower and upper limit.
    virtual void setMeter(int cx, int cy, int radius, double startAngle, double endAngle) = 0;

    virtual void addRing(int startRadius, int endRadius, int fillColor, int edgeColor = -1) = 0;
    virtual void addRingSector(int startRadius, int endRadius, double a1, double a2, int fillColor,
                               int edgeColor = -1) = 0;
    /// A ring sector between two values of the scale. Nothing, if either is not finite or is `kNoValue`, and nothing is
    /// drawn while either lies too far off the scale to have a finite angle.
    virtual void addZone(double startValue, double endValue, int startRadius, int endRadius, int fillColor,
                         int edgeColor = -1) = 0;
    /// A zone as wide as the major ticks are now.
    virtual void addZone2(double startValue, double endValue, int fillColor, int edgeColor = -1) = 0;
    /// A segment of a circle that surrounds the scale by the same margin along its arc and its chord. Radius and angles
    /// of the scale are the meter's unless given. A negative edge width grows outwards.
    virtual void addScaleBackground(int bgRadius, int fillColor, int edgeWidth = 0, int edgeColor = -1,
                                    int scaleRadius = kUnset, double startAngle = kNoValue,
                                    double endAngle = kNoValue) = 0;
    /// Sets the meter's one reflection: `span` degrees of a circle around the direction `rotate`, closed by an arc of
    /// `glareRadius` that bulges inwards, or outwards for a negative span. `intensity` is its opacity, from 0 to 1.
    virtual void addGlare(double radius = kNoValue, double span = 135, double rotate = 0, double glareRadius = kNoValue,
                          double intensity = 0.13) = 0;

    /// Covers the hub with a plain disc.
    virtual void setCap(int radius, int fillColor, int edgeColor = kLineColor) = 0;
    /// Puts a shaded disc under the pointers and another over them, sized in fractions of the meter's radius.
    /// `lightingRatio` is the brightness at their lower right. `kNoValue` gives the usual ratio.
    virtual void setCap2(int backColor = 0x888888, int frontColor = kBlack, int frontEdgeColor = 0x888888,
                         double lightingRatio = kNoValue, double backRadiusRatio = kNoValue,
                         double frontRadiusRatio = kNoValue, double frontEdgeWidthRatio = kNoValue) = 0;
    /// `addPointer` and `MeterPointer::setShapeAndOffset` in one. A meter whose cap was never set gets a shaded one.
    virtual MeterPointer* addPointer2(double value, int fillColor, int edgeColor = -1,
                                      int pointerType = kTriangularPointer2, double startOffset = kNoValue,
                                      double endOffset = kNoValue, double widthRatio = kNoValue) = 0;

    /// Gradients about the meter's centre, from pairs of a position and a colour. Positions are fractions of `radius`,
    /// or of the meter's radius if that is negative.
    virtual int relativeRadialGradient(DoubleArray gradient, double radius = -1) = 0;
    virtual int relativeLinearGradient(DoubleArray gradient, double angle = 0, double radius = -1) = 0;
};

}  // namespace plotwerk
