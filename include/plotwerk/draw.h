/* The drawing surface. Coordinates are pixels with y downwards, and rectangles include both corners. Alignments are
 * laid out like a numeric keypad: 7 is top-left, 5 the centre, 3 bottom-right. */
#ifndef PLOTWERK_DRAW_H
#define PLOTWERK_DRAW_H

#include "plotwerk/handles.h"

/* Life. A new surface is 1 x 1 and transparent. */
PLOTWERK_API DrawArea* CDrawArea_create(void);
PLOTWERK_API void CDrawArea_destroy(DrawArea* area);

/* Size, clip and background. setSize fills only a new surface; resize scales the content, always with the same
 * smooth filter, so that its filter and blur have no effect (nor have those of clone). */
PLOTWERK_API void CDrawArea_setSize(DrawArea* area, int width, int height, int bgColor);
PLOTWERK_API void CDrawArea_resize(DrawArea* area, int width, int height, int filter, double blur);
PLOTWERK_API int CDrawArea_getWidth(DrawArea* area);
PLOTWERK_API int CDrawArea_getHeight(DrawArea* area);
PLOTWERK_API void CDrawArea_setClipRect(DrawArea* area, int left, int top, int right, int bottom);
PLOTWERK_API void CDrawArea_setBgColor(DrawArea* area, int color);

/* A dynamic layer is drawn over the finished picture and can be taken away again. */
PLOTWERK_API void CDrawArea_initDynamicLayer(DrawArea* area);
PLOTWERK_API void CDrawArea_removeDynamicLayer(DrawArea* area, bool keepOriginal);

/* Pixels. These act on raster outputs only. getPixel gives -1 outside the surface. */
PLOTWERK_API void CDrawArea_pixel(DrawArea* area, int x, int y, int color);
PLOTWERK_API int CDrawArea_getPixel(DrawArea* area, int x, int y);
PLOTWERK_API void CDrawArea_fill(DrawArea* area, int x, int y, int color);
PLOTWERK_API void CDrawArea_fill2(DrawArea* area, int x, int y, int color, int borderColor);
PLOTWERK_API int CDrawArea_reduceColors(DrawArea* area, int colorCount, bool grey);

/* Lines and polygons. surface is the face that a segment sweeps when moved by (depthX, -depthY). */
PLOTWERK_API void CDrawArea_hline(DrawArea* area, int x1, int x2, int y, int color);
PLOTWERK_API void CDrawArea_vline(DrawArea* area, int y1, int y2, int x, int color);
PLOTWERK_API void CDrawArea_line(DrawArea* area, double x1, double y1, double x2, double y2, int color, int lineWidth);
PLOTWERK_API void CDrawArea_rect(DrawArea* area, int x1, int y1, int x2, int y2, int edgeColor, int fillColor,
                                 int effect);
PLOTWERK_API void CDrawArea_polygon(DrawArea* area, const double* x, int xCount, const double* y, int yCount,
                                    int edgeColor, int fillColor);
PLOTWERK_API void CDrawArea_polygon2(DrawArea* area, const int* x, int xCount, const int* y, int yCount, int edgeColor,
                                     int fillColor);
PLOTWERK_API void CDrawArea_surface(DrawArea* area, double x1, double y1, double x2, double y2, int depthX, int depthY,
                                    int edgeColor, int fillColor);

/* Round shapes. Angles are degrees clockwise from 12 o'clock. */
PLOTWERK_API void CDrawArea_arc(DrawArea* area, int cx, int cy, int rx, int ry, double a1, double a2, int color);
PLOTWERK_API void CDrawArea_circle(DrawArea* area, int cx, int cy, int rx, int ry, int edgeColor, int fillColor);
PLOTWERK_API void CDrawArea_sector(DrawArea* area, int cx, int cy, int rx, int ry, double a1, double a2, int edgeColor,
                                   int fillColor);
PLOTWERK_API void CDrawArea_cylinder(DrawArea* area, int cx, int cy, int rx, int ry, double a1, double a2, int depthX,
                                     int depthY, int edgeColor, int fillColor);
PLOTWERK_API void CDrawArea_ring(DrawArea* area, int cx, int cy, int rx, int ry, int rx2, int ry2, int edgeColor,
                                 int fillColor);
PLOTWERK_API void CDrawArea_ringSector(DrawArea* area, int cx, int cy, int rx, int ry, int rx2, int ry2, double a1,
                                       double a2, int edgeColor, int fillColor);

/* Text. Font sizes are points; the functions ending in w take wide text. */
PLOTWERK_API void CDrawArea_text(DrawArea* area, const char* text, const char* font, double fontSize, int x, int y,
                                 int color);
PLOTWERK_API void CDrawArea_textw(DrawArea* area, const wchar_t* text, const char* font, double fontSize, int x, int y,
                                  int color);
PLOTWERK_API void CDrawArea_text2(DrawArea* area, const char* text, const char* font, int fontIndex, double fontHeight,
                                  double fontWidth, double angle, bool vertical, int x, int y, int color,
                                  int alignment);
