/* What all charts share, the multi-chart, the legend, free lines, and the functions that need no chart.
 * Positions and sizes are in pixels; alignments are laid out like a numeric keypad (7 top left, 5 centre). */
#ifndef PLOTWERK_CHART_H
#define PLOTWERK_CHART_H

#include "plotwerk/handles.h"

/* BaseChart: what every kind of chart can do; reach it through the kind's up-cast. A chart is configured, then laid
 * out and painted once: making it again paints only the objects that were added since. */
PLOTWERK_API void CBaseChart_destroy(BaseChart* chart);

/* Size, background and frame. Setting the size or the background clears what has been painted. */
PLOTWERK_API void CBaseChart_setSize(BaseChart* chart, int width, int height);
PLOTWERK_API int CBaseChart_getWidth(BaseChart* chart);
PLOTWERK_API int CBaseChart_getHeight(BaseChart* chart);
/* The chart's place in the picture of the outermost multi-chart that holds it. */
PLOTWERK_API int CBaseChart_getAbsOffsetX(BaseChart* chart);
PLOTWERK_API int CBaseChart_getAbsOffsetY(BaseChart* chart);
PLOTWERK_API void CBaseChart_setBackground(BaseChart* chart, int color, int edgeColor, int raisedEffect);
PLOTWERK_API void CBaseChart_setBorder(BaseChart* chart, int color);
/* The radii clockwise from the top left corner; -1 for any of the last three repeats the first. */
PLOTWERK_API void CBaseChart_setRoundedFrame(BaseChart* chart, int extColor, int r1, int r2, int r3, int r4);
PLOTWERK_API void CBaseChart_setThickFrame(BaseChart* chart, int thickness, int frameColor, int outerEdgeColor,
                                           int innerEdgeColor);
PLOTWERK_API void CBaseChart_setWallpaper(BaseChart* chart, const char* fileName);
PLOTWERK_API void CBaseChart_setBgImage(BaseChart* chart, const char* fileName, int alignment);
/* An offsetY of 0x7FFFFFFF repeats offsetX. The picture grows to hold the shadow. */
PLOTWERK_API void CBaseChart_setDropShadow(BaseChart* chart, int color, int offsetX, int offsetY, int blurRadius);

/* The drawing surface, which belongs to the chart, and its settings. */
PLOTWERK_API DrawArea* CBaseChart_getDrawArea(BaseChart* chart);
/* Makes the chart. What is drawn from then on goes away again with CBaseChart_removeDynamicLayer. */
PLOTWERK_API DrawArea* CBaseChart_initDynamicLayer(BaseChart* chart);
PLOTWERK_API void CBaseChart_removeDynamicLayer(BaseChart* chart);
PLOTWERK_API void CBaseChart_enableVectorOutput(BaseChart* chart);
PLOTWERK_API void CBaseChart_setTransparentColor(BaseChart* chart, int color);
PLOTWERK_API void CBaseChart_setAntiAlias(BaseChart* chart, bool shapeAntiAlias, int textAntiAlias);
PLOTWERK_API void CBaseChart_setSearchPath(BaseChart* chart, const char* path);
PLOTWERK_API void CBaseChart_setOutputOptions(BaseChart* chart, const char* options);
PLOTWERK_API void CBaseChart_setDefaultFonts(BaseChart* chart, const char* normal, const char* bold, const char* italic,
                                             const char* boldItalic);
PLOTWERK_API void CBaseChart_setFontTable(BaseChart* chart, int index, const char* font);

/* Titles, texts, lines, tables and the legend. */
PLOTWERK_API TextBox* CBaseChart_addTitle(BaseChart* chart, const char* text, const char* font, double fontSize,
                                          int fontColor, int bgColor, int edgeColor);
PLOTWERK_API TextBox* CBaseChart_addTitle2(BaseChart* chart, int alignment, const char* text, const char* font,
                                           double fontSize, int fontColor, int bgColor, int edgeColor);
PLOTWERK_API TextBox* CBaseChart_addText(BaseChart* chart, int x, int y, const char* text, const char* font,
                                         double fontSize, int fontColor, int alignment, double angle, bool vertical);
PLOTWERK_API Line* CBaseChart_addLine(BaseChart* chart, int x1, int y1, int x2, int y2, int color, int lineWidth);
PLOTWERK_API KVMLTable* CBaseChart_addTable(BaseChart* chart, int x, int y, int alignment, int columns, int rows);
PLOTWERK_API LegendBox* CBaseChart_addLegend(BaseChart* chart, int x, int y, bool vertical, const char* font,
                                             double fontSize);
PLOTWERK_API LegendBox* CBaseChart_addLegend2(BaseChart* chart, int x, int y, int columns, const char* font,
                                              double fontSize);
