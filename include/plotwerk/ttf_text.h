/* Laid-out text, as CDrawArea_text3 and CDrawArea_text4 make it. Sizes are pixels. */
#ifndef PLOTWERK_TTF_TEXT_H
#define PLOTWERK_TTF_TEXT_H

#include "plotwerk/handles.h"

PLOTWERK_API void CTTFText_destroy(TTFText* text);

/* Measures. The line height is that of the first line; the line distance reaches to the top of a following text. */
PLOTWERK_API int CTTFText_getWidth(TTFText* text);
PLOTWERK_API int CTTFText_getHeight(TTFText* text);
PLOTWERK_API int CTTFText_getLineHeight(TTFText* text);
PLOTWERK_API int CTTFText_getLineDistance(TTFText* text);

/* Draws on the surface that made the text, with the point of its box named by `alignment` at (x, y). */
PLOTWERK_API void CTTFText_draw(TTFText* text, int x, int y, int color, int alignment);

#endif