PLOTWERK_API void CDrawArea_text2w(DrawArea* area, const wchar_t* text, const char* font, int fontIndex,
                                   double fontHeight, double fontWidth, double angle, bool vertical, int x, int y,
                                   int color, int alignment);

/* Laid-out text, which the caller releases with CDrawArea_close or CTTFText_destroy. */
PLOTWERK_API TTFText* CDrawArea_text3(DrawArea* area, const char* text, const char* font, double fontSize);
PLOTWERK_API TTFText* CDrawArea_text3w(DrawArea* area, const wchar_t* text, const char* font, double fontSize);
PLOTWERK_API TTFText* CDrawArea_text4(DrawArea* area, const char* text, const char* font, int fontIndex,
                                      double fontHeight, double fontWidth, double angle, bool vertical);
PLOTWERK_API TTFText* CDrawArea_text4w(DrawArea* area, const wchar_t* text, const char* font, int fontIndex,
                                       double fontHeight, double fontWidth, double angle, bool vertical);
PLOTWERK_API void CDrawArea_close(DrawArea* area, TTFText* text);

/* The fonts behind the names "normal", "bold", "italic", "boldItalic" and "font<index>". */
PLOTWERK_API void CDrawArea_setDefaultFonts(DrawArea* area, const char* normal, const char* bold, const char* italic,
                                            const char* boldItalic);
PLOTWERK_API void CDrawArea_setFontTable(DrawArea* area, int index, const char* font);

/* The palette, whose entry n is the colour 0xFFFF0000 + n, and colours derived from others. */
PLOTWERK_API void CDrawArea_setColorTable(DrawArea* area, const int* colors, int count, int first);
PLOTWERK_API int CDrawArea_getARGBColor(DrawArea* area, int color);
PLOTWERK_API int CDrawArea_halfColor(DrawArea* area, int color);
PLOTWERK_API int CDrawArea_adjustBrightness(DrawArea* area, int color, double factor);
PLOTWERK_API int CDrawArea_dashLineColor(DrawArea* area, int color, int dashPattern);

/* Patterns and gradients, valid as colours on this surface. A table holds (position, colour) pairs, with positions
 * from 0 to 256; that of gradientColor2a ends with its first position above 255. */
PLOTWERK_API int CDrawArea_patternColor(DrawArea* area, const int* pixels, int pixelCount, int height, int startX,
                                        int startY);
PLOTWERK_API int CDrawArea_patternColor2(DrawArea* area, const char* fileName, int startX, int startY);
PLOTWERK_API int CDrawArea_gradientColor(DrawArea* area, int x1, int y1, int x2, int y2, int color1, int color2);
PLOTWERK_API int CDrawArea_gradientColor2(DrawArea* area, const int* table, int tableSize, double angle, double scale,
                                          int startX, int startY);
PLOTWERK_API int CDrawArea_gradientColor2a(DrawArea* area, const int* table, double angle, double scale, int startX,
                                           int startY);
PLOTWERK_API int CDrawArea_linearGradientColor(DrawArea* area, int x1, int y1, int x2, int y2, int color1, int color2,
                                               bool periodic);
PLOTWERK_API int CDrawArea_linearGradientColor2(DrawArea* area, int x1, int y1, int x2, int y2, const int* table,
                                                int tableSize, bool periodic);
PLOTWERK_API int CDrawArea_radialGradientColor(DrawArea* area, int cx, int cy, int rx, int ry, int color1, int color2,
                                               bool periodic);
PLOTWERK_API int CDrawArea_radialGradientColor2(DrawArea* area, int cx, int cy, int rx, int ry, const int* table,
                                                int tableSize, bool periodic);

/* Image files replace content and size. A failed load changes nothing; WBMP files never load. */
PLOTWERK_API void CDrawArea_setSearchPath(DrawArea* area, const char* path);
PLOTWERK_API bool CDrawArea_load(DrawArea* area, const char* fileName);
PLOTWERK_API bool CDrawArea_loadGIF(DrawArea* area, const char* fileName);
PLOTWERK_API bool CDrawArea_loadPNG(DrawArea* area, const char* fileName);
PLOTWERK_API bool CDrawArea_loadJPG(DrawArea* area, const char* fileName);
PLOTWERK_API bool CDrawArea_loadWMP(DrawArea* area, const char* fileName);

/* One surface drawn into another. The source is kept alive, and shows what it holds when the output is made. */
PLOTWERK_API void CDrawArea_merge(DrawArea* area, const DrawArea* source, int x, int y, int alignment,
                                  int transparency);
PLOTWERK_API void CDrawArea_tile(DrawArea* area, const DrawArea* source, int transparency);
PLOTWERK_API void CDrawArea_clone(DrawArea* area, DrawArea* target, int x, int y, int alignment, int width, int height,
                                  int filter, double blur);