/* Never null: the box is made on demand, and shows nothing until it is given a position. */
PLOTWERK_API LegendBox* CBaseChart_getLegend(BaseChart* chart);
/* Lays the legend out so that it can be measured; null if the chart has none. */
PLOTWERK_API LegendBox* CBaseChart_layoutLegend(BaseChart* chart);

/* The palette, and colours that are valid on this chart. A gradient table holds (position, colour) pairs. */
PLOTWERK_API void CBaseChart_setColors(BaseChart* chart, int paletteEntry, const int* colors, int count);
PLOTWERK_API int CBaseChart_getColor(BaseChart* chart, int color);
PLOTWERK_API int CBaseChart_halfColor(BaseChart* chart, int color);
PLOTWERK_API int CBaseChart_adjustBrightness(BaseChart* chart, int color, double brightness);
PLOTWERK_API int CBaseChart_dashLineColor(BaseChart* chart, int color, int dashPattern);
PLOTWERK_API int CBaseChart_patternColor(BaseChart* chart, const int* pixels, int count, int height, int startX,
                                         int startY);
PLOTWERK_API int CBaseChart_patternColor2(BaseChart* chart, const char* fileName, int startX, int startY);
PLOTWERK_API int CBaseChart_gradientColor(BaseChart* chart, int startX, int startY, int endX, int endY, int startColor,
                                          int endColor);
PLOTWERK_API int CBaseChart_gradientColor2(BaseChart* chart, const int* table, int count, double angle, double scale,
                                           int startX, int startY);
/* This table ends with its first position above 255. */
PLOTWERK_API int CBaseChart_gradientColor2a(BaseChart* chart, const int* table, double angle, double scale, int startX,
                                            int startY);
PLOTWERK_API int CBaseChart_linearGradientColor(BaseChart* chart, int startX, int startY, int endX, int endY,
                                                int startColor, int endColor, bool periodic);
PLOTWERK_API int CBaseChart_linearGradientColor2(BaseChart* chart, int startX, int startY, int endX, int endY,
                                                 const int* table, int count, bool periodic);
PLOTWERK_API int CBaseChart_radialGradientColor(BaseChart* chart, int cx, int cy, int rx, int ry, int startColor,
                                                int endColor, bool periodic);
PLOTWERK_API int CBaseChart_radialGradientColor2(BaseChart* chart, int cx, int cy, int rx, int ry, const int* table,
                                                 int count, bool periodic);

/* How numbers and dates are written, and extra columns for label templates. */
PLOTWERK_API void CBaseChart_setNumberFormat(BaseChart* chart, char thousandSeparator, char decimalPointChar,
                                             char signChar);
PLOTWERK_API void CBaseChart_setMonthNames(BaseChart* chart, const char* const* names, int count);
PLOTWERK_API void CBaseChart_setWeekDayNames(BaseChart* chart, const char* const* names, int count);
PLOTWERK_API void CBaseChart_setAMPM(BaseChart* chart, const char* am, const char* pm);
/* Valid until the next call of this or CBaseChart_getChartMetrics. */
PLOTWERK_API const char* CBaseChart_formatValue(BaseChart* chart, double value, const char* format);
PLOTWERK_API void CBaseChart_addExtraField(BaseChart* chart, const char* const* texts, int count);
PLOTWERK_API void CBaseChart_addExtraField2(BaseChart* chart, const double* numbers, int count);

/* Layout and output. */
PLOTWERK_API void CBaseChart_layout(BaseChart* chart);
/* The ending of the name chooses the format. */
PLOTWERK_API bool CBaseChart_makeChart(BaseChart* chart, const char* fileName);
/* Formats: 0 PNG, 1 GIF, 2 JPEG, 3 WBMP, 4 BMP, 5 SVG, 6 compressed SVG, 7 PDF, 8 the display list as text,
 * 9 the quickest to show. The bytes are valid until the chart's next output. */
PLOTWERK_API bool CBaseChart_makeChart2(BaseChart* chart, int format, const char** data, int* length);
PLOTWERK_API DrawArea* CBaseChart_makeChart3(BaseChart* chart);

/* Descriptions of the finished picture, each valid until it is asked for again. The model takes no options. */
PLOTWERK_API const char* CBaseChart_getHTMLImageMap(BaseChart* chart, const char* url, const char* queryFormat,
                                                    const char* extraAttr, int offsetX, int offsetY);
PLOTWERK_API const char* CBaseChart_getChartMetrics(BaseChart* chart);
PLOTWERK_API const char* CBaseChart_getVelkaroModel(BaseChart* chart, const char* options);

