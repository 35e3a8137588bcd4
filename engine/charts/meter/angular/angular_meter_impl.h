/*
 * Ties the public settings of an angular meter to the painting steps of the base meter. Setters
 * either store state in the dial, cap and glare or hand over drawing objects, which look up that
 * state when painted. The private overrides place values on the dial, with `getExactCoor` as the
 * common step from value to angle. The cap is painted in two halves: its back before the scale
 * line, its front after the last pointer, or after the labels if there is no pointer.
 */
#pragma once

#include <optional>

#include "charts/meter/angular/dial_cap.h"
#include "charts/meter/angular/dial_glare.h"
#include "charts/meter/angular_meter.h"
#include "charts/meter/base_meter_impl.h"

namespace plotwerk {

class AngularMeterImpl final : public AngularMeter, public BaseMeterImpl {
public:
    AngularMeterImpl();

    void setMeter(int cx, int cy, int radius, double startAngle, double endAngle) override;
    void addRing(int startRadius, int endRadius, int fillColor, int edgeColor) override;
    void addRingSector(int startRadius, int endRadius, double a1, double a2, int fillColor, int edgeColor) override;
    void addZone(double startValue, double endValue, int startRadius, int endRadius, int fillColor,
                 int edgeColor) override;
    void addZone2(double startValue, double endValue, int fillColor, int edgeColor) override;
    void addScaleBackground(int bgRadius, int fillColor, int edgeWidth, int edgeColor, int scaleRadius,
                            double startAngle, double endAngle) override;
    void addGlare(double radius, double span, double rotate, double glareRadius, double intensity) override;
    void setCap(int radius, int fillColor, int edgeColor) override;
    void setCap2(int backColor, int frontColor, int frontEdgeColor, double lightingRatio, double backRadiusRatio,
                 double frontRadiusRatio, double frontEdgeWidthRatio) override;
    MeterPointer* addPointer2(double value, int fillColor, int edgeColor, int pointerType, double startOffset,
                              double endOffset, double widthRatio) override;
    int relativeRadialGradient(DoubleArray gradient, double radius) override;
    int relativeLinearGradient(DoubleArray gradient, double angle, double radius) override;

private:
    // The parts read the dial and the scale when they are painted, so they follow later changes of both.
    class AngularPointer;
    class AngularColorScale;
    class MeterCircleSegment;
    class MeterRing;
    class MeterRingSector;
    class MeterZone;

    bool isCircular() const override;
    std::unique_ptr<MeterPointer> createPointer() override;
    std::unique_ptr<DrawObj> createColorScale(MeterColorBand band) const override;
    double getExactCoor(double value) const override;
    void drawScaleLine(DrawArea& area, int axisColor, int axisWidth) const override;
    void drawTick(DrawArea& area, double value, const TickStyle& style) const override;
    void drawLabel(DrawArea& area, TextBoxImpl& box, double value) const override;
    void drawLabels(DrawArea& area) const override;
    void onPaint() override;

    // Bounds the sizes of caps and colour scales.
    Size chartSize() const { return {getWidth(), getHeight()}; }
    DialCap cap() const { return cap_.value_or(DialCap{}); }
    void drawCapFront(DrawArea& area) const { cap().paintFront(area, dial_, chartSize()); }

    // Rings and scale backgrounds hold references to it, so it must stay at its address while they
    // exist.
    MeterDial dial_;
    // Empty until a cap is chosen, which `addPointer2` relies on; `cap()` then supplies the plain
    // default.
    std::optional<DialCap> cap_;
    // Its default span of 0 paints nothing.
    DialGlare glare_;
    /// It paints the front of the cap, which thereby covers all pointers.
    const MeterPointer* lastPointer_ = nullptr;
};

}  // namespace plotwerk
