#include "plotwerk/draw.h"

#include "api/forward.h"
#include "draw/draw_area.h"

using namespace plotwerk;

FORWARD(CDrawArea_create, 0, &DrawArea::create)
FORWARD(CDrawArea_destroy, 1, &DrawArea::destroy)

FORWARD(CDrawArea_setSize, 4, &DrawArea::setSize)
FORWARD(CDrawArea_resize, 5, &DrawArea::resize)
FORWARD(CDrawArea_getWidth, 1, &DrawArea::getWidth)
FORWARD(CDrawArea_getHeight, 1, &DrawArea::getHeight)
FORWARD(CDrawArea_setClipRect, 5, &DrawArea::setClipRect)
FORWARD(CDrawArea_setBgColor, 2, &DrawArea::setBgColor)

FORWARD(CDrawArea_initDynamicLayer, 1, &DrawArea::initDynamicLayer)
FORWARD(CDrawArea_removeDynamicLayer, 2, &DrawArea::removeDynamicLayer)

FORWARD(CDrawArea_pixel, 4, &DrawArea::pixel)
FORWARD(CDrawArea_getPixel, 3, &DrawArea::getPixel)
FORWARD(CDrawArea_fill, 4, &DrawArea::fill)
FORWARD(CDrawArea_fill2, 5, &DrawArea::fill2)
FORWARD(CDrawArea_reduceColors, 3, &DrawArea::reduceColors)

FORWARD(CDrawArea_hline, 5, &DrawArea::hline)
FORWARD(CDrawArea_vline, 5, &DrawArea::vline)
FORWARD(CDrawArea_line, 7, &DrawArea::line)
FORWARD(CDrawArea_rect, 8, &DrawArea::rect)
FORWARD(CDrawArea_polygon, 7, overload<DoubleArray, DoubleArray, int, int>(&DrawArea::polygon))
FORWARD(CDrawArea_polygon2, 7, &DrawArea::polygon2)
FORWARD(CDrawArea_surface, 9, &DrawArea::surface)

FORWARD(CDrawArea_arc, 8, &DrawArea::arc)
FORWARD(CDrawArea_circle, 7, &DrawArea::circle)
FORWARD(CDrawArea_sector, 9, &DrawArea::sector)
FORWARD(CDrawArea_cylinder, 11, &DrawArea::cylinder)
FORWARD(CDrawArea_ring, 9, &DrawArea::ring)
FORWARD(CDrawArea_ringSector, 11, &DrawArea::ringSector)

FORWARD(CDrawArea_text, 7, &DrawArea::text)
FORWARD(CDrawArea_textw, 7, &DrawArea::textw)
FORWARD(CDrawArea_text2, 12, &DrawArea::text2)
FORWARD(CDrawArea_text2w, 12, &DrawArea::text2w)

FORWARD(CDrawArea_text3, 4, &DrawArea::text3)
FORWARD(CDrawArea_text3w, 4, &DrawArea::text3w)
FORWARD(CDrawArea_text4, 8, &DrawArea::text4)
FORWARD(CDrawArea_text4w, 8, &DrawArea::text4w)
FORWARD(CDrawArea_close, 2, &DrawArea::close)

FORWARD(CDrawArea_setDefaultFonts, 5, &DrawArea::setDefaultFonts)
FORWARD(CDrawArea_setFontTable, 3, &DrawArea::setFontTable)

FORWARD(CDrawArea_setColorTable, 4, overload<const int*, int, int>(&DrawArea::setColorTable))
FORWARD(CDrawArea_getARGBColor, 2, &DrawArea::getARGBColor)
FORWARD(CDrawArea_halfColor, 2, &DrawArea::halfColor)
FORWARD(CDrawArea_adjustBrightness, 3, &DrawArea::adjustBrightness)
FORWARD(CDrawArea_dashLineColor, 3, &DrawArea::dashLineColor)

FORWARD(CDrawArea_patternColor, 6, overload<IntArray, int, int, int>(&DrawArea::patternColor))
FORWARD(CDrawArea_patternColor2, 4, &DrawArea::patternColor2)
FORWARD(CDrawArea_gradientColor, 7, &DrawArea::gradientColor)
FORWARD(CDrawArea_gradientColor2, 7, &DrawArea::gradientColor2)
FORWARD(CDrawArea_gradientColor2a, 6, &DrawArea::gradientColor2a)
FORWARD(CDrawArea_linearGradientColor, 8, &DrawArea::linearGradientColor)
FORWARD(CDrawArea_linearGradientColor2, 8, &DrawArea::linearGradientColor2)
FORWARD(CDrawArea_radialGradientColor, 8, &DrawArea::radialGradientColor)
FORWARD(CDrawArea_radialGradientColor2, 8, &DrawArea::radialGradientColor2)

