/*
 * Holds the state of a legend: its keys, the style of their icons, their spacing and the results
 * of layout. The setters only store values, so whatever the layout is to use must be set before it
 * runs. Layout completes each key with a label and an offset, from which painting and the image
 * map then work. The class joins the legend's interface to the implementation of the text box,
 * whose settings hold the position, margins and font colour.
 */
#pragma once

#include <vector>

#include "base/stream.h"
#include "chart/legend_box.h"
#include "chart/legend_flow.h"
#include "text/box/text_box_impl.h"

namespace plotwerk {

// Owns its text and symbol, so it can be moved but not copied. The fields before the results of
// layout are filled in when the key is added.
struct LegendItem {
    int position = 0;  ///< In the order of the keys.
    // Null only in `hiddenKeys_`, so code that goes through `keys_` may use it unchecked.
    std::unique_ptr<LegendText> text;
    int color = 0;
    // Above 0, the key is a line if the legend has the line style; otherwise it is a box, unless
    // it has a symbol.
    int lineWidth = 0;
    std::unique_ptr<Shape> symbol;

    // The results of layout.
    Owned<TTFText> label;
    Point offset;  ///< From the corner inside the legend's margins.
};

/// The text box's `vertical` setting says here that the keys stand in a grid, not in flowing rows.
class LegendBoxImpl final : public LegendBox, public TextBoxImpl {
public:
    LegendBoxImpl();

    void setCols(int columns) override;
    void setReverse(bool reverse) override { reverse_ = reverse; }
    void setLineStyleKey(bool lineStyle) override { icon_.isLineStyle = lineStyle; }
    void setKeySize(int width, int height, int gap) override;
    void setKeySpacing(int keySpacing, int lineSpacing) override { spacing_ = {keySpacing, lineSpacing}; }
    void setKeyBorder(int edgeColor, int raisedEffect) override;

    void addKey(const char* text, int color, int lineWidth, const DrawArea* symbol) override;
    void addKey2(int position, const char* text, int color, int lineWidth, const DrawArea* symbol) override;
    void addKey(int position, std::unique_ptr<LegendText> text, int color, int lineWidth,
                const DrawArea* symbol) override;
    void addKey(int position, std::unique_ptr<LegendText> text, int color, int lineWidth,
                std::unique_ptr<Shape> symbol) override;

    // A width of 0 counts as set; only a negative one follows the font.
    int getPreferredKeyWidth() const override { return icon_.width >= 0 ? icon_.width : roundToInt(getFontHeight()); }
    int getPreferredKeyHeight() const override {
        return icon_.height >= 0 ? icon_.height : roundToInt(getFontHeight());
    }

    void layout(DrawArea* area) override;
    using TextBoxImpl::paint;
    void paint(DrawArea* area, int offsetX, int offsetY) override;
    void drawIcon(DrawArea* area, int x, int y, int color, int lineWidth, Shape* symbol, const TTFText* label,
                  int fontColor) const override;

    using TextBoxImpl::getImageCoor;
    const char* getImageCoor(int index, int offsetX, int offsetY) override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                int offsetY) override;

private:
    // The same -1 that stands as default argument in the interface of `LegendBox`, so the two must
    // change together.
    static constexpr int kAutomatic = -1;

    struct IconStyle {
        int width = kAutomatic;
        int height = kAutomatic;
        int gap = kAutomatic;  ///< To the label.
        int edgeColor = kLineColor;
        int raisedEffect = 0;
        bool isLineStyle = false;
    };

    bool isPlaced() const;
    bool isGrid() const { return settings().vertical; }
    Size sizeOf(const LegendItem& key) const;
    Rect keyBounds(const LegendItem& key, int offsetX, int offsetY) const;

    void orderKeys();
    void fitIconsToKeys(DrawArea& area);
    void settleAutomaticSettings();
    int availableWidth(const DrawArea& area) const;
    int widthForOneKey(int contentWidth) const;
    void layoutLabels(DrawArea& area, int keyWidth);
    KeyArrangement arrangeKeys(int contentWidth) const;
    void placeBox(const KeyArrangement& arrangement);

    // An index into this list is what `getImageCoor` takes.
    std::vector<LegendItem> keys_;
    // Kept apart so that painting and the image map need not skip them. They remain stored because
    // their icons count for the size.
    std::vector<LegendItem> hiddenKeys_;
    IconStyle icon_;
    KeySpacing spacing_{kAutomatic, kAutomatic};
    // A number of columns, or one of the special values for `setCols`, which also keeps the
    // `vertical` setting in line with it.
    int columns_ = 1;
    bool reverse_ = false;
    bool isLaidOut_ = false;

    // These two own the characters whose pointers the image map functions return. They are
    // separate, so a call of one function leaves the other's result valid.
    std::string keyCoordinates_;
    nqv::ostrstream imageMap_;
};

}  // namespace plotwerk
