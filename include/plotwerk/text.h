/* Drawable objects, boxes, text boxes and tables. They all belong to the chart that made them.
 * Positions and sizes are in pixels; alignments are laid out like a numeric keypad (7 top left, 5 centre). */
#ifndef PLOTWERK_TEXT_H
#define PLOTWERK_TEXT_H

#include "plotwerk/handles.h"

/* DrawObj: anything that a chart paints. Objects with a smaller z-order paint first. */
PLOTWERK_API void CDrawObj_setZOrder(DrawObj* object, int z);
PLOTWERK_API void CDrawObj_paint(DrawObj* object, DrawArea* area);

/* Box: a rectangle with a background. An extent of 0 fits the content; an edge colour of -1 is the fill colour. */
PLOTWERK_API DrawObj* Box2DrawObj(Box* box);
PLOTWERK_API void CBox_setPos(Box* box, int x, int y);
PLOTWERK_API void CBox_setSize(Box* box, int width, int height);
PLOTWERK_API void CBox_setBackground(Box* box, int color, int edgeColor, int raisedEffect);
/* The radii clockwise from the top left corner; -1 for any of the last three repeats the first. */
PLOTWERK_API void CBox_setRoundedCorners(Box* box, int r1, int r2, int r3, int r4);
PLOTWERK_API int CBox_getLeftX(Box* box);
PLOTWERK_API int CBox_getTopY(Box* box);
PLOTWERK_API int CBox_getWidth(Box* box);
PLOTWERK_API int CBox_getHeight(Box* box);
/* The shape and coords attributes for an HTML image map; valid until the next call on this box. */
PLOTWERK_API const char* CBox_getImageCoor(Box* box, int offsetX, int offsetY);

/* TextBox: a box with mark-up text. Font sizes are in points, angles in degrees anticlockwise. */
PLOTWERK_API Box* TextBox2Box(TextBox* box);
PLOTWERK_API void CTextBox_setText(TextBox* box, const char* text);
PLOTWERK_API void CTextBox_setAlignment(TextBox* box, int alignment);
PLOTWERK_API void CTextBox_setFontStyle(TextBox* box, const char* font, int fontIndex);
PLOTWERK_API void CTextBox_setFontSize(TextBox* box, double fontHeight, double fontWidth);
PLOTWERK_API void CTextBox_setFontAngle(TextBox* box, double angle, bool vertical);
PLOTWERK_API void CTextBox_setFontColor(TextBox* box, int color);
/* A negative margin is fitted to the font. */
PLOTWERK_API void CTextBox_setMargin(TextBox* box, int margin);
PLOTWERK_API void CTextBox_setMargin2(TextBox* box, int left, int right, int top, int bottom);
PLOTWERK_API void CTextBox_setWidth(TextBox* box, int width);
PLOTWERK_API void CTextBox_setHeight(TextBox* box, int height);
PLOTWERK_API void CTextBox_setMaxWidth(TextBox* box, int maxWidth);
PLOTWERK_API void CTextBox_setTruncate(TextBox* box, int maxWidth, int maxLines);

/* KVMLTable: a grid of text boxes, counted from 0. */
PLOTWERK_API DrawObj* KVMLTable2DrawObj(KVMLTable* table);
PLOTWERK_API void CKVMLTable_setPos(KVMLTable* table, int x, int y, int alignment);
PLOTWERK_API int CKVMLTable_getColCount(KVMLTable* table);
PLOTWERK_API int CKVMLTable_getRowCount(KVMLTable* table);

/* These return the style of the new column or row. */
PLOTWERK_API TextBox* CKVMLTable_insertCol(KVMLTable* table, int col);
PLOTWERK_API TextBox* CKVMLTable_appendCol(KVMLTable* table);
PLOTWERK_API TextBox* CKVMLTable_insertRow(KVMLTable* table, int row);
PLOTWERK_API TextBox* CKVMLTable_appendRow(KVMLTable* table);

/* Cells, and the styles that they inherit from; null outside the grid. */
PLOTWERK_API TextBox* CKVMLTable_setText(KVMLTable* table, int col, int row, const char* text);
PLOTWERK_API TextBox* CKVMLTable_setCell(KVMLTable* table, int col, int row, int colSpan, int rowSpan,
                                         const char* text);
PLOTWERK_API TextBox* CKVMLTable_getCell(KVMLTable* table, int col, int row);
PLOTWERK_API TextBox* CKVMLTable_getColStyle(KVMLTable* table, int col);
PLOTWERK_API TextBox* CKVMLTable_getRowStyle(KVMLTable* table, int row);
PLOTWERK_API TextBox* CKVMLTable_getStyle(KVMLTable* table);

/* Sizes are computed when first needed, and again after a call of CKVMLTable_layout. */
PLOTWERK_API void CKVMLTable_layout(KVMLTable* table);
PLOTWERK_API int CKVMLTable_getColWidth(KVMLTable* table, int col);
PLOTWERK_API int CKVMLTable_getRowHeight(KVMLTable* table, int row);
PLOTWERK_API int CKVMLTable_getWidth(KVMLTable* table);
PLOTWERK_API int CKVMLTable_getHeight(KVMLTable* table);

#endif
