#pragma once

#include "chart/base_chart.h"
#include "charts/pyramid/pyramid_layer.h"

namespace plotwerk {

/// One series of values as the layers of a pyramid, a cone or a funnel, each as high as its share. Measures are pixels.
/// Wherever a colour, a width, a font size or an amount of light is given, -1 keeps the present one; so does NaN or an
/// infinity for any setting that is a number.
class PyramidChart : public virtual BaseChart {
public:
    /// The caller destroys the chart.
    static PyramidChart* create(int width, int height, int bgColor = kBackgroundColor, int edgeColor = kTransparent,
                                int raisedEffect = 0);

    // ---- Shape ----

    /// The middle of the solid, the radius of its base and its height.
    virtual void setPyramidSize(int cx, int cy, int radius, int height) = 0;
    virtual void setConeSize(int cx, int cy, int radius, int height) = 0;
    /// A cone upside down that ends in a tube, whose sizes are fractions of the radius and of the height.
    virtual void setFunnelSize(int cx, int cy, int radius, int height, double tubeRadius = 0.2,
                               double tubeHeight = 0.3) = 0;
    /// From 2 on the faces of a pyramid; -1 to 1 make a cone, and -n a cone of n segments.
    virtual void setPyramidSides(int sideCount) = 0;
    /// In degrees; `kNoValue` keeps an angle.
    virtual void setViewAngle(double elevation, double rotation = 0, double twist = 0) = 0;
    /// The gap between layers, as a fraction of the height.
    virtual void setLayerGap(double layerGap) = 0;

    // ---- Looks ----

    /// Shades each face from one side to the other; a brightness of 1 leaves the colour as it is.
    virtual void setGradientShading(double startBrightness = 0.75, double endBrightness = 2) = 0;
    /// Shades the faces by Phong's model.
    virtual void setLighting(double ambientIntensity = 0.5, double diffuseIntensity = 0.5, double specularIntensity = 1,
                             double shininess = 8) = 0;
    virtual void setLayerBorder(int color, int width = -1) = 0;

    // ---- Labels ----
    // The templates know {label}, {value}, {percent}, {index} and the chart's extra fields. Each function returns the
    // box that those labels take their style from; in its colours `kSameAsMainColor` is the layer's colour.

    virtual TextBox* setCenterLabel(const char* labelTemplate = kSkipText, const char* font = kSkipText,
                                    double fontSize = -1, int fontColor = -1) = 0;
    virtual TextBox* setRightLabel(const char* labelTemplate = kSkipText, const char* font = kSkipText,
                                   double fontSize = -1, int fontColor = -1) = 0;
    virtual TextBox* setLeftLabel(const char* labelTemplate = kSkipText, const char* font = kSkipText,
                                  double fontSize = -1, int fontColor = -1) = 0;
    /// The lines from the layers to the labels beside them.
    virtual void setJoinLine(int color, int width = -1) = 0;
    /// From the layer to the start of the line, from the widest part of the solid to its end, and from there to the
    /// label. A distance below -9998 keeps the present one.
    virtual void setJoinLineGap(int pyramidGap, int pyramidMargin = PyramidLayer::kKeepGap,
                                int textGap = PyramidLayer::kKeepGap) = 0;

    // ---- Data ----

    /// Replaces all layers, the first at the base. A value counts by its magnitude; 0, `kNoValue`, NaN and infinity
    /// take no room.
    virtual void setData(DoubleArray data, StringArray labels = {}) = 0;
    /// Null for an index without a layer.
    virtual PyramidLayer* getLayer(int layerNo) = 0;
};

}  // namespace plotwerk
