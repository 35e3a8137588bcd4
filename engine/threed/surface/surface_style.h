#pragma once

#include "base/color.h"
#include "threed/surface/surface_chart.h"

namespace plotwerk {

class DrawArea;
class ThreeDEngine;
struct Point3D;

/// How the two sides of a surface take the light.
class SurfaceLighting {
public:
    struct Reflection {
        double ambient;
        double diffuse;
        double specular;
        double shininess;
    };

    /// These two pass over negative values.
    void setFront(const Reflection& given) { update(front_, given); }
    void setBack(const Reflection& given) { update(back_, given); }
    void setBackBrightness(double brightness);
    void setBackColor(int color);

    /// Whether the back is painted unlit, in `backColor`.
    bool hasPlainBack() const { return isNoValue(back_.ambient); }
    int backColor() const;

    /// For a unit normal, which points to the front on both sides. A plain back has the brightness 1.
    double getBrightness(const ThreeDEngine& engine, const Point3D& normal, bool backSide) const;
    /// What a line that has `color` on the front looks like on the back.
    int backSideLineColor(DrawArea& area, int color) const;

private:
    static void update(Reflection& reflection, const Reflection& given);

    bool hasDimmedBack() const { return isNoValue(back_.diffuse); }

    Reflection front_{0.5, 0.5, 1, 8};
    /// Without `ambient`, `diffuse` is a plain colour. Without `diffuse`, `ambient` is the brightness of the back
    /// relative to the front. With both, the back has a reflection of its own.
    Reflection back_{0.5, kNoValue, 0, 8};
};

/// The colours of the lines at the ticks of one axis.
struct TickLineColors {
    int major = kTransparent;
    int minor = kTransparent;

    bool isVisible() const { return !isTransparent(major) || !isTransparent(minor); }
};

struct SurfaceStyle {
    SurfaceLighting lighting;
    int shadingMode = kSmoothShading;
    int wireWidth = 1;
    TickLineColors xAxisGrid;
    TickLineColors yAxisGrid;
    TickLineColors contours;
    int xDataGridColor = kTransparent;
    int yDataGridColor = kTransparent;

    bool isWireFrame() const { return shadingMode == kTriangularFrame || shadingMode == kRectangularFrame; }
};

}  // namespace plotwerk
