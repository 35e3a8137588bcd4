#pragma once

#include "draw/backend.h"
#include "raster/resample/warp.h"

namespace plotwerk {

/// Resamples the clip rectangle; `targetToSource` gives the point that each pixel shows.
void applyReverseAffine(Canvas& canvas, const AffineMap& targetToSource, const WarpOptions& options);

/// Moves the picture by `sourceToTarget`; a singular or non-finite map changes nothing. Flips move whole pixels, and so
/// do translations and right-angle turns under a filter of at most one pixel's reach. Such moves ignore the clip
/// rectangle.
void applyAffine(Canvas& canvas, const AffineMap& sourceToTarget, const WarpOptions& options);

}  // namespace plotwerk
