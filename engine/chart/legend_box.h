#pragma once

#include <climits>
#include <memory>
#include <string>

#include "draw/shape.h"
#include "text/box/text_box.h"

namespace plotwerk {

class PreparedTemplate;

/// The source of a legend key's texts.
class LegendText {
public:
    virtual ~LegendText() = default;

    /// Expands a template with the fields of what the key stands for. It is prepared with no flags for the key's label,
    /// and with the escapes for the link and the attributes of its image-map area.
    virtual std::string getText(const PreparedTemplate& format) = 0;
};

/// A box of keys, each an icon and a label. Its text is the template of the labels ("{dataSetName}" if it has none),
/// and its position is the point named by its alignment until it is laid out, which happens once. Measures are pixels.
class LegendBox : public virtual TextBox {
public:
    static constexpr int kFlowingRows = 0;  ///< For `setCols`: keys follow each other like words.
    static constexpr int kAutoGrid = -2;    ///< For `setCols`: as many columns as fit.
    /// As the position of a key: it is not shown, but the size of its icon counts.
    static constexpr int kHiddenKey = INT_MAX;
    /// As x or y: the legend has no place, and shows nothing.
    static constexpr int kNotPlaced = -8388607;

    /// An empty legend of one column. The caller destroys it.
    static LegendBox* create();

    virtual void setCols(int columns) = 0;
    virtual void setReverse(bool reverse) = 0;
    /// Shows keys that have a line width as lines, not boxes. Dashed lines and lines with symbols switch this on.
    virtual void setLineStyleKey(bool lineStyle) = 0;
    /// The size of the icons and their distance from the labels; -1 follows the font and the symbols.
    virtual void setKeySize(int width = -1, int height = -1, int gap = -1) = 0;
    /// The distances between keys across and down; -1 follows the font.
    virtual void setKeySpacing(int keySpacing, int lineSpacing = -1) = 0;
    virtual void setKeyBorder(int edgeColor, int raisedEffect = 0) = 0;

    /// Adds a key whose position is the number of keys so far, plus 1. `symbol`, if any, is shown on its icon.
    virtual void addKey(const char* text, int color, int lineWidth = -1, const DrawArea* symbol = nullptr) = 0;
    /// Adds a key. Keys are shown by rising position, and equal ones in the order added.
    virtual void addKey2(int position, const char* text, int color, int lineWidth = -1,
                         const DrawArea* symbol = nullptr) = 0;
    /// These two add a key of a layer or chart. One without a text is hidden; the symbol may be null.
    virtual void addKey(int position, std::unique_ptr<LegendText> text, int color, int lineWidth,
                        const DrawArea* symbol) = 0;
    virtual void addKey(int position, std::unique_ptr<LegendText> text, int color, int lineWidth,
                        std::unique_ptr<Shape> symbol) = 0;

    /// The size of an icon as far as it is known: the one set or laid out, else the font's height.
    virtual int getPreferredKeyWidth() const = 0;
    virtual int getPreferredKeyHeight() const = 0;

    /// Orders, measures and places the keys, then sizes and places the box. Does nothing a second time.
    virtual void layout(DrawArea* area) = 0;
    /// Draws a key in this legend's style with its top left corner at (x, y). `symbol` and `label` may be null.
    virtual void drawIcon(DrawArea* area, int x, int y, int color, int lineWidth, Shape* symbol, const TTFText* label,
                          int fontColor) const = 0;

    using TextBox::getImageCoor;
    /// The shape and coords attributes of the key shown at `index`, or null. Valid until the next call.
    virtual const char* getImageCoor(int index, int offsetX, int offsetY) = 0;
    /// An HTML area element for each key; null for a legend without a place. Valid until the next call.
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat = "", const char* extraAttr = "",
                                        int offsetX = 0, int offsetY = 0) = 0;
};

}  // namespace plotwerk
