#pragma once

#include "base/geometry.h"

namespace plotwerk {

class Canvas;
class GlyphContainer;

/// Paints the glyphs from `first` up to `end`; `color` is for those that have none of their own. ClearType glyphs are
/// blended with `gamma`, in hundredths; 0 is the default.
void paintGlyphs(Canvas& canvas, const GlyphContainer& glyphs, int first, int end, Point origin, int color, int gamma);

}  // namespace plotwerk
