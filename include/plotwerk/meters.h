/* Angular and linear meters. Measures are pixels, angles degrees clockwise from the top. An edge colour of -1 is the
 * fill colour. The meter chooses a length, radius or position given as -2147483647, and a ratio given as 1.7e308. */
#ifndef PLOTWERK_METERS_H
#define PLOTWERK_METERS_H

#include "plotwerk/handles.h"

/* BaseMeter: what both kinds share. Release a meter with CBaseChart_destroy. */
PLOTWERK_API BaseChart* BaseMeter2BaseChart(BaseMeter* meter);
PLOTWERK_API MeterPointer* CBaseMeter_addPointer(BaseMeter* meter, double value, int fillColor, int edgeColor);
/* Pairs of a value and a colour, which blend; with one more value at the end they are steps of solid colour. */
PLOTWERK_API void CBaseMeter_addColorScale(BaseMeter* meter, const double* colorStops, int stopCount, int startPos,
                                           int startWidth, int endPos, int endWidth, int edgeColor);

/* The scale. A label that begins with "-" has a minor tick, with ":" a micro tick, with "~" none. */
PLOTWERK_API void CBaseMeter_setScale(BaseMeter* meter, double lowerLimit, double upperLimit, double majorTickInc,
                                      double minorTickInc, double microTickInc);
PLOTWERK_API void CBaseMeter_setScale2(BaseMeter* meter, double lowerLimit, double upperLimit,
                                       const char* const* labels, int labelCount);
PLOTWERK_API void CBaseMeter_setScale3(BaseMeter* meter, double lowerLimit, double upperLimit, const double* labels,
                                       int labelCount, const char* formatString);
PLOTWERK_API void CBaseMeter_addLabel(BaseMeter* meter, double value, const char* label);
PLOTWERK_API const char* CBaseMeter_getLabel(BaseMeter* meter, double value);
/* The values of all ticks, ascending; valid until the next call. */
PLOTWERK_API void CBaseMeter_getTicks(BaseMeter* meter, const double** ticks, int* tickCount);
/* A coordinate on a linear meter, whole degrees on an angular one. */
PLOTWERK_API int CBaseMeter_getCoor(BaseMeter* meter, double value);

/* Its look. Negative tick lengths point into the meter. */
PLOTWERK_API TextBox* CBaseMeter_setLabelStyle(BaseMeter* meter, const char* font, double fontSize, int fontColor,
                                               double fontAngle);
PLOTWERK_API void CBaseMeter_setLabelPos(BaseMeter* meter, bool labelInside, int labelOffset);
PLOTWERK_API void CBaseMeter_setLabelFormat(BaseMeter* meter, const char* mainLabelFormat);
PLOTWERK_API void CBaseMeter_setTickLength(BaseMeter* meter, int majorLen, int minorLen, int microLen);
PLOTWERK_API void CBaseMeter_setLineWidth(BaseMeter* meter, int axisWidth, int majorTickWidth, int minorTickWidth,
                                          int microTickWidth);
PLOTWERK_API void CBaseMeter_setMeterColors(BaseMeter* meter, int axisColor, int labelColor, int tickColor);

/* AngularMeter: a round gauge. */
PLOTWERK_API AngularMeter* CAngularMeter_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
PLOTWERK_API BaseMeter* AngularMeter2BaseMeter(AngularMeter* meter);
PLOTWERK_API void CAngularMeter_setMeter(AngularMeter* meter, int cx, int cy, int radius, double startAngle,
                                         double endAngle);
PLOTWERK_API void CAngularMeter_addRing(AngularMeter* meter, int startRadius, int endRadius, int fillColor,
                                        int edgeColor);
PLOTWERK_API void CAngularMeter_addRingSector(AngularMeter* meter, int startRadius, int endRadius, double a1, double a2,
                                              int fillColor, int edgeColor);
PLOTWERK_API void CAngularMeter_addZone(AngularMeter* meter, double startValue, double endValue, int startRadius,
                                        int endRadius, int fillColor, int edgeColor);
