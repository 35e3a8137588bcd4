#pragma once

#include <climits>

#include "text/box/box.h"
#include "text/format/outline.h"

namespace plotwerk {

class TTFText;

/// As a width or a number of lines: as much as the text takes.
inline constexpr int kNoTextLimit = INT_MAX;

/// The room between a box's edges and its text, in pixels. A negative margin is fitted to the font.
struct Margins {
    enum Side { kTopSide, kRightSide, kBottomSide, kLeftSide };

    int left = -1;
    int right = -1;
    int top = -1;
    int bottom = -1;

    int64_t horizontal() const { return int64_t{left} + right; }
    int64_t vertical() const { return int64_t{top} + bottom; }
};

/// A box with a text in the mark-up language. Texts are copied, and null is the empty one.
class TextBox : public Box {
public:
    virtual void setText(const char* text) = 0;
    /// Null or empty when there is none. Valid until the text is set or asked for again.
    virtual const char* getText() const = 0;
    /// Where the text stands in the box and, where the box fits its text, which of its points lies at its position.
    virtual void setAlignment(int alignment) = 0;
    /// A font name or file, empty for the default font, and the number of the face in that file.
    virtual void setFontStyle(const char* font, int fontIndex = 0) = 0;
    /// In points; either may be 0 to equal the other. A size or an angle that is NaN or infinite stays as it was.
    virtual void setFontSize(double fontHeight, double fontWidth = 0) = 0;
    /// In degrees anticlockwise. Vertical text stacks its characters from top to bottom.
    virtual void setFontAngle(double angle, bool vertical = false) = 0;
    virtual void setFontColor(int color) = 0;
    /// In pixels; a negative margin is fitted to the font.
    virtual void setMargin2(int left, int right, int top, int bottom) = 0;
    void setMargin(int margin) { setMargin2(margin, margin, margin, margin); }
    /// Fixes the box's width, at which the text then wraps; 0 fits the text.
    virtual void setWidth(int width) = 0;
    virtual void setHeight(int height) = 0;
    /// Wraps the text so that the box is at most this wide.
    void setMaxWidth(int maxWidth) { setTruncate(maxWidth, kNoTextLimit); }
    /// The same, and cuts the text short with dots after `maxLines` lines.
    virtual void setTruncate(int maxWidth, int maxLines = 1) = 0;

    using DrawObj::paint;
    /// Paints the box moved by an offset.
    virtual void paint(DrawArea* area, int offsetX, int offsetY) = 0;
    /// The outline of the box as it is painted.
    virtual Outline getPreciseCoor() const = 0;

    virtual double getFontHeight() const = 0;
    virtual double getFontWidth() const = 0;
    virtual double getTextAngle() const = 0;
    virtual int getRaisedEffect() const = 0;

    /// The margin in force on one `Margins::Side`: the given one, or if that is negative one that suits the font, the
    /// angle of the text and the border.
    virtual int getAdjustedMargin(int margin, int side) const;
    /// `getAdjustedMargin` for all four sides.
    Margins adjustMargins(const Margins& given) const;

protected:
    /// The room that a 3-D border of this thickness takes from the margin.
    virtual int getRaisedMargin(int thickness) const = 0;

    /// Draws a laid-out text, aligned within the margins of a box.
    static void drawInside(const TTFText& text, const Rect& bounds, const Margins& margins, int color, int alignment);

private:
    int getTextMargin(int side) const;
    int getSpecialMargin(int side) const;
    int getDefaultMargin() const;
    int getBorderAllowance() const;
};

}  // namespace plotwerk
