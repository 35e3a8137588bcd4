#pragma once

#include "text/box/text_box.h"

namespace plotwerk {

class LineObj;

/// A line across the plot area at one value of an axis, which owns it. The text box is its label: with the alignment
/// -1 that stands among the labels of the axis, with any other on the line.
class Mark : public virtual TextBox {
public:
    virtual void setValue(double value) = 0;
    virtual double getValue() const = 0;
    /// A text or tick colour of -1 is the line colour.
    virtual void setMarkColor(int lineColor, int textColor = -1, int tickColor = -1) = 0;
    virtual int getLineColor() const = 0;
    /// In pixels, for the line and for the tick.
    virtual void setLineWidth(int width) = 0;
    virtual int getLineWidth() const = 0;
    /// Whether the line is painted over the layers (the default) or behind them.
    virtual void setDrawOnTop(bool onTop) = 0;
    virtual bool getDrawOnTop() const = 0;

    /// The mark as a line to fill against. It lives as long as the mark.
    virtual LineObj* getLine() = 0;
    /// Whether the line has a width and a colour.
    virtual bool isLineVisible() const = 0;
    /// Whether the value lies within the scale of the axis.
    virtual bool isInRange() const = 0;
};

}  // namespace plotwerk
