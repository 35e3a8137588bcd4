// The objects that stand on a chart: boxes, lines, texts, tables, legends and marks.
#include "plugins/chart/binder/binder.h"

namespace plotwerk::plugin {
namespace {

// Publishes the members of chart decorations to the host language, one constexpr table for each
// class, joined to its name by a HostClass constant at the end. None of the tables has a
// constructor row, so scripts receive these objects from other calls; the table class, for
// example, hands out its cells and styles as text boxes. Colors come in two forms, integer or
// color, that lead to the same library function. In most of those pairs the integer form has
// defaults that the color form lacks.
constexpr Row kDrawObj[] = {
    method<CDrawObj_setZOrder, "setZOrder(z as integer)">,
    method<CDrawObj_paint, "paint(d as KVDrawAreaTQZ)", required("d", "drawarea is nil")>,
};

// An integer and a color both end in CLine_setColor, so one library call serves both and a change
// to it affects both signatures.
constexpr Row kLine[] = {
    method<CLine_setPos, "setPos(x1 as integer, y1 as integer, x2 as integer, y2 as integer)">,
    method<CLine_setColor, "setColor(c as integer)", "setColor(c as color)">,
    method<CLine_setWidth, "setWidth(w as integer)">,
};

// The integer form of setBackground can stop after the first argument: setBackground(255) sends
// 255, -1 and 0. The color form has no default for the edge, so it needs at least two arguments.
// setRoundedCorners(5) likewise sends 5, -1, -1, -1; the first radius is not copied to the others
// here.
constexpr Row kBox[] = {
    method<CBox_setPos, "setPos(x as integer, y as integer)">,
    method<CBox_setSize, "setSize(w as integer, h as integer)">,
    method<CBox_setBackground,
           "setBackground(colorvalue as integer, edgeColor as integer = -1, raisedEffect as integer = 0)",
           "setBackground(colorvalue as color, edgeColor as color, raisedEffect as integer = 0)">,
    method<CBox_setRoundedCorners,
           "setRoundedCorners(r1 as integer = 10, r2 as integer = -1, r3 as integer = -1, r4 as integer = -1)">,
    method<CBox_getLeftX, "getLeftX as integer">,
    method<CBox_getTopY, "getTopY as integer">,
    method<CBox_getWidth, "getWidth as integer">,
    method<CBox_getHeight, "getHeight as integer">,
    method<CBox_getImageCoor, "getImageCoor(OffsetX as integer = 0, OffsetY as integer = 0) as string">,
};

// setMargin with one argument reaches CTextBox_setMargin, with four CTextBox_setMargin2. The four
// run left, right, top, bottom, and since they are all integers, a wrong order raises no type
// error.
constexpr Row kTextBox[] = {
    method<CTextBox_setText, "setText(text as string)">,
    method<CTextBox_setAlignment, "setAlignment(a as integer)">,
    method<CTextBox_setFontStyle, "setFontStyle(font as string, fontIndex as integer = 0)">,
    method<CTextBox_setFontSize, "setFontSize(fontHeight as double, fontWidth as double = 0)">,
    method<CTextBox_setFontAngle, "setFontAngle(angle as double, vertical as boolean=false)">,
    method<CTextBox_setFontColor, "setFontColor(colorvalue as integer)", "setFontColor(colorvalue as color)">,
    method<CTextBox_setMargin, "setMargin(m as integer)">,
    method<CTextBox_setMargin2,
           "setMargin(leftMargin as integer, rightMargin as integer, topMargin as integer, bottomMargin as integer)">,
    method<CTextBox_setWidth, "setWidth(width as integer)">,
    method<CTextBox_setHeight, "setHeight(height as integer)">,
    method<CTextBox_setMaxWidth, "setMaxWidth(width as integer)">,
    method<CTextBox_setTruncate, "setTruncate(maxWidth as integer, maxLines as integer = 1)">,
};

// Cells are addressed column first, then row, in setText, setCell and getCell alike; swapped
// integers would still be accepted and name a different cell. setCell puts width and height before
// the text. Cells, inserted or appended lines and the style getters all return KVTextBoxTQZ, so
// their look is changed with the text box members above.
constexpr Row kKVMLTable[] = {
    method<CKVMLTable_getRowCount, "getRowCount as integer">,
    method<CKVMLTable_getColCount, "getColCount as integer">,
    method<CKVMLTable_getRowHeight, "getRowHeight(row as integer) as integer">,
    method<CKVMLTable_getColWidth, "getColWidth(col as integer) as integer">,
    method<CKVMLTable_getWidth, "getWidth as integer">,
    method<CKVMLTable_getHeight, "getHeight as integer">,
    method<CKVMLTable_setPos, "setPos(x as integer, y as integer, alignment as integer = 7)">,
    method<CKVMLTable_layout, "layout">,
    method<CKVMLTable_setText, "setText(col as integer, row as integer, text as string) as KVTextBoxTQZ">,
    method<CKVMLTable_setCell,
           "setCell(col as integer, row as integer, width as integer, height as integer, text as string) as KVTextBoxTQZ">,
    method<CKVMLTable_getCell, "getCell(col as integer, row as integer) as KVTextBoxTQZ">,
    method<CKVMLTable_insertCol, "insertCol(col as integer) as KVTextBoxTQZ">,
    method<CKVMLTable_insertRow, "insertRow(row as integer) as KVTextBoxTQZ">,
    method<CKVMLTable_appendCol, "appendCol as KVTextBoxTQZ">,
    method<CKVMLTable_appendRow, "appendRow as KVTextBoxTQZ">,
    method<CKVMLTable_getColStyle, "getColStyle(col as integer) as KVTextBoxTQZ">,
    method<CKVMLTable_getRowStyle, "getRowStyle(row as integer) as KVTextBoxTQZ">,
    method<CKVMLTable_getStyle, "getStyle as KVTextBoxTQZ">,
};

// The first argument tells the two addKey rows apart: text goes to CLegendBox_addKey, an integer
// position to CLegendBox_addKey2. Here drawarea may be nil, hence no required, but a given one is
// marked as kept. Both the integer and the color form default lineWidth to -1, because the color
// is the argument before it. Empty queryFormat and extraAttr are passed as null, while url goes
// through as given.
constexpr Row kLegendBox[] = {
    method<CLegendBox_setCols, "setCols(noOfCols as integer)">,
    method<CLegendBox_setReverse, "setReverse(b as boolean=true)">,
    method<CLegendBox_addKey,
           "addKey(text as string, colorvalue as integer, lineWidth as integer = -1, drawarea as KVDrawAreaTQZ=nil)",
           "addKey(text as string, colorvalue as color, lineWidth as integer = -1, drawarea as KVDrawAreaTQZ=nil)",
           kept("drawarea")>,
    method<CLegendBox_addKey2,
           "addKey(pos as integer, text as string, colorvalue as integer, lineWidth as integer = -1, drawarea as KVDrawAreaTQZ=nil)",
           "addKey(pos as integer, text as string, colorvalue as color, lineWidth as integer = -1, drawarea as KVDrawAreaTQZ=nil)",
           kept("drawarea")>,
    method<CLegendBox_setKeySize, "setKeySize(width as integer = -1, height as integer = -1, gap as integer = -1)">,
    method<CLegendBox_setKeySpacing, "setKeySpacing(keySpacing as integer, lineSpacing as integer = -1)">,
    method<CLegendBox_setKeyBorder,
           "setKeyBorder(edgeColor as integer, raisedEffect as integer = 0)",
           "setKeyBorder(edgeColor as color, raisedEffect as integer = 0)">,
    method<CLegendBox_setLineStyleKey, "setLineStyleKey(b as boolean=true)">,
    method<CLegendBox_getHTMLImageMap,
           "getHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\", offsetX as integer = 0, offsetY as integer = 0) as string",
           nullIfEmpty("queryFormat"), nullIfEmpty("extraAttr")>,
    method<CLegendBox_getImageCoor,
           "getImageCoor(dataItem as integer, offsetX as integer = 0, offsetY as integer = 0) as string">,
};

// setMarkColor(255) sends 255, -1, -1, whereas the color form needs all three colors. setDrawOnTop
// has no default, so the script must state true or false.
constexpr Row kMark[] = {
    method<CMark_setValue, "setValue(value as double)">,
    method<CMark_setMarkColor,
           "setMarkColor(lineColor as integer, textColor as integer = -1, tickColor as integer = -1)",
           "setMarkColor(lineColor as color, textColor as color, tickColor as color)">,
    method<CMark_setLineWidth, "setLineWidth(width as integer)">,
    method<CMark_setDrawOnTop, "setDrawOnTop(b as boolean)">,
    method<CMark_getLine, "getLine as KVLineObjTQZ">,
};

// As nothing here reads these constants, constructing them during static initialization is what
// puts the tables to use.
const HostClass drawObj("KVDrawObjTQZ", kDrawObj);
const HostClass line("KVLineTQZ", kLine);
const HostClass box("KVBoxTQZ", kBox);
// This name is the return type in the table's signatures, so the two have to change together.
const HostClass textBox("KVTextBoxTQZ", kTextBox);
const HostClass table("KVMLTableTQZ", kKVMLTable);
const HostClass legendBox("KVLegendBoxTQZ", kLegendBox);
// The unnamed namespace keeps short names such as line, box and mark from clashing with other
// source files.
const HostClass mark("KVMarkTQZ", kMark);

}  // namespace
}  // namespace plotwerk::plugin
