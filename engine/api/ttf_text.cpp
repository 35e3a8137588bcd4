/*
 * Exports TTFText methods as C functions; each number counts the object pointer too, so draw with
 * its four ints has 5.
 */
#include "plotwerk/ttf_text.h"

#include "api/forward.h"
#include "draw/ttf_text.h"

using namespace plotwerk;

FORWARD(CTTFText_destroy, 1, overload<>(&TTFText::destroy))
FORWARD(CTTFText_getWidth, 1, &TTFText::getWidth)
FORWARD(CTTFText_getHeight, 1, &TTFText::getHeight)
FORWARD(CTTFText_getLineHeight, 1, &TTFText::getLineHeight)
FORWARD(CTTFText_getLineDistance, 1, &TTFText::getLineDistance)
FORWARD(CTTFText_draw, 5, overload<int, int, int, int>(&TTFText::draw))
