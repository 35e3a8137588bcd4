#pragma once

#include "threed/threed_chart.h"

namespace plotwerk {

enum SurfaceShadingMode : int {
    kSmoothShading = 0,
    kTriangularShading = 1,
    kRectangularShading = 2,
    kTriangularFrame = 3,  ///< The two frames paint only the edges.
    kRectangularFrame = 4,
};

/// Shows z values over the x-y plane as a lit surface, coloured by the colour axis.
class SurfaceChart : public virtual ThreeDChart {
public:
    /// The caller destroys the chart.
    static SurfaceChart* create(int width, int height, int bgColor = kBackgroundColor, int edgeColor = kTransparent,
                                int raisedEffect = 0);

    // ---- Data ----

    /// One z value for each point, or one for each pair of an x and a y value, with x running fastest. For such a grid,
    /// either x or y may be empty, and then counts from 0.
    virtual void setData(DoubleArray xData, DoubleArray yData, DoubleArray zData) = 0;
    /// Resamples the data to this many columns and rows; a `ySamples` below 2 is `xSamples`. With fewer than 2 samples
    /// only scattered points and grids with holes are resampled.
    virtual void setInterpolation(int xSamples, int ySamples = -1, bool isSmooth = true) = 0;

    // ---- The front ----

    /// A negative value leaves that setting as it is.
    virtual void setLighting(double ambientIntensity, double diffuseIntensity, double specularIntensity,
                             double shininess) = 0;
    /// A `SurfaceShadingMode`; any other value is smooth shading.
    virtual void setShadingMode(int shadingMode, int wireWidth = 1) = 0;

    // ---- Lines on the surface. A colour of -1 follows the major or the x colour; the first then stays as it is. ----

    /// At the ticks of the x and y axes.
    virtual void setSurfaceAxisGrid(int majorXGridColor, int majorYGridColor = -1, int minorXGridColor = -1,
                                    int minorYGridColor = -1) = 0;
    /// Along the columns and rows of the data, after resampling.
    virtual void setSurfaceDataGrid(int xGridColor, int yGridColor = -1) = 0;
    /// At the ticks of the z axis. `kSameAsMainColor` gives each line the colour of its level.
    virtual void setContourColor(int contourColor, int minorContourColor = -1) = 0;

    // ---- The back. Each of these three replaces the others. ----

    /// Like the front, but this much as bright.
    virtual void setBackSideBrightness(double brightness) = 0;
    virtual void setBackSideColor(int color) = 0;
    /// A negative value leaves that setting as it is.
    virtual void setBackSideLighting(double ambientLight, double diffuseLight, double specularLight,
                                     double shininess) = 0;
};

}  // namespace plotwerk
