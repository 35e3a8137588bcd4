/* Pie and donut charts. Measures are pixels, angles degrees clockwise from the top. */
#ifndef PLOTWERK_PIE_CHART_H
#define PLOTWERK_PIE_CHART_H

#include "plotwerk/handles.h"

/* PieChart: release it with CBaseChart_destroy. */
PLOTWERK_API PieChart* CPieChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
PLOTWERK_API BaseChart* PieChart2BaseChart(PieChart* chart);

/* Shape. A depth, an angle or a distance of -1 is automatic; in the style, -1 keeps a setting. */
PLOTWERK_API void CPieChart_setPieSize(PieChart* chart, int x, int y, int r);
PLOTWERK_API void CPieChart_setDonutSize(PieChart* chart, int x, int y, int r, int r2);
PLOTWERK_API void CPieChart_set3D(PieChart* chart, int depth, double angle, bool shadowMode);
PLOTWERK_API void CPieChart_set3D2(PieChart* chart, const double* depths, int depthCount, double angle,
                                   bool shadowMode);
PLOTWERK_API void CPieChart_setSectorStyle(PieChart* chart, int shadingMethod, int edgeColor, int edgeWidth);
PLOTWERK_API void CPieChart_setStartAngle(PieChart* chart, double startAngle, bool clockwise);
/* Sector -1 stands for every sector. */
PLOTWERK_API void CPieChart_setExplode(PieChart* chart, int sectorNo, int distance);
PLOTWERK_API void CPieChart_setExplodeGroup(PieChart* chart, int startSector, int endSector, int distance);

/* Labels. A position is the distance from the rim, negative inside the pie. Layout 0 is two columns, 1 a circle. */
PLOTWERK_API void CPieChart_setLabelFormat(PieChart* chart, const char* formatString);
PLOTWERK_API TextBox* CPieChart_setLabelStyle(PieChart* chart, const char* font, double fontSize, int fontColor);
PLOTWERK_API void CPieChart_setLabelPos(PieChart* chart, int pos, int joinLineColor);
PLOTWERK_API void CPieChart_setLabelLayout(PieChart* chart, int layoutMethod, int pos, int topBound, int bottomBound);
PLOTWERK_API void CPieChart_setJoinLine(PieChart* chart, int joinLineColor, int joinLineWidth);
PLOTWERK_API void CPieChart_setLineColor(PieChart* chart, int edgeColor, int joinLineColor);

/* Data. There may be fewer labels than values. An index without a sector gives null. */
PLOTWERK_API void CPieChart_setData(PieChart* chart, const double* data, int dataCount, const char* const* labels,
                                    int labelCount);
PLOTWERK_API Sector* CPieChart_sector(PieChart* chart, int sectorNo);

/* Sector: overrides the chart's settings for one value. It stays valid as long as its chart. */
PLOTWERK_API void CSector_setExplode(Sector* sector, int distance);
PLOTWERK_API void CSector_setLabelFormat(Sector* sector, const char* formatString);
PLOTWERK_API TextBox* CSector_setLabelStyle(Sector* sector, const char* font, double fontSize, int fontColor);
PLOTWERK_API void CSector_setLabelPos(Sector* sector, int pos, int joinLineColor);
PLOTWERK_API void CSector_setLabelLayout(Sector* sector, int layoutMethod, int pos);
PLOTWERK_API void CSector_setJoinLine(Sector* sector, int joinLineColor, int joinLineWidth);
PLOTWERK_API void CSector_setColor(Sector* sector, int color, int edgeColor, int joinLineColor);
PLOTWERK_API void CSector_setStyle(Sector* sector, int shadingMethod, int edgeColor, int edgeWidth);
/* The shape and coords attributes for an HTML image map, or null for what is not shown; valid until the next call. */
PLOTWERK_API const char* CSector_getImageCoor(Sector* sector, int offsetX, int offsetY);
PLOTWERK_API const char* CSector_getLabelCoor(Sector* sector, int offsetX, int offsetY);

#endif
