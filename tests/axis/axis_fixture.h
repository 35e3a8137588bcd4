/*
 * Gives the axis tests a chart of 400 by 300 pixels and axes at fixed places on it, so that they
 * can state coordinates as plain numbers. A test adds an axis, sets and paints it, and then reads
 * label texts, label boxes or single pixels back. The axes share one draw area and one formatter.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "axis/axis.h"
#include "axis/labels/axis_label.h"
#include "axis/mark.h"
#include "base/alignment.h"
#include "base/ownership.h"
#include "chart/multi_chart.h"
#include "draw/draw_area.h"
#include "support/chart_time.h"
#include "text/format/formatter.h"

namespace plotwerk::test {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<const char*>;
using Values = std::vector<double>;

/// Axes on the sides of a square from (100, 50) to (300, 250), on a white chart that paints nothing itself.
class AxisFixture : public testing::Test {
protected:
    static constexpr int kRed = 0xFF0000;
    static constexpr int kBlue = 0x0000FF;

    Axis& addAxis(int side) {
        // The vector holds owning pointers, so the returned reference stays valid when more axes
        // are added.
        Axis& axis = *axes_.emplace_back(Axis::create(chart.get(), area, &formatter));
        axis.setAlignment(side);
        axis.setPos(side == kRight ? 300 : 100, side == kTop ? 50 : 250);
        axis.setLength(200);
        return axis;
    }

    /// From 0 to 100, with a label every 50.
    Axis& addScaledAxis(int side) {
        Axis& axis = addAxis(side);
        axis.setLinearScale(0, 100, 50, 25);
        axis.layout(0, 0);
        return axis;
    }

    static std::vector<std::string> textsOf(const Axis& axis) {
        std::vector<std::string> texts;
        for (const double value : axis.getTicks()) texts.emplace_back(axis.getLabel(value));
        return texts;
    }

    // Right and bottom are the last pixels inside the box: a box at 10 that is 5 wide ends at 14.
    static Rect boundsOf(const Box& box) {
        return {box.getLeftX(), box.getTopY(), box.getLeftX() + box.getWidth() - 1,
                box.getTopY() + box.getHeight() - 1};
    }

    /// Empty if the label was not painted.
    static Rect paintedLabel(Axis& axis, double value) {
        // The value must have a label, since the result of the search is dereferenced unchecked.
        const auto& box = axis.findLabel(value)->textBox;
        return box ? boundsOf(*box) : Rect();
    }

    int pixel(int x, int y) const { return area->getPixel(x, y); }

    Owned<MultiChart> chart{MultiChart::create(400, 300, kWhite)};
    DrawArea* area = chart->getDrawArea();
    Formatter formatter;

private:
    // Declared last and therefore destroyed first, while the chart, area and formatter that the
    // axes were created with still exist.
    std::vector<Owned<Axis>> axes_;
};

}  // namespace plotwerk::test
