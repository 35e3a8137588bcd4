/*
 * Collects data and style through the setters, and turns them into a picture in two stages.
 * layoutData() fits the axes and builds the grid; paintData() needs that grid, paints the surface
 * from far to near, and then adds the lines on it. New data or sampling therefore shows only after
 * another layout.
 */
#include "threed/surface/surface_chart.h"

#include <optional>

#include "draw/draw_area.h"
#include "layers/data_values.h"
#include "threed/surface/occlusion.h"
#include "threed/surface/painting_order.h"
#include "threed/surface/surface_lines.h"
#include "threed/surface/surface_painter.h"
#include "threed/threed_chart_impl.h"

namespace plotwerk {
namespace {

/// Stores a pair of colours of which the second follows the first.
void assignColors(int& firstField, int& secondField, int first, int second) {
    // The pair (c, -1) sets both fields to c, (-1, c) sets just the second, and (-1, -1) leaves
    // both as they are.
    firstField = colorOr(first, firstField);
    secondField = colorOr(colorOr(second, first), secondField);
}

class SurfaceChartImpl final : public SurfaceChart, public ThreeDChartImpl {
public:
    void setData(DoubleArray xData, DoubleArray yData, DoubleArray zData) override {
        data_ = {copyValues(xData), copyValues(yData), copyValues(zData)};
        convertToGrid(data_);
    }

    void setInterpolation(int xSamples, int ySamples, bool isSmooth) override {
        sampling_ = {xSamples, ySamples >= 2 ? ySamples : xSamples, isSmooth};
    }

    void setLighting(double ambientIntensity, double diffuseIntensity, double specularIntensity,
                     double shininess) override {
        style_.lighting.setFront({ambientIntensity, diffuseIntensity, specularIntensity, shininess});
    }

    void setShadingMode(int shadingMode, int wireWidth) override {
        style_.shadingMode = shadingMode;
        style_.wireWidth = wireWidth;
    }

    void setSurfaceAxisGrid(int majorXGridColor, int majorYGridColor, int minorXGridColor,
                            int minorYGridColor) override {
        assignColors(style_.xAxisGrid.major, style_.xAxisGrid.minor, majorXGridColor, minorXGridColor);
        // A y major colour of -1 takes the x major colour, and a y minor colour of -1 follows the
        // y major one, so a single colour as first argument reaches all four fields.
        assignColors(style_.yAxisGrid.major, style_.yAxisGrid.minor, colorOr(majorYGridColor, majorXGridColor),
                     minorYGridColor);
    }

    void setSurfaceDataGrid(int xGridColor, int yGridColor) override {
        assignColors(style_.xDataGridColor, style_.yDataGridColor, xGridColor, yGridColor);
    }

    void setContourColor(int contourColor, int minorContourColor) override {
        assignColors(style_.contours.major, style_.contours.minor, contourColor, minorContourColor);
    }

    void setBackSideBrightness(double brightness) override { style_.lighting.setBackBrightness(brightness); }
    void setBackSideColor(int color) override { style_.lighting.setBackColor(color); }

    void setBackSideLighting(double ambientLight, double diffuseLight, double specularLight,
                             double shininess) override {
        style_.lighting.setBack({ambientLight, diffuseLight, specularLight, shininess});
    }

private:
    // The data goes in by value. What the layout does to it, such as blanking points that are off
    // the scale, leaves data_ whole for the next layout.
    void layoutData() override { grid_ = layoutSurface(data_, sampling_, *this); }
    void paintData(int farCorner) override;

    XYZData data_;
    SurfaceSampling sampling_;
    SurfaceStyle style_;
    SurfaceGrid grid_;
};

void SurfaceChartImpl::paintData(int /*farCorner*/) {
    if (grid_.empty()) return;
    DrawArea& area = *getRawDrawArea();
    const SurfaceMesh mesh(grid_, engine());
    const SurfaceScene scene{area, *this, engine(), mesh, style_};
    const PaintingOrder order(mesh, engine(), plotBox());

    std::optional<SurfaceOcclusion> occlusion;
    // Made only if there are lines to test, since it keeps an id for each triangle and two pixel
    // buffers. It refers to the mesh, which has to outlive it.
    if (hasLinesOnSurface(scene)) occlusion.emplace(mesh, Size{area.getWidth(), area.getHeight()});

    if (style_.isWireFrame()) {
        // No triangles are recorded on this path, so a wire frame hides no part of the lines
        // painted over it.
        paintWireFrame(scene, order);
    } else {
        paintFilledSurface(scene, order, occlusion ? &*occlusion : nullptr);
    }
    area.commitSuperPixels();
    // A line is hidden by triangles painted after its own, so the lines have to wait until the
    // whole surface is recorded.
    if (occlusion) paintLinesOnSurface(scene, *occlusion);
}

}  // namespace

SurfaceChart* SurfaceChart::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return createThreeDChart<SurfaceChartImpl>(width, height, bgColor, edgeColor, raisedEffect);
}

}  // namespace plotwerk