/* MultiChart: a chart of charts. It does not own them, and either may be destroyed first. */
PLOTWERK_API MultiChart* CMultiChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
PLOTWERK_API BaseChart* MultiChart2BaseChart(MultiChart* multi);
PLOTWERK_API void CMultiChart_addChart(MultiChart* multi, int x, int y, BaseChart* chart);
/* Names the chart whose data area the metrics report. The multi-chart itself stands for all its charts. */
PLOTWERK_API void CMultiChart_setMainChart(MultiChart* multi, const BaseChart* chart);

/* LegendBox: keys, each an icon and a label. A size or spacing of -1 follows the font. */
PLOTWERK_API TextBox* LegendBox2TextBox(LegendBox* legend);
/* 0 lets the keys flow in rows; -2 makes as many columns as fit. */
PLOTWERK_API void CLegendBox_setCols(LegendBox* legend, int columns);
PLOTWERK_API void CLegendBox_setReverse(LegendBox* legend, bool reverse);
PLOTWERK_API void CLegendBox_setLineStyleKey(LegendBox* legend, bool lineStyle);
PLOTWERK_API void CLegendBox_setKeySize(LegendBox* legend, int width, int height, int gap);
PLOTWERK_API void CLegendBox_setKeySpacing(LegendBox* legend, int keySpacing, int lineSpacing);
PLOTWERK_API void CLegendBox_setKeyBorder(LegendBox* legend, int edgeColor, int raisedEffect);
/* Keys are shown by rising position. The symbol may be null. */
PLOTWERK_API void CLegendBox_addKey(LegendBox* legend, const char* text, int color, int lineWidth,
                                    const DrawArea* symbol);
PLOTWERK_API void CLegendBox_addKey2(LegendBox* legend, int position, const char* text, int color, int lineWidth,
                                     const DrawArea* symbol);
PLOTWERK_API const char* CLegendBox_getImageCoor(LegendBox* legend, int index, int offsetX, int offsetY);
PLOTWERK_API const char* CLegendBox_getHTMLImageMap(LegendBox* legend, const char* url, const char* queryFormat,
                                                    const char* extraAttr, int offsetX, int offsetY);

/* Line: a straight line among a chart's free objects. */
PLOTWERK_API DrawObj* Line2DrawObj(Line* line);
PLOTWERK_API void CLine_setPos(Line* line, int x1, int y1, int x2, int y2);
PLOTWERK_API void CLine_setColor(Line* line, int color);
PLOTWERK_API void CLine_setWidth(Line* line, int width);

/* Chart: functions that need no chart. */
PLOTWERK_API int CChart_getVersion(void);
PLOTWERK_API const char* CChart_getDescription(void);
PLOTWERK_API const char* CChart_getCopyright(void);

/* Fonts and text anti-alias modes. The report needs room for 2048 bytes; the search path holds for the process. */
PLOTWERK_API bool CChart_testFont(const char* font, int fontIndex, double fontHeight, double fontWidth, double angle,
                                  char* report);
PLOTWERK_API void CChart_setFontSearchPath(const char* path);
PLOTWERK_API int CChart_ClearTypeColor(double gamma);
PLOTWERK_API int CChart_ClearTypeMono(double gamma);

/* The process-wide cache of outputs. Getting a block locks it; releasing it keeps it for some seconds more. */
PLOTWERK_API const char* CChart_listCache(void);
PLOTWERK_API void CChart_getCache(const char* name, const char** data, int* length);
PLOTWERK_API void CChart_deRefCache(const char* name, int seconds);

/* Times, which are seconds since 0001-01-01 00:00:00. */
PLOTWERK_API double CChart_chartTime(int year, int month, int day, int hour, int minute, int second);
/* What the clock of the local time zone shows at a Unix time. */
PLOTWERK_API double CChart_chartTime2(int unixTime);
PLOTWERK_API int CChart_getChartYMD(double time);
/* The fractional index at which a value lies among ascending ones; -1 if there are none. */
PLOTWERK_API double CChart_bSearch(const double* values, int count, double value);

/* Codes for shading effects, colours, shapes and label filters. */
PLOTWERK_API int CChart_glassEffect(int glareSize, int glareDirection, int raisedEffect);
PLOTWERK_API int CChart_softLighting(int direction, int raisedEffect);
PLOTWERK_API int CChart_flatBorder(int thickness);
PLOTWERK_API int CChart_barLighting(double startBrightness, double endBrightness);
PLOTWERK_API int CChart_phongLighting(double ambient, double diffuse, double specular, int shininess);
PLOTWERK_API int CChart_cylinderEffect(int orientation, double ambient, double diffuse, double specular, int shininess);
PLOTWERK_API int CChart_metalColor(int color, int angle);
PLOTWERK_API int CChart_arrowShape(double angle, double widthRatio, double stemWidthRatio, double stemLengthRatio);
PLOTWERK_API int CChart_encodeFilter(int tag, int step, double margin);

#endif