PLOTWERK_API void CAngularMeter_addZone2(AngularMeter* meter, double startValue, double endValue, int fillColor,
                                         int edgeColor);
PLOTWERK_API void CAngularMeter_addScaleBackground(AngularMeter* meter, int bgRadius, int fillColor, int edgeWidth,
                                                   int edgeColor, int scaleRadius, double startAngle, double endAngle);
PLOTWERK_API void CAngularMeter_addGlare(AngularMeter* meter, double radius, double span, double rotate,
                                         double glareRadius, double intensity);
PLOTWERK_API void CAngularMeter_setCap(AngularMeter* meter, int radius, int fillColor, int edgeColor);
PLOTWERK_API void CAngularMeter_setCap2(AngularMeter* meter, int backColor, int frontColor, int frontEdgeColor,
                                        double lightingRatio, double backRadiusRatio, double frontRadiusRatio,
                                        double frontEdgeWidthRatio);
PLOTWERK_API MeterPointer* CAngularMeter_addPointer2(AngularMeter* meter, double value, int fillColor, int edgeColor,
                                                     int pointerType, double startOffset, double endOffset,
                                                     double widthRatio);
/* Pairs of a position and a colour. Positions are fractions of the radius, which is the meter's if negative. */
PLOTWERK_API int CAngularMeter_relativeRadialGradient(AngularMeter* meter, const double* gradient, int gradientCount,
                                                      double radius);
PLOTWERK_API int CAngularMeter_relativeLinearGradient(AngularMeter* meter, const double* gradient, int gradientCount,
                                                      double angle, double radius);

/* LinearMeter: a straight gauge, with its scale at the top (8), bottom (2), right (6) or left (4). */
PLOTWERK_API LinearMeter* CLinearMeter_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
PLOTWERK_API BaseMeter* LinearMeter2BaseMeter(LinearMeter* meter);
PLOTWERK_API void CLinearMeter_setMeter(LinearMeter* meter, int leftX, int topY, int width, int height, int axisPos,
                                        bool isReversed);
PLOTWERK_API void CLinearMeter_setRail(LinearMeter* meter, int railColor, int railWidth, int railOffset);
PLOTWERK_API int CLinearMeter_getMeterLeftX(LinearMeter* meter);
PLOTWERK_API int CLinearMeter_getMeterTopY(LinearMeter* meter);
PLOTWERK_API int CLinearMeter_getMeterWidth(LinearMeter* meter);
PLOTWERK_API int CLinearMeter_getMeterHeight(LinearMeter* meter);
PLOTWERK_API TextBox* CLinearMeter_addZone(LinearMeter* meter, double startValue, double endValue, int color,
                                           const char* label);
PLOTWERK_API TextBox* CLinearMeter_addBar(LinearMeter* meter, double startValue, double endValue, int color, int effect,
                                          int roundedCorner);

/* MeterPointer. In an outline x, y, x, y, ... y runs from 0 at the base of the pointer to 1000 at its tip. */
PLOTWERK_API DrawObj* MeterPointer2DrawObj(MeterPointer* pointer);
PLOTWERK_API void CMeterPointer_setColor(MeterPointer* pointer, int fillColor, int edgeColor);
PLOTWERK_API void CMeterPointer_setPos(MeterPointer* pointer, double value);
PLOTWERK_API void CMeterPointer_setShape(MeterPointer* pointer, int pointerType, double lengthRatio, double widthRatio);
PLOTWERK_API void CMeterPointer_setShape2(MeterPointer* pointer, const int* pointerCoor, int coorCount,
                                          double lengthRatio, double widthRatio);
PLOTWERK_API void CMeterPointer_setShapeAndOffset(MeterPointer* pointer, int pointerType, double startOffset,
                                                  double endOffset, double widthRatio);
PLOTWERK_API void CMeterPointer_setShapeAndOffset2(MeterPointer* pointer, const int* pointerCoor, int coorCount,
                                                   double startOffset, double endOffset, double widthRatio);

#endif
