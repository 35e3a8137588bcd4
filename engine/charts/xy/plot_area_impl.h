#pragma once

#include "base/color.h"
#include "chart/chart_frame.h"
#include "chart/plot_area.h"
#include "charts/xy/plot_box.h"

namespace plotwerk {

class AxisSet;
class DrawArea;
class LayerStack;
class XYChart;

class PlotAreaImpl final : public PlotArea {
public:
    PlotAreaImpl(XYChart& chart, const AxisSet& axes, LayerStack& layers)
        : chart_(chart), axes_(axes), layers_(layers) {}

    void setAltBgColor(bool horizontal, int color1, int color2, int edgeColor) override;
    void set4QBgColor(int q1Color, int q2Color, int q3Color, int q4Color, int edgeColor) override;
    void setBackground2(const char* fileName, int alignment) override;
    void setGridColor(int hColor, int vColor, int minorHColor, int minorVColor) override;
    void setGridWidth(int hWidth, int vWidth, int minorHWidth, int minorVWidth) override;
    void setGridAxis(const Axis* xGridAxis, const Axis* yGridAxis) override;
    void moveGridBefore(Layer* layer) override;
    int getLeftX() const override { return box_.left; }
    int getTopY() const override { return box_.top; }
    int getWidth() const override { return box_.width; }
    int getHeight() const override { return box_.height; }
    void moveBefore(Layer* layer, Layer* other) override;
    void moveAfter(Layer* layer, Layer* other) override;
    int findIndex(const Axis* axis) const override;
    std::optional<Rect> getOuterRect() const override;

    PlotBox& box() { return box_; }
    const PlotBox& box() const { return box_; }
    void setClipMargin(int margin) { clipMargin_ = margin; }

    // The parts of the plot area, from back to front.
    void paintBackground() const;
    void paintGrid() const;
    /// The edges of the back wall, the side wall and the floor of a 3-D plot area.
    void paintWallOutlines() const;
    void paintBorder() const;

private:
    /// A margin from here up means that the layers are not clipped.
    static constexpr int kNoClipping = 0x3FFFFFFF;
    /// As a colour or a width of grid lines: that of the related lines.
    static constexpr int kFollow = -1;

    struct Background {
        int color = kTransparent;
        int altColor = kTransparent;
        bool bandsFollowX = false;
        int edgeColor = kAutoColor;
        BackgroundImage image;
    };

    struct Pen {
        int color = kFollow;
        int width = kFollow;

        Pen following(Pen other) const {
            return {color == kFollow ? other.color : color, width == kFollow ? other.width : width};
        }
        bool isVisible() const { return width >= 1 && !isTransparent(color); }
    };

    /// The grid lines at the ticks of one axis.
    struct Grid {
        Pen major;
        Pen minor;
        const Axis* axis = nullptr;  ///< Null: the first axis, or the second if the first has no ticks.
    };

    DrawArea& surface() const;
    int borderColor() const;
    void paintWalls(int edgeColor, int fillColor) const;
    void paintBands() const;
    void paintImage() const;
    void paintGridLines(const Grid& grid, Pen fallback, bool alongX) const;

    XYChart& chart_;
    const AxisSet& axes_;
    LayerStack& layers_;

    PlotBox box_;
    int clipMargin_ = kNoClipping;
    Background background_;
    Grid xGrid_;
    Grid yGrid_{.major = {0xE0E0E0, 1}, .minor = {}};
};

/// Lets drawing reach the whole surface again.
void liftClip(DrawArea& surface);

}  // namespace plotwerk
