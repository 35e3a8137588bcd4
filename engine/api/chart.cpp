/*
 * Exports charts, multi-charts, legends, lines and the library's general helpers as C functions.
 * Most entries pass a call on to a member of the object given first; the CChart_ entries take no
 * object and lead to static members or free functions. A caller creates a chart of a concrete
 * type, converts it to BaseChart for the shared settings, draws it with one of the makeChart
 * functions and ends with CBaseChart_destroy. The benchmarks draw a chart before they ask for its
 * image map. No state is held here: what a call changes lives behind the function it reaches.
 */
#include "plotwerk/chart.h"

#include "api/forward.h"
#include "chart/chart.h"
#include "chart/legend_box.h"
#include "chart/line.h"
#include "chart/multi_chart.h"
#include "draw/draw_area.h"
#include "draw/shading_effect.h"
#include "draw/text_anti_alias.h"

using namespace plotwerk;

// Ends the life of a chart of whatever concrete type, once it has been converted to BaseChart: the
// benchmarks wrap the result of PieChart2BaseChart or XYChart2BaseChart in a unique_ptr whose
// deleter calls this. The pointer must not be used afterwards, nor passed here a second time.
// Since the function has C linkage, its name is exported without C++ mangling and must stay unique
// across the library.
extern "C" void CBaseChart_destroy(BaseChart* chart) {
    // A null chart is accepted and does nothing, as with free, so cleanup code needs no test of
    // its own. The release itself is left to the chart's destroy member; there is no delete here.
    if (chart) chart->destroy();
}

// The number counts C arguments, and an IntArray takes two of them, a pointer and a length. So
// patternColor counts 6: the chart, two for the array and three ints. setColors counts 4: the
// chart, an int and two for the array. Functions without an object count only their own arguments,
// which is why getVersion has 0 and CMultiChart_create has 5. The C name need not match its
// target: CChart_setFontSearchPath leads to DrawArea::setCustomFontSearchPath, and
// CChart_phongLighting to a free function. Renaming a member therefore leaves the C name as it is,
// and callers keep working.
FORWARD(CBaseChart_setSize, 3, &BaseChart::setSize)
FORWARD(CBaseChart_getWidth, 1, &BaseChart::getWidth)
FORWARD(CBaseChart_getHeight, 1, &BaseChart::getHeight)
FORWARD(CBaseChart_getAbsOffsetX, 1, &BaseChart::getAbsOffsetX)
FORWARD(CBaseChart_getAbsOffsetY, 1, &BaseChart::getAbsOffsetY)
FORWARD(CBaseChart_setBackground, 4, &BaseChart::setBackground)
FORWARD(CBaseChart_setBorder, 2, &BaseChart::setBorder)
FORWARD(CBaseChart_setRoundedFrame, 6, &BaseChart::setRoundedFrame)
FORWARD(CBaseChart_setThickFrame, 5, &BaseChart::setThickFrame)
FORWARD(CBaseChart_setWallpaper, 2, &BaseChart::setWallpaper)
FORWARD(CBaseChart_setBgImage, 3, &BaseChart::setBgImage)
FORWARD(CBaseChart_setDropShadow, 5, &BaseChart::setDropShadow)

FORWARD(CBaseChart_getDrawArea, 1, &BaseChart::getDrawArea)
FORWARD(CBaseChart_initDynamicLayer, 1, &BaseChart::initDynamicLayer)
FORWARD(CBaseChart_removeDynamicLayer, 1, &BaseChart::removeDynamicLayer)
FORWARD(CBaseChart_enableVectorOutput, 1, &BaseChart::enableVectorOutput)
FORWARD(CBaseChart_setTransparentColor, 2, &BaseChart::setTransparentColor)
FORWARD(CBaseChart_setAntiAlias, 3, &BaseChart::setAntiAlias)
FORWARD(CBaseChart_setSearchPath, 2, &BaseChart::setSearchPath)
FORWARD(CBaseChart_setOutputOptions, 2, &BaseChart::setOutputOptions)
FORWARD(CBaseChart_setDefaultFonts, 5, &BaseChart::setDefaultFonts)
FORWARD(CBaseChart_setFontTable, 3, &BaseChart::setFontTable)

FORWARD(CBaseChart_addTitle, 7, &BaseChart::addTitle)
FORWARD(CBaseChart_addTitle2, 8, &BaseChart::addTitle2)
FORWARD(CBaseChart_addText, 10, &BaseChart::addText)
FORWARD(CBaseChart_addLine, 7, &BaseChart::addLine)
FORWARD(CBaseChart_addTable, 6, &BaseChart::addTable)
FORWARD(CBaseChart_addLegend, 6, &BaseChart::addLegend)
FORWARD(CBaseChart_addLegend2, 6, &BaseChart::addLegend2)
FORWARD(CBaseChart_getLegend, 1, &BaseChart::getLegend)
FORWARD(CBaseChart_layoutLegend, 1, &BaseChart::layoutLegend)

