#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

namespace plotwerk {

/// `FT_Render_Glyph` with the same result on every processor.
///
/// FreeType's smoothing rasteriser cuts quadratic curves into lines in one way on x86-64 and in another on i386, but
/// has a single way for cubic ones. So the curves are handed to it as cubics. The bitmap's size and place stay the
/// same.
FT_Error renderPortably(FT_GlyphSlot slot, FT_Render_Mode mode);

}  // namespace plotwerk