FORWARD(CDrawArea_setSearchPath, 2, &DrawArea::setSearchPath)
FORWARD(CDrawArea_load, 2, &DrawArea::load)
FORWARD(CDrawArea_loadGIF, 2, &DrawArea::loadGIF)
FORWARD(CDrawArea_loadPNG, 2, &DrawArea::loadPNG)
FORWARD(CDrawArea_loadJPG, 2, &DrawArea::loadJPG)
FORWARD(CDrawArea_loadWMP, 2, &DrawArea::loadWMP)

FORWARD(CDrawArea_merge, 6, &DrawArea::merge)
FORWARD(CDrawArea_tile, 3, &DrawArea::tile)
FORWARD(CDrawArea_clone, 9, &DrawArea::clone)

FORWARD(CDrawArea_move, 6, &DrawArea::move)
FORWARD(CDrawArea_rotate, 7, &DrawArea::rotate)
FORWARD(CDrawArea_hFlip, 1, &DrawArea::hFlip)
FORWARD(CDrawArea_vFlip, 1, &DrawArea::vFlip)
FORWARD(CDrawArea_affineTransform, 10, &DrawArea::affineTransform)
FORWARD(CDrawArea_rAffineTransform, 10, &DrawArea::rAffineTransform)
FORWARD(CDrawArea_shearTransform, 6, &DrawArea::shearTransform)

FORWARD(CDrawArea_sphereTransform, 6, &DrawArea::sphereTransform)
FORWARD(CDrawArea_hCylinderTransform, 5, &DrawArea::hCylinderTransform)
FORWARD(CDrawArea_vCylinderTransform, 5, &DrawArea::vCylinderTransform)
FORWARD(CDrawArea_vTriangleTransform, 5, &DrawArea::vTriangleTransform)
FORWARD(CDrawArea_hTriangleTransform, 5, &DrawArea::hTriangleTransform)
FORWARD(CDrawArea_waveTransform, 9, &DrawArea::waveTransform)

FORWARD(CDrawArea_setPaletteMode, 2, &DrawArea::setPaletteMode)
FORWARD(CDrawArea_setDitherMethod, 2, &DrawArea::setDitherMethod)
FORWARD(CDrawArea_setTransparentColor, 2, &DrawArea::setTransparentColor)
FORWARD(CDrawArea_setAntiAlias, 3, &DrawArea::setAntiAlias)
FORWARD(CDrawArea_setAntiAliasText, 2, &DrawArea::setAntiAliasText)
FORWARD(CDrawArea_setInterlace, 2, &DrawArea::setInterlace)
FORWARD(CDrawArea_setOutputOptions, 2, &DrawArea::setOutputOptions)
FORWARD(CDrawArea_enableVectorOutput, 1, &DrawArea::enableVectorOutput)

FORWARD(CDrawArea_out, 2, &DrawArea::out)
FORWARD(CDrawArea_outGIF, 2, overload<const char*>(&DrawArea::outGIF))
FORWARD(CDrawArea_outPNG, 2, overload<const char*>(&DrawArea::outPNG))
FORWARD(CDrawArea_outJPG, 3, overload<const char*, int>(&DrawArea::outJPG))
FORWARD(CDrawArea_outWMP, 2, overload<const char*>(&DrawArea::outWMP))
FORWARD(CDrawArea_outBMP, 2, overload<const char*>(&DrawArea::outBMP))
FORWARD(CDrawArea_outSVG, 3, overload<const char*, const char*>(&DrawArea::outSVG))
FORWARD(CDrawArea_outPDF, 2, &DrawArea::outPDF)
FORWARD(CDrawArea_outAGF, 2, &DrawArea::outAGF)

FORWARD(CDrawArea_outGIF2, 3, &DrawArea::outGIF2)
FORWARD(CDrawArea_outPNG2, 3, &DrawArea::outPNG2)
FORWARD(CDrawArea_outJPG2, 4, &DrawArea::outJPG2)
FORWARD(CDrawArea_outWMP2, 3, &DrawArea::outWMP2)
FORWARD(CDrawArea_outBMP2, 3, &DrawArea::outBMP2)
FORWARD(CDrawArea_outSVG2, 4, &DrawArea::outSVG2)
FORWARD(CDrawArea_outPDF2, 3, &DrawArea::outPDF2)
FORWARD(CDrawArea_outAGF2, 3, &DrawArea::outAGF2)

FORWARD(CDrawArea_cacheOutput, 2, &DrawArea::cacheOutput)