/* Transforms of the whole picture. bgColor fills what it no longer covers; a blur of 1 is none. */
PLOTWERK_API void CDrawArea_move(DrawArea* area, double xOffset, double yOffset, int bgColor, int filter, double blur);
PLOTWERK_API void CDrawArea_rotate(DrawArea* area, double angle, int bgColor, double cx, double cy, int filter,
                                   double blur);
PLOTWERK_API void CDrawArea_hFlip(DrawArea* area);
PLOTWERK_API void CDrawArea_vFlip(DrawArea* area);
PLOTWERK_API void CDrawArea_affineTransform(DrawArea* area, double a, double b, double c, double d, double e, double f,
                                            int bgColor, int filter, double blur);
PLOTWERK_API void CDrawArea_rAffineTransform(DrawArea* area, double a, double b, double c, double d, double e, double f,
                                             int bgColor, int filter, double blur);
PLOTWERK_API void CDrawArea_shearTransform(DrawArea* area, double xShear, double yShear, int bgColor, int filter,
                                           double blur);

/* Distortions. These act on raster outputs only. */
PLOTWERK_API void CDrawArea_sphereTransform(DrawArea* area, int xDiameter, int yDiameter, int bgColor, int filter,
                                            double blur);
PLOTWERK_API void CDrawArea_hCylinderTransform(DrawArea* area, int yDiameter, int bgColor, int filter, double blur);
PLOTWERK_API void CDrawArea_vCylinderTransform(DrawArea* area, int xDiameter, int bgColor, int filter, double blur);
PLOTWERK_API void CDrawArea_vTriangleTransform(DrawArea* area, int triangleHeight, int bgColor, int filter,
                                               double blur);
PLOTWERK_API void CDrawArea_hTriangleTransform(DrawArea* area, int triangleWidth, int bgColor, int filter, double blur);
PLOTWERK_API void CDrawArea_waveTransform(DrawArea* area, int period, double amplitude, double direction,
                                          double startAngle, bool longitudinal, int bgColor, int filter, double blur);

/* Output settings. The options last for the next SVG, PDF or display-list output. */
PLOTWERK_API void CDrawArea_setPaletteMode(DrawArea* area, int mode);
PLOTWERK_API void CDrawArea_setDitherMethod(DrawArea* area, int method);
PLOTWERK_API void CDrawArea_setTransparentColor(DrawArea* area, int color);
PLOTWERK_API void CDrawArea_setAntiAlias(DrawArea* area, bool shapeAntiAlias, int textMode);
PLOTWERK_API void CDrawArea_setAntiAliasText(DrawArea* area, int mode);
PLOTWERK_API void CDrawArea_setInterlace(DrawArea* area, bool interlace);
PLOTWERK_API void CDrawArea_setOutputOptions(DrawArea* area, const char* options);
PLOTWERK_API void CDrawArea_enableVectorOutput(DrawArea* area);

/* Output to files. out chooses the format by the file's ending; AGF is the display list as text. */
PLOTWERK_API bool CDrawArea_out(DrawArea* area, const char* fileName);
PLOTWERK_API bool CDrawArea_outGIF(DrawArea* area, const char* fileName);
PLOTWERK_API bool CDrawArea_outPNG(DrawArea* area, const char* fileName);
PLOTWERK_API bool CDrawArea_outJPG(DrawArea* area, const char* fileName, int quality);
PLOTWERK_API bool CDrawArea_outWMP(DrawArea* area, const char* fileName);
PLOTWERK_API bool CDrawArea_outBMP(DrawArea* area, const char* fileName);
PLOTWERK_API bool CDrawArea_outSVG(DrawArea* area, const char* fileName, const char* options);
PLOTWERK_API bool CDrawArea_outPDF(DrawArea* area, const char* fileName);
PLOTWERK_API bool CDrawArea_outAGF(DrawArea* area, const char* fileName);

/* Output to memory. The bytes belong to the surface, until its next such output. */
PLOTWERK_API bool CDrawArea_outGIF2(DrawArea* area, const char** data, int* length);
PLOTWERK_API bool CDrawArea_outPNG2(DrawArea* area, const char** data, int* length);
PLOTWERK_API bool CDrawArea_outJPG2(DrawArea* area, const char** data, int* length, int quality);
PLOTWERK_API bool CDrawArea_outWMP2(DrawArea* area, const char** data, int* length);
PLOTWERK_API bool CDrawArea_outBMP2(DrawArea* area, const char** data, int* length);
PLOTWERK_API bool CDrawArea_outSVG2(DrawArea* area, const char** data, int* length, const char* options);
PLOTWERK_API bool CDrawArea_outPDF2(DrawArea* area, const char** data, int* length);
PLOTWERK_API bool CDrawArea_outAGF2(DrawArea* area, const char** data, int* length);

/* Moves the latest output to memory into the process-wide cache, from which CChart_getCache fetches it. */
PLOTWERK_API bool CDrawArea_cacheOutput(DrawArea* area, const char* name);

#endif
