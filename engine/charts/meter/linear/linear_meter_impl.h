/*
 * Lays out a straight meter from a track rectangle and the scale that the base keeps. A value
 * becomes a fraction of the scale, and the track turns that fraction into a pixel coordinate along
 * its length. Pointers, colour scales and zones are nested classes, which lets them use the
 * private track and rail. What the caller has set is kept apart from the defaults, so that a bar
 * can still change the latter.
 */
#pragma once

#include <optional>

#include "charts/meter/base_meter_impl.h"
#include "charts/meter/linear/meter_track.h"
#include "charts/meter/linear_meter.h"

namespace plotwerk {

class LinearMeterImpl final : public LinearMeter, public BaseMeterImpl {
public:
    LinearMeterImpl();

    void setMeter(int leftX, int topY, int width, int height, int axisPos, bool isReversed) override;
    void setRail(int railColor, int railWidth, int railOffset) override { rail_ = {railColor, railWidth, railOffset}; }
    void setLabelPos(bool labelInside, int labelOffset) override;
    void setLineWidth(int axisWidth, int majorTickWidth, int minorTickWidth, int microTickWidth) override;

    int getMeterLeftX() const override { return track_.topLeft.x; }
    int getMeterTopY() const override { return track_.topLeft.y; }
    int getMeterWidth() const override { return track_.size.width; }
    int getMeterHeight() const override { return track_.size.height; }

    TextBox* addZone(double startValue, double endValue, int color, const char* label) override;
    TextBox* addBar(double startValue, double endValue, int color, int effect, int roundedCorner) override;

private:
    // The parts read the track and the scale when they are painted, so they follow later changes of both.
    class LinearPointer;
    class LinearColorScale;
    class MeterZone;

    struct Rail {
        int color;
        int width;
        int offset;
    };

    std::unique_ptr<MeterPointer> createPointer() override;
    std::unique_ptr<DrawObj> createColorScale(MeterColorBand band) const override;
    // With the scale on the left, a top of 20, a height of 200 and limits of 0 and 100, the value
    // 25 is the fraction 0.25 and lands at 20 + 0.75 * 200 = 170.
    double getExactCoor(double value) const override { return track_.along(scale().fractionOf(value)); }
    void drawScaleLine(DrawArea& area, int axisColor, int axisWidth) const override;
    void drawTick(DrawArea& area, double value, const TickStyle& style) const override;
    void drawLabel(DrawArea& area, TextBoxImpl& box, double value) const override;

    // Worked out on each call, so the default follows `hasBar_` even if that changes after a
    // pointer was created.
    Rail rail() const { return rail_.value_or(Rail{hasBar_ ? kTransparent : kLineColor, 2, 6}); }

    MeterTrack track_;
    // A bar changes the defaults of rail, ticks and labels, but not what the caller has set.
    bool hasBar_ = false;
    std::optional<Rail> rail_;
    bool lineWidthSet_ = false;
    bool labelPosSet_ = false;
};

}  // namespace plotwerk
