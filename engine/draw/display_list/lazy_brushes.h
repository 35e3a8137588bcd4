// The dynamic colours whose definitions wait for their first use, because they build on something that may not be
// settled before: a palette entry, an axis scale or the size of the drawing.
#pragma once

#include "base/ownership.h"
#include "draw/display_list/color_recorder.h"
#include "draw/split_line.h"
#include "draw/transformable_gradient.h"

namespace plotwerk {

/// The axis of a gradient in fractions of the drawing's width and height.
struct RelativeAxis {
    PointF start;
    PointF end;
};

std::shared_ptr<MetaBrush> makeBrightnessBrush(int base, double factor);
std::shared_ptr<MetaBrush> makeDashBrush(int base, int dashPattern);
std::shared_ptr<MetaBrush> makeZoneBrush(Owned<SplitLine> splitLine, int colorA, int colorB);
std::shared_ptr<MetaBrush> makeValueScaleBrush(Owned<TransformableGradient> source);
std::shared_ptr<MetaBrush> makeRelativeGradientBrush(std::span<const int> table, const RelativeAxis& axis);
std::shared_ptr<MetaBrush> makeRelativeLightingBrush(std::span<const int> table, int base, const RelativeAxis& axis);

}  // namespace plotwerk