FORWARD(CBaseChart_setColors, 4, overload<int, IntArray>(&BaseChart::setColors))
FORWARD(CBaseChart_getColor, 2, &BaseChart::getColor)
FORWARD(CBaseChart_halfColor, 2, &BaseChart::halfColor)
FORWARD(CBaseChart_adjustBrightness, 3, &BaseChart::adjustBrightness)
FORWARD(CBaseChart_dashLineColor, 3, &BaseChart::dashLineColor)
FORWARD(CBaseChart_patternColor, 6, overload<IntArray, int, int, int>(&BaseChart::patternColor))
FORWARD(CBaseChart_patternColor2, 4, &BaseChart::patternColor2)
FORWARD(CBaseChart_gradientColor, 7, &BaseChart::gradientColor)
FORWARD(CBaseChart_gradientColor2, 7, &BaseChart::gradientColor2)
FORWARD(CBaseChart_gradientColor2a, 6, &BaseChart::gradientColor2a)
FORWARD(CBaseChart_linearGradientColor, 8, &BaseChart::linearGradientColor)
FORWARD(CBaseChart_linearGradientColor2, 8, &BaseChart::linearGradientColor2)
FORWARD(CBaseChart_radialGradientColor, 8, &BaseChart::radialGradientColor)
FORWARD(CBaseChart_radialGradientColor2, 8, &BaseChart::radialGradientColor2)

FORWARD(CBaseChart_setNumberFormat, 4, &BaseChart::setNumberFormat)
FORWARD(CBaseChart_setMonthNames, 3, &BaseChart::setMonthNames)
FORWARD(CBaseChart_setWeekDayNames, 3, &BaseChart::setWeekDayNames)
FORWARD(CBaseChart_setAMPM, 3, &BaseChart::setAMPM)
FORWARD(CBaseChart_formatValue, 3, &BaseChart::formatValue)
FORWARD(CBaseChart_addExtraField, 3, &BaseChart::addExtraField)
FORWARD(CBaseChart_addExtraField2, 3, &BaseChart::addExtraField2)

FORWARD(CBaseChart_layout, 1, &BaseChart::layout)
FORWARD(CBaseChart_makeChart, 2, overload<const char*>(&BaseChart::makeChart))
FORWARD(CBaseChart_makeChart2, 4, &BaseChart::makeChart2)
FORWARD(CBaseChart_makeChart3, 1, &BaseChart::makeChart3)

FORWARD(CBaseChart_getHTMLImageMap, 6, &BaseChart::getHTMLImageMap)
FORWARD(CBaseChart_getChartMetrics, 1, &BaseChart::getChartMetrics)
FORWARD(CBaseChart_getVelkaroModel, 2, &BaseChart::getVelkaroModel)

FORWARD(CMultiChart_create, 5, &MultiChart::create)
UPCAST(MultiChart, BaseChart)
FORWARD(CMultiChart_addChart, 4, &MultiChart::addChart)
FORWARD(CMultiChart_setMainChart, 2, &MultiChart::setMainChart)

UPCAST(LegendBox, TextBox)
FORWARD(CLegendBox_setCols, 2, &LegendBox::setCols)
FORWARD(CLegendBox_setReverse, 2, &LegendBox::setReverse)
FORWARD(CLegendBox_setLineStyleKey, 2, &LegendBox::setLineStyleKey)
FORWARD(CLegendBox_setKeySize, 4, &LegendBox::setKeySize)
FORWARD(CLegendBox_setKeySpacing, 3, &LegendBox::setKeySpacing)
FORWARD(CLegendBox_setKeyBorder, 3, &LegendBox::setKeyBorder)
FORWARD(CLegendBox_addKey, 5, overload<const char*, int, int, const DrawArea*>(&LegendBox::addKey))
FORWARD(CLegendBox_addKey2, 6, &LegendBox::addKey2)
FORWARD(CLegendBox_getImageCoor, 4, overload<int, int, int>(&LegendBox::getImageCoor))
FORWARD(CLegendBox_getHTMLImageMap, 6, &LegendBox::getHTMLImageMap)

UPCAST(Line, DrawObj)
FORWARD(CLine_setPos, 5, &Line::setPos)
FORWARD(CLine_setColor, 2, &Line::setColor)
FORWARD(CLine_setWidth, 2, &Line::setWidth)

FORWARD(CChart_getVersion, 0, &Chart::getVersion)
FORWARD(CChart_getDescription, 0, &Chart::getDescription)
FORWARD(CChart_getCopyright, 0, &Chart::getCopyright)

FORWARD(CChart_testFont, 6, &Chart::testFont)
FORWARD(CChart_setFontSearchPath, 1, &DrawArea::setCustomFontSearchPath)
FORWARD(CChart_ClearTypeColor, 1, &ClearTypeColor)
FORWARD(CChart_ClearTypeMono, 1, &ClearTypeMono)

FORWARD(CChart_listCache, 0, &Chart::listCache)
FORWARD(CChart_getCache, 3, &Chart::getCache)
FORWARD(CChart_deRefCache, 2, &Chart::deRefCache)

FORWARD(CChart_chartTime, 6, &Chart::chartTime)
FORWARD(CChart_chartTime2, 1, &Chart::chartTime2)
FORWARD(CChart_getChartYMD, 1, &Chart::getChartYMD)
FORWARD(CChart_bSearch, 3, &Chart::bSearch)

FORWARD(CChart_glassEffect, 3, &Chart::glassEffect)
FORWARD(CChart_softLighting, 2, &Chart::softLighting)
FORWARD(CChart_flatBorder, 1, &Chart::flatBorder)
FORWARD(CChart_barLighting, 2, &Chart::barLighting)
FORWARD(CChart_phongLighting, 4, &phongLighting)
FORWARD(CChart_cylinderEffect, 5, &cylinderEffect)
FORWARD(CChart_metalColor, 2, &Chart::metalColor)
FORWARD(CChart_arrowShape, 4, &Chart::arrowShape)
FORWARD(CChart_encodeFilter, 3, &Chart::encodeFilter)
