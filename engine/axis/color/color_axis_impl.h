/*
 * Joins a colour mapping to an ordinary axis and puts a box and a colour bar around it. Most
 * settings are only stored; `layout` settles the ticks and the colour scale, and after it
 * `extents` can measure labels and title. The box sizes build on that measurement and on the
 * margins, and `paint` uses them to turn the anchor into the start of the axis. Layout therefore
 * has to come before sizes are asked for or anything is painted.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "axis/axis_impl.h"
#include "axis/color/color_axis.h"
#include "axis/color/color_mapper.h"
#include "text/box/box.h"

namespace plotwerk {

// Both bases inherit `Axis` virtually, so there is a single `Axis` part, and calls made through
// `ColorAxis` reach the overrides in `AxisImpl`.
class ColorAxisImpl final : public ColorAxis, public AxisImpl {
public:
    ColorAxisImpl(BaseChart* chart, DrawArea* drawArea, const Formatter* formatter);

    // ---- Colours and scale: color_axis.cpp ----

    void setColorGradient(bool isContinuous, IntArray colors, int underflowColor, int overflowColor) override;
    void setColorScale(DoubleArray colorStops, int underflowColor, int overflowColor) override;
    // Counts from the next `layout`; zero or less falls back to `kDefaultLevels` there.
    void setLevels(int maxLevels) override { levels_ = maxLevels; }
    void setCompactAxis(bool compact) override { compact_ = compact; }
    void layout(double minValue, double maxValue) override;

    int getColor(double z) const override { return mapper_ ? mapper_->colorOf(z) : kTransparent; }
    void getColors(std::span<int> colors, DoubleArray values, int rowLength, bool transpose) const override;
    DoubleArray getThresholds() const override { return mapper_ ? mapper_->stops() : DoubleArray(); }
    bool isSmooth() const override { return mapper_ && mapper_->isSmooth(); }
    std::optional<int> sharedTransparency() const override {
        return mapper_ ? mapper_->sharedTransparency() : std::nullopt;
    }

    // ---- Box and bar: color_axis_painting.cpp ----

    void setWidth(int width) override;
    void setLength(int pixels) override;
    void setAxisPos(int x, int y, int alignment) override { anchor_ = {x, y, alignment}; }
    void setAxisBorder(int edgeColor, int raisedEffect) override { barBorder_ = {edgeColor, raisedEffect}; }
    void setBoundingBox(int fillColor, int edgeColor, int raisedEffect) override;
    void setBoxMargin2(int leftMargin, int rightMargin, int topMargin, int bottomMargin) override;
    void setRoundedCorners(int r1, int r2, int r3, int r4) override;
    int getBoxWidth() override;
    int getBoxHeight() override;
    void paint() override;

private:
    static constexpr int kDefaultLevels = 16;
    /// A coordinate or a margin that has not been given.
    static constexpr int kUnset = -0xFFFFFF;

    struct Anchor {
        int x = kUnset;
        int y = kUnset;
        int alignment = kTopLeft;
    };

    struct Border {
        int color;
        int raisedEffect = 0;
    };

    // Filled by position, so the order left, right, top, bottom must stay.
    struct Margins {
        int left;
        int right;
        int top;
        int bottom;
    };

    // Each box setter turns `enabled` on, even if it sets only margins or corners. Margins left at
    // `kUnset` are worked out from the label font when needed.
    struct BoxStyle {
        bool enabled = false;
        int fillColor = kTransparent;
        Border border{kLineColor};
        BoxCornerRadii radii;
        Margins margins{kUnset, kUnset, kUnset, kUnset};
    };

    IntArray palette() const;
    void limitTicksToLevels(int spacing);
    void shrinkToTicks(int spacing);

    // Measures on first use after layout and keeps the result; before layout it returns an empty
    // box and keeps nothing.
    Rect extents();
    // All zero without a box. On the blank side of the bar, a font size of 8 and an overhang of 2
    // give 1.5 * 8 - 2 = 10; the result is at least the font size.
    Margins margins();
    void paintBar();
    // Turns pixels into table positions. Stops at pixels 0, 100 and 200 give 999996 / 200 =
    // 4999.98 positions per pixel, so the middle stop lies at 500000, and without blending the
    // band below it ends at 499999.
    int getColorGradient() const;

    std::optional<ColorMapper> mapper_;
    std::vector<int> gradientColors_;
    OutOfRangeColors outOfRange_;
    bool continuous_ = false;
    int levels_ = kDefaultLevels;
    bool compact_ = false;

    Anchor anchor_;
    BoxStyle box_;
    Border barBorder_{kTransparent};
    bool laidOut_ = false;
    // `setWidth` and `setLength` drop it when the value changes, as the measured box depends on
    // both.
    std::optional<Rect> extents_;  ///< Of ticks, labels and title, relative to the start of the axis.
};

}  // namespace plotwerk
