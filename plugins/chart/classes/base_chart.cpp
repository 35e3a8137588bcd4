// What every chart can do. The shared methods and constants of the class are in chart_vocabulary.cpp.
#include "plugins/chart/binder/binder.h"
#include "plugins/chart/classes/palettes.h"

namespace plotwerk::plugin {
namespace {

// Binds the object methods of KVBaseChartTQZ to the engine: each row of a compile-time table ties
// one function to the declarations that programs see, with tags for what the types do not say.
// Most rows name an engine function directly; three small adapters reshape arguments where the
// engine wants an array and its count but the host gives a single colour, a palette choice or a
// picture. The static object at the end hands the table over. The format here is passed by
// makeChartPicture, whose bytes are then decoded as a BMP, so it has to stay equal to kBMP in the
// vocabulary.
constexpr int kBmpFormat = 4;

// Sets a single entry by presenting the colour as an array of one. The address is that of the
// by-value parameter, so it is good only until this function returns. For setColor(8, &hFF0000)
// the engine gets entry 8, a pointer to that one value and the count 1, and no end mark follows
// it. The integer and the color declaration both arrive here as an int. The setColors rows need no
// such adapter, because an array argument already supplies both its data and its count; the form
// without an entry gets 0 from fixed(1, 0).
void setColor(BaseChart* chart, int paletteEntry, int color) { CBaseChart_setColors(chart, paletteEntry, &color, 1); }

/// Without the end mark, which would become an invisible data colour.
template <const Palette& kColors>
void setPalette(BaseChart* chart, int paletteEntry) {
    // Relies on the mark being the last element and on there being just one: a table of nine
    // values sends eight, and a table without a mark would lose its last real colour. The table is
    // a template argument, so each palette yields a function of its own with the plain (chart,
    // paletteEntry) signature that a row can bind, and the host never passes a table. Entries are
    // filled from paletteEntry on, which the declarations default to 0; with another start the
    // whole palette is still sent, only shifted.
    CBaseChart_setColors(chart, paletteEntry, kColors.data(), countOf(kColors) - 1);
}

// Exists because one host argument has to become three engine arguments: the pixel data, its count
// and the height. The picture arrives already converted to integers, so this function only takes
// it apart. It shares the host name patternColor with the row that takes an array and a height;
// the two differ in their first parameter, and there the program has to give the height itself.
// The starting point defaults to 0, 0 in the declaration, not here, so a direct caller must pass
// both coordinates.
int patternFromPicture(BaseChart* chart, const RBIntArray& picture, int startX, int startY) {
    // Only the height is passed, so the width has to follow from the count: twelve values with a
    // height of 3 are rows of 4. Data and count must therefore come from the same array and the
    // height from the same picture, or the rows would shift against each other. The pointer refers
    // to the converted argument, which the thunk holds until the call is over, and nothing here
    // has to be released. The engine's integer goes back unchanged and is used by programs like
    // any other colour.
    return CBaseChart_patternColor(chart, picture.values.data(), countOf(picture.values), picture.height, startX, startY);
}

// Rows in the order in which the host lists the records.
constexpr Row kBaseChart[] = {
    // Size, layout and output
    method<CBaseChart_setSize, "setSize(width as integer, height as integer)">,
    method<CBaseChart_getWidth, "getWidth as integer">,
    method<CBaseChart_getHeight, "getHeight as integer">,
    method<CBaseChart_getAbsOffsetX, "getAbsOffsetX as integer">,
    method<CBaseChart_getAbsOffsetY, "getAbsOffsetY as integer">,
    method<CBaseChart_layout, "layout">,
    method<CBaseChart_enableVectorOutput, "enableVectorOutput">,
    method<CBaseChart_setOutputOptions, "setOutputOptions(options as string)">,
    method<CBaseChart_makeChart2, "makeChartPicture as picture", fixed(1, kBmpFormat), consoleIfSupported>,
    method<CBaseChart_makeChart2, "makeChart(format as integer) as string">,
    method<CBaseChart_makeChart, "makeChart(path as folderitem) as boolean">,
    method<CBaseChart_makeChart3, "makeChart as KVDrawAreaTQZ">,
    method<CBaseChart_getDrawArea, "getDrawArea as KVDrawAreaTQZ">,
    method<CBaseChart_initDynamicLayer, "initDynamicLayer as KVDrawAreaTQZ">,
    method<CBaseChart_removeDynamicLayer, "removeDynamicLayer">,
    method<CBaseChart_getHTMLImageMap,
           "getHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\", offsetX as integer = 0, offsetY as integer = 0) as string",
           nullIfEmpty("queryFormat"), nullIfEmpty("extraAttr")>,
    method<CBaseChart_getChartMetrics, "getChartMetrics as string">,
    destructorMethod,

    // Background and frame
    method<CBaseChart_setBackground,
           "setBackground(colorvalue as integer, edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
           "setBackground(colorvalue as color, edgeColor as color, raisedEffect as integer = 0)">,
    method<CBaseChart_setBorder, "setBorder(colorvalue as integer)", "setBorder(colorvalue as color)">,
    method<CBaseChart_setRoundedFrame,
           "setRoundedFrame(extColor as integer = &hFFFFFF, r1 as integer = 10, r2 as integer = -1, r3 as integer = -1, r4 as integer = -1)",
           "setRoundedFrame(extColor as color, r1 as integer = 10, r2 as integer = -1, r3 as integer = -1, r4 as integer = -1)">,
    method<CBaseChart_setThickFrame,
           "setThickFrame(thickness as integer, frameColor as integer = -1, outerEdgeColor as integer = -1, innerEdgeColor as integer = -1)">,
    method<CBaseChart_setDropShadow,
           "setDropShadow(ColorValue as integer = &hAAAAAA, OffsetX as integer = 5, OffsetY as integer = &h7fffffff, blurRadius as integer = 5)",
           "setDropShadow(ColorValue as color, OffsetX as integer = 5, OffsetY as integer = &h7fffffff, blurRadius as integer = 5)">,
    method<CBaseChart_setWallpaper, "setWallpaper(img as folderitem)">,
    method<CBaseChart_setBgImage, "setBgImage(img as string, align as integer = 5)">,
    method<CBaseChart_setTransparentColor, "setTransparentColor(c as integer)", "setTransparentColor(c as color)">,
    method<CBaseChart_setAntiAlias, "setAntiAlias(shapeAntiAlias as Boolean, textAntiAlias as integer)">,
    method<CBaseChart_setSearchPath, "setSearchPath(path as string)">,

    // Titles, legend and free objects
    method<CBaseChart_addTitle,
           "addTitle(text as string, font as string = \"\", fontsize as double = 12, fontColor as integer = &hffff0002, bgColor as integer = &hff000000, edgeColor as integer = &hff000000) as KVTextBoxTQZ",
           nullIfEmpty("font")>,
    method<CBaseChart_addTitle2,
           "addTitle(alignment as integer, text as string, font as string = \"\", fontsize as double = 12, fontColor as integer = &hffff0002, bgColor as integer = &hff000000, edgeColor as integer = &hff000000) as KVTextBoxTQZ",
           nullIfEmpty("font")>,
    method<CBaseChart_addTitle,
           "addTitle(text as string, font as string, fontsize as double, fontColor as color, bgColor as color, edgeColor as color) as KVTextBoxTQZ",
           nullIfEmpty("font")>,
    method<CBaseChart_addTitle2,
           "addTitle(alignment as integer, text as string, font as string, fontsize as double, fontColor as color, bgColor as color, edgeColor as color) as KVTextBoxTQZ",
           nullIfEmpty("font")>,
    method<CBaseChart_addLegend,
           "addLegend(x as integer, y as integer, vertical as boolean=true, font as string = \"\", fontsize as double = 10) as KVLegendBoxTQZ">,
    method<CBaseChart_addLegend2,
           "addLegend(x as integer, y as integer, noOfCols as integer, font as string = \"\", fontsize as double = 10) as KVLegendBoxTQZ">,
    method<CBaseChart_getLegend, "getLegend as KVLegendBoxTQZ">,
    method<CBaseChart_layoutLegend, "layoutLegend as KVLegendBoxTQZ">,
    method<CBaseChart_addText,
           "addText(x as integer, y as integer, text as string, font as string = \"\", fontsize as double = 8, fontcolor as integer = &hffff0002, alignment as integer = 7, angle as double = 0, vertical as boolean=false) as KVTextBoxTQZ",
           "addText(x as integer, y as integer, text as string, font as string, fontsize as double, fontcolor as color, alignment as integer = 7, angle as double = 0, vertical as boolean=false) as KVTextBoxTQZ",
           nullIfEmpty("font")>,
    method<CBaseChart_addLine,
           "addLine(x1 as integer, y1 as integer, x2 as integer, y2 as integer, colorvalue as integer = &hffff0001, lineWidth as integer = 1) as KVLineTQZ",
           "addLine(x1 as integer, y1 as integer, x2 as integer, y2 as integer, colorvalue as color, lineWidth as integer = 1) as KVLineTQZ">,
    method<CBaseChart_addTable,
           "addTable(x as integer, y as integer, alignment as integer, col as integer, row as integer) as KVMLTableTQZ">,

    // Palette and colours
    method<setColor,
           "setColor(paletteEntry as integer, colorvalue as integer)",
           "setColor(paletteEntry as integer, colorvalue as color)">,
    method<CBaseChart_setColors,
           "setColors(paletteEntry as integer, numbers() as integer)",
           "setColors(paletteEntry as integer, numbers() as color)">,
    method<CBaseChart_setColors, "setColors(numbers() as integer)", "setColors(numbers() as color)", fixed(1, 0)>,
    method<setPalette<kDefaultColors>, "setDefaultColors(paletteEntry as integer = 0)">,
    method<setPalette<kWhiteOnBlackColors>, "setWhiteOnBlackColors(paletteEntry as integer = 0)">,
    method<setPalette<kTransparentColors>, "setTransparentColors(paletteEntry as integer = 0)">,
    method<CBaseChart_getColor, "getColor(index as integer) as integer">,
    method<CBaseChart_halfColor, "halfColor(c as integer) as integer">,
    method<CBaseChart_adjustBrightness,
           "adjustBrightness(ColorValue as integer, brightness as double) as integer",
           "adjustBrightness(ColorValue as color, brightness as double) as integer">,
    method<CBaseChart_dashLineColor,
           "dashLineColor(colorvalue as integer, patternCode as integer = &h0505) as integer",
           "dashLineColor(colorvalue as color, patternCode as integer = &h0505) as integer">,
    method<CBaseChart_gradientColor,
           "gradientColor(startX as integer, startY as integer, endX as integer, endY as integer, startColor as integer, endColor as integer) as integer",
           "gradientColor(startX as integer, startY as integer, endX as integer, endY as integer, startColor as color, endColor as color) as integer">,
    method<CBaseChart_gradientColor2,
           "gradientColor(colors() as integer, angle as double = 90, scale as double = 1.0, startX as integer = 0, startY as integer = 0) as integer",
           "gradientColor(colors() as color, angle as double = 90, scale as double = 1.0, startX as integer = 0, startY as integer = 0) as integer">,
    method<CBaseChart_linearGradientColor,
           "linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, startColor as integer, endColor as integer, periodic as boolean=false) as integer",
           "linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, startColor as color, endColor as color, periodic as boolean=false) as integer">,
    method<CBaseChart_linearGradientColor2,
           "linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, colors() as integer, periodic as boolean=false) as integer",
           "linearGradientColor(startX as integer, startY as integer, endX as integer, endY as integer, colors() as color, periodic as boolean=false) as integer">,
    method<CBaseChart_radialGradientColor,
           "radialGradientColor(cx as integer, cy as integer, rx as integer, ry as integer, startColor as integer, endColor as integer, periodic as boolean=false) as integer",
           "radialGradientColor(cx as integer, cy as integer, rx as integer, ry as integer, startColor as color, endColor as color, periodic as boolean=false) as integer">,
    method<CBaseChart_radialGradientColor2,
           "radialGradientColor(cx as integer, cy as integer, rx as integer, ry as integer, data() as integer, periodic as boolean=false) as integer">,
    method<CBaseChart_patternColor,
           "patternColor(colorvalues() as integer, height as integer, startX as integer = 0, startY as integer = 0) as integer",
           "patternColor(colorvalues() as color, height as integer, startX as integer = 0, startY as integer = 0) as integer">,
    method<patternFromPicture,
           "patternColor(pic as picture, startX as integer = 0, startY as integer = 0) as integer",
           consoleIfSupported>,
    method<CBaseChart_patternColor2,
           "patternColor(file as folderitem, startX as integer = 0, startY as integer = 0) as integer">,

    // Fonts, formats and extra fields
    method<CBaseChart_setDefaultFonts,
           "setDefaultFonts(normal as string, bold as string, italic as string, boldItalic as string)">,
    method<CBaseChart_setFontTable, "setFontTable(index as integer, font as string)">,
    method<CBaseChart_setNumberFormat,
           "setNumberFormat(thousandSeparator as string = \"~\", decimalPointChar as string = \".\", signChar as string = \"-\")">,
    method<CBaseChart_setMonthNames, "setMonthNames(names() as string)">,
    method<CBaseChart_setWeekDayNames, "setWeekDayNames(names() as string)">,
    method<CBaseChart_setAMPM, "setAMPM(am as string, pm as string)">,
    method<CBaseChart_formatValue, "formatValue(value as double, formatstring as string) as string">,
    method<CBaseChart_addExtraField, "addExtraField(texts() as string)">,
    method<CBaseChart_addExtraField2, "addExtraField(numbers() as double)">,
    method<CBaseChart_addExtraField, "addExtraField(paths() as folderitem)">,
};

// Nothing refers to this object by name; constructing it when the plug-in is loaded is what passes
// the class name and the rows on. The vocabulary in chart_vocabulary.cpp constructs a second one
// with the same name for the shared methods and constants, so a renaming has to be done in both.
// The language does not fix the order in which objects of different source files are constructed,
// so neither may count on the other having come first. The table itself is constexpr and therefore
// ready before either constructor runs.
const HostClass baseChart("KVBaseChartTQZ", kBaseChart);

}  // namespace
}  // namespace plotwerk::plugin
