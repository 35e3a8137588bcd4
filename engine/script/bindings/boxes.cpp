// Drawable objects, text boxes, tables, legends and marks.
#include "axis/mark.h"
#include "chart/legend_box.h"
#include "chart/line.h"
#include "draw/draw_obj.h"
#include "script/method_table.h"
#include "text/box/box.h"
#include "text/box/kvml_table.h"
#include "text/box/text_box.h"

namespace plotwerk::script {
namespace {

void addDrawObj(MethodTable& table) {
    const auto method = table.methodsOf<DrawObj>();
    method("DrawObj.setZOrder", &DrawObj::setZOrder);
}

void addBox(MethodTable& table) {
    const auto method = table.methodsOf<Box>();
    method("Box.setPos", &Box::setPos);
    method("Box.setSize", &Box::setSize);
    method("Box.setBackground", &Box::setBackground);
    method("Box.getWidth", &Box::getWidth);
    method("Box.getHeight", &Box::getHeight);
    method("Box.getImageCoor", &Box::getImageCoor);
    method("Box.setRoundedCorners", &Box::setRoundedCorners);
    method("Box.getLeftX", &Box::getLeftX);
    method("Box.getTopY", &Box::getTopY);
}

void addTextBox(MethodTable& table) {
    const auto method = table.methodsOf<TextBox>();
    method("TextBox.setText", &TextBox::setText);
    method("TextBox.setAlignment", &TextBox::setAlignment);
    method("TextBox.setFontStyle", &TextBox::setFontStyle);
    method("TextBox.setFontSize", &TextBox::setFontSize);
    method("TextBox.setFontAngle", &TextBox::setFontAngle);
    method("TextBox.setFontColor", &TextBox::setFontColor);
    method("TextBox.setMargin", &TextBox::setMargin);
    method("TextBox.setMargin2", &TextBox::setMargin2);
    method("TextBox.setWidth", &TextBox::setWidth);
    method("TextBox.setHeight", &TextBox::setHeight);
    method("TextBox.setMaxWidth", &TextBox::setMaxWidth);
    method("TextBox.setTruncate", &TextBox::setTruncate);
}

void addLine(MethodTable& table) {
    const auto method = table.methodsOf<Line>();
    method("Line.setPos", &Line::setPos);
    method("Line.setColor", &Line::setColor);
    method("Line.setWidth", &Line::setWidth);
}

void addKVMLTable(MethodTable& table) {
    const auto method = table.methodsOf<KVMLTable>();
    method("KVMLTable.setPos", &KVMLTable::setPos);
    method("KVMLTable.insertCol", &KVMLTable::insertCol);
    method("KVMLTable.appendCol", &KVMLTable::appendCol);
    method("KVMLTable.getColCount", &KVMLTable::getColCount);
    method("KVMLTable.insertRow", &KVMLTable::insertRow);
    method("KVMLTable.appendRow", &KVMLTable::appendRow);
    method("KVMLTable.getRowCount", &KVMLTable::getRowCount);
    method("KVMLTable.setText", &KVMLTable::setText);
    method("KVMLTable.setCell", &KVMLTable::setCell);
    method("KVMLTable.getCell", &KVMLTable::getCell);
    method("KVMLTable.getColStyle", &KVMLTable::getColStyle);
    method("KVMLTable.getRowStyle", &KVMLTable::getRowStyle);
    method("KVMLTable.getStyle", &KVMLTable::getStyle);
    method("KVMLTable.layout", &KVMLTable::layout);
    method("KVMLTable.getColWidth", &KVMLTable::getColWidth);
    method("KVMLTable.getRowHeight", &KVMLTable::getRowHeight);
    method("KVMLTable.getWidth", &KVMLTable::getWidth);
    method("KVMLTable.getHeight", &KVMLTable::getHeight);
}

void addLegendBox(MethodTable& table) {
    const auto method = table.methodsOf<LegendBox>();
    method("LegendBox.addKey", overload<const char*, int, int, const DrawArea*>(&LegendBox::addKey));
    method("LegendBox.setKeySize", &LegendBox::setKeySize);
    method("LegendBox.getImageCoor", overload<int, int, int>(&LegendBox::getImageCoor));
    method("LegendBox.getHTMLImageMap", &LegendBox::getHTMLImageMap);
    method("LegendBox.setKeySpacing", &LegendBox::setKeySpacing);
    method("LegendBox.addKey2", &LegendBox::addKey2);
    method("LegendBox.setCols", &LegendBox::setCols);
    method("LegendBox.setKeyBorder", &LegendBox::setKeyBorder);
    method("LegendBox.setReverse", &LegendBox::setReverse);
    method("LegendBox.setLineStyleKey", &LegendBox::setLineStyleKey);
}

void addMark(MethodTable& table) {
    const auto method = table.methodsOf<Mark>();
    method("Mark.setValue", &Mark::setValue);
    method("Mark.setMarkColor", &Mark::setMarkColor);
    method("Mark.setLineWidth", &Mark::setLineWidth);
    method("Mark.setDrawOnTop", &Mark::setDrawOnTop);
    method("Mark.getLine", &Mark::getLine);
}

}  // namespace

void bindBoxes(MethodTable& table) {
    addDrawObj(table);
    addBox(table);
    addTextBox(table);
    addLine(table);
    addKVMLTable(table);
    addLegendBox(table);
    addMark(table);
}

}  // namespace plotwerk::script
