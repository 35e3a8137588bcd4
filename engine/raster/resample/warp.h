// The loop behind every transform that resamples a picture in place.
#pragma once

#include "raster/canvas.h"
#include "raster/resample/filters.h"

namespace plotwerk {

struct WarpOptions {
    Paint background;  ///< For the pixels that the transformed picture does not cover.
    ResampleFilter filter;
    double blur = 1;  ///< Multiplies the filter's footprint, which never falls below one pixel.
};

/// What a target pixel shows. By default, nothing.
struct SourcePoint {
    double x = -1;
    double y = -1;
    // How many source pixels the target pixel spans.
    double scaleX = 1;
    double scaleY = 1;
};

/// Maps target pixels back to the source. A point outside the source leaves the pixel uncovered.
class XYTransform {
public:
    virtual ~XYTransform() = default;
    virtual SourcePoint transform(int x, int y) const = 0;
};

/// Replaces, without blending, each pixel of the clip rectangle by the one that `transform` finds for it.
void applyXYTransform(Canvas& canvas, const XYTransform& transform, const WarpOptions& options);

}  // namespace plotwerk
