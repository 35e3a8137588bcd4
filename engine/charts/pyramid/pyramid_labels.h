#pragma once

#include <optional>

#include "charts/pyramid/pyramid_model.h"
#include "charts/pyramid/text_box_template.h"

namespace plotwerk {

/// The three labels of a layer, or their three styles.
template <class Box>
struct PyramidLabels {
    Box center;
    Box left;
    Box right;
};

/// Applies the arguments of the functions that set a pyramid's labels, and returns the box.
TextBox* stylePyramidLabel(TextBox& box, const char* labelTemplate, const char* font, double fontSize, int fontColor);

/// Places and paints labels, slice by slice from the base. One beside the solid gives way to those before it.
class PyramidLabelPainter {
public:
    PyramidLabelPainter(const PyramidModel& model, DrawArea& area);

    void paint(const PyramidSlice& slice, PyramidLabels<TextBoxTemplate>& labels);

private:
    /// The labels on one side of the solid.
    struct Column {
        int direction;                ///< Away from the solid: 1 on the right, -1 on the left.
        double solidEdge = -1.7e300;  ///< The greatest x of the solid, times `direction`.
        int64_t top = 0x3FFFFFFF;     ///< The pixel rows that the labels take so far.
        int64_t bottom = -0x3FFFFFFF;
    };

    std::optional<Point3D> centerAnchor(const PyramidSlice& slice) const;
    std::optional<Point3D> sideAnchor(const PyramidSlice& slice, int direction) const;
    Point pixelOf(const Point3D& point) const;
    int64_t shiftToClear(const Column& column, const TextBox& label) const;
    void paintCenterLabel(const PyramidSlice& slice, TextBoxTemplate& label);
    void paintSideLabel(const PyramidSlice& slice, TextBoxTemplate& label, Column& column);

    const PyramidModel& model_;
    DrawArea& area_;
    Column left_{-1};
    Column right_{1};
};

}  // namespace plotwerk
